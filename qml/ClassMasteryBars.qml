// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// A pupil's mastery of each operation as small bars, from the same statistics as the
// Progress page's: green when mastered, amber when practised but not yet, grey before the
// first step. `bars` is a row's "mastery" list.
Row {
    id: bars
    property var bars: []
    spacing: 4

    readonly property var symbols: ({ 1: "+", 2: "\u2212", 3: "\u00b7", 4: ":", 5: "x\u00b2", 6: "\u221a" })

    function describe(bar) {
        if (bar.steps === 0)
            return bar.name + ": " + qsTranslate("main", "No steps yet")
        return bar.name + ": " + bar.percent + "\u00a0%" + (bar.mastered ? ", " + qsTranslate("main", "mastered") : "")
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: {
        var parts = []
        for (var i = 0; i < bars.bars.length; ++i)
            parts.push(describe(bars.bars[i]))
        return parts.join("; ")
    }

    Repeater {
        model: bars.bars
        delegate: Column {
            objectName: "classBar" + modelData.type
            spacing: 1
            width: 26
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: bars.symbols[modelData.type] || "?"
                font.pixelSize: 12
                color: "#424242"
            }
            Rectangle {
                width: parent.width
                height: 9
                radius: 2
                color: "#e0e0e0"
                Rectangle {
                    objectName: "classBarFill"
                    width: parent.width * modelData.percent / 100
                    height: parent.height
                    radius: parent.radius
                    color: modelData.mastered ? "#2e7d32" : "#f9a825"
                }
            }
        }
    }
}
