// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.2
import QtQuick.Controls 2.4

// The four answer buttons "A" to "D". The renderer draws the candidates into eq0Loader to
// eq3Loader and sets the marks; the buttons report clicks to the Controller.
Column {
    id: choiceColumn
    objectName: "choiceOfFour"

    // The bounding rectangle of the shown buttons. childrenRect would keep counting hidden
    // buttons at their old places, so the height is the one the column lays out.
    width: childrenRect.width
    height: implicitHeight
    spacing: 10

    property bool isActive: button0.loader.item !== null

    property var eq0Loader: button0.loader
    property var eq1Loader: button1.loader
    property var eq2Loader: button2.loader
    property var eq3Loader: button3.loader

    property alias eq0Correct: button0.correct
    property alias eq1Correct: button1.correct
    property alias eq2Correct: button2.correct
    property alias eq3Correct: button3.correct

    property alias eq0Wrong: button0.wrong
    property alias eq1Wrong: button1.wrong
    property alias eq2Wrong: button2.wrong
    property alias eq3Wrong: button3.wrong

    property real heightFactor: 2.7
    property real widthFactor: 1.2
    property real buttonSpaceLeft: 15
    property bool timerReady: false

    // Common size of all four buttons, so that the column stays a tidy block.
    readonly property real commonWidth: widthFactor * Math.max(button0.implicitWidth, button1.implicitWidth,
                                                               button2.implicitWidth, button3.implicitWidth)
    readonly property real commonHeight: heightFactor * Math.max(button0.implicitHeight, button1.implicitHeight,
                                                                 button2.implicitHeight, button3.implicitHeight)

    signal equationInfoClicked(var n)
    signal interaction()

    // A click on an unmarked button answers; on a button marked wrong it asks for the
    // explanation; on one marked correct it does nothing more. Keys use the same rule.
    function choose(n) {
        var button = [button0, button1, button2, button3][n]
        if (!button)
            return
        if (!button.correct && !button.wrong) {
            if (typeof Controller !== "undefined")
                Controller.buttonClicked(n)
        } else if (button.wrong) {
            equationInfoClicked(n)
        }
        interaction()
    }

    // For the keyboard: only a button that shows a candidate can be chosen.
    function chooseIfShown(n) {
        var button = [button0, button1, button2, button3][n]
        if (button && button.visible)
            choose(n)
    }

    ChoiceButton {
        id: button0
        objectName: "button0"
        labelText: "A"
        x: choiceColumn.buttonSpaceLeft
        width: choiceColumn.commonWidth
        height: loader.sourceComponent !== null ? choiceColumn.commonHeight : 0
        onClicked: choiceColumn.choose(0)
    }

    ChoiceButton {
        id: button1
        objectName: "button1"
        labelText: "B"
        x: choiceColumn.buttonSpaceLeft
        width: button0.width
        height: loader.sourceComponent !== null ? button0.height : 0
        onClicked: choiceColumn.choose(1)
    }

    ChoiceButton {
        id: button2
        objectName: "button2"
        labelText: "C"
        x: choiceColumn.buttonSpaceLeft
        width: button0.width
        height: loader.sourceComponent !== null ? button0.height : 0
        onClicked: choiceColumn.choose(2)
    }

    ChoiceButton {
        id: button3
        objectName: "button3"
        labelText: "D"
        x: choiceColumn.buttonSpaceLeft
        width: button0.width
        height: loader.sourceComponent !== null ? button0.height : 0
        onClicked: choiceColumn.choose(3)
        onHeightChanged: {
            if (choiceColumn.timerReady)
                heightChangedTimer.restart()
        }
    }

    Timer {
        id: heightChangedTimer
        objectName: "heightChangedTimer"
        interval: 100
        repeat: false
        running: false
        onTriggered: choiceColumn.interaction()
        Component.onCompleted: choiceColumn.timerReady = true
    }
}
