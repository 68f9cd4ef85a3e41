// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// One operation's mastery on the Progress page: its name, the share of its last steps right
// at the first try as a bar, and whether it counts as mastered. `modelData` is a row of
// Progress.mastery.
Item {
    id: row
    objectName: "masteryBar" + modelData.type

    readonly property int percent: modelData.percent
    readonly property bool mastered: modelData.mastered
    readonly property bool practised: modelData.steps > 0
    readonly property string detail: practised
        ? qsTranslate("main", "%1 of %2 right at the first try").arg(modelData.rightFirstTime).arg(modelData.steps)
        : qsTranslate("main", "No steps yet")

    height: caption.height + 4 + track.height + 2 + detailText.height
    Accessible.role: Accessible.ProgressBar
    Accessible.name: modelData.name + ": " + detail + (mastered ? ", " + masteredBadge.text : "")

    Label {
        id: caption
        width: parent.width - share.width - 8
        text: modelData.name
        font.bold: true
        elide: Text.ElideRight
    }
    Label {
        id: share
        anchors.right: parent.right
        anchors.baseline: caption.baseline
        text: row.practised ? Progress.percentText(row.percent) : "\u2013"
    }
    Rectangle {
        id: track
        y: caption.height + 4
        width: parent.width
        height: 14
        radius: 3
        color: "#e0e0e0"
        Rectangle {
            objectName: "masteryFill"
            width: parent.width * row.percent / 100
            height: parent.height
            radius: parent.radius
            color: row.mastered ? "#2e7d32" : "#f9a825"
        }
    }
    Label {
        id: detailText
        y: track.y + track.height + 2
        width: parent.width - (masteredBadge.visible ? masteredBadge.width + 8 : 0)
        text: row.detail
        wrapMode: Text.WordWrap
        font.pixelSize: 13
        color: "#424242"
    }
    Label {
        id: masteredBadge
        objectName: "masteredBadge"
        visible: row.mastered
        anchors.right: parent.right
        y: detailText.y
        text: "\u2713 " + qsTranslate("main", "mastered")
        font.pixelSize: 13
        font.bold: true
        color: "#2e7d32"
    }
}
