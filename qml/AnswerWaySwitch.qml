// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
import QtQuick.Controls.Material 2.4

// Choosing among the answer buttons or writing the next line: both ways stacked, the one in
// use in bold and in colour; a click or the key W changes over. It stands under the corner
// buttons, over the right end of the step list.
AbstractButton {
    id: answerWay
    objectName: "answerWaySwitch"

    // Off while a dialog is open, so that its keys do not reach the switch.
    property bool keysEnabled: true
    readonly property bool writing: Controller.writing

    checkable: false
    focusPolicy: Qt.TabFocus
    implicitWidth: Math.max(chooseText.implicitWidth, writeText.implicitWidth) + 16
    implicitHeight: chooseText.implicitHeight + writeText.implicitHeight + 12

    Accessible.role: Accessible.CheckBox
    Accessible.name: qsTranslate("main", "Write the steps")
    Accessible.checkable: true
    Accessible.checked: writing

    function toggle() {
        Controller.writing = !Controller.writing
    }
    onClicked: toggle()
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()
    Keys.onSpacePressed: toggle()

    // A field with the focus takes the letter itself.
    Shortcut {
        sequence: "W"
        enabled: answerWay.keysEnabled
        onActivated: answerWay.toggle()
    }

    background: Rectangle {
        radius: 4
        color: answerWay.down ? "#d6d6d6" : "#eeeeee"
        border.color: answerWay.visualFocus ? answerWay.Material.accentColor : "#c0c0c0"
        border.width: answerWay.visualFocus ? 2 : 1
    }
    contentItem: Item {
        Column {
            anchors.centerIn: parent
            Label {
                id: chooseText
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("main", "Choose")
                font.bold: !answerWay.writing
                color: answerWay.writing ? "#808080" : answerWay.Material.accentColor
            }
            Label {
                id: writeText
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("main", "Write")
                font.bold: answerWay.writing
                color: answerWay.writing ? answerWay.Material.accentColor : "#808080"
            }
        }
    }
}
