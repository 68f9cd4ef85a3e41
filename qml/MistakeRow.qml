// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// One of the learner's most frequent mistakes on the Progress page: how often, what, and a
// button for its explanation. `modelData` is a row of Progress.frequentMistakes.
Item {
    id: row
    objectName: "mistakeRow" + index

    signal explain()
    readonly property alias button: explainButton

    height: Math.max(count.height, name.height, explainButton.height)

    Label {
        id: count
        objectName: "mistakeCount"
        width: 44
        anchors.verticalCenter: parent.verticalCenter
        text: modelData.count + "\u00d7"
        font.bold: true
        font.pixelSize: 17
    }
    Label {
        id: name
        x: count.width
        width: parent.width - count.width - explainButton.width - 8
        anchors.verticalCenter: parent.verticalCenter
        text: modelData.name
        wrapMode: Text.WordWrap
    }
    Button {
        id: explainButton
        objectName: "explainButton" + index
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: qsTranslate("main", "Explain")
        Accessible.name: qsTranslate("main", "Explain: %1").arg(modelData.name)
        onClicked: row.explain()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }
}
