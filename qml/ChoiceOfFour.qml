// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.2
import QtQuick.Controls 2.4
import Pelomar 1.0

// The four answer buttons "A" to "D", one for each row of the Controller's choices: each
// shows its candidate and its mark, and reports a click to the Controller.
Column {
    id: choiceColumn
    objectName: "choiceOfFour"

    // The bounding rectangle of the shown buttons. childrenRect would keep counting hidden
    // buttons at their old places, so the height is the one the column lays out.
    width: childrenRect.width
    height: implicitHeight
    spacing: 10

    // A step is open: there are candidates to choose from.
    readonly property bool isActive: Controller.choices.candidateCount > 0

    property real heightFactor: 2.7
    property real widthFactor: 1.2
    property real buttonSpaceLeft: 15
    property bool timerReady: false

    // Common size of all four buttons, so that the column stays a tidy block. The count is
    // read so that the sizes are taken again once the buttons exist.
    readonly property real commonWidth: widthFactor * largest("implicitWidth", answerButtons.count)
    readonly property real commonHeight: heightFactor * largest("implicitHeight", answerButtons.count)

    signal equationInfoClicked(var n)
    signal interaction()
    // The candidates changed: a new set for a step, or none once the task is solved.
    signal candidatesShown()

    function largest(size, buttons) {
        var found = 0
        for (var i = 0; i < buttons; ++i) {
            var button = answerButtons.itemAt(i)
            if (button)
                found = Math.max(found, button[size])
        }
        return found
    }

    // A click on an unmarked button answers; on a button marked wrong it asks for the
    // explanation; on one marked correct it does nothing more. Keys use the same rule.
    function choose(n) {
        var button = answerButtons.itemAt(n)
        if (!button)
            return
        if (!button.correct && !button.wrong)
            Controller.buttonClicked(n)
        else if (button.wrong)
            equationInfoClicked(n)
        interaction()
    }

    // For the keyboard: only a button that shows a candidate can be chosen.
    function chooseIfShown(n) {
        var button = answerButtons.itemAt(n)
        if (button && button.visible)
            choose(n)
    }

    Component.onCompleted: candidatesShown()

    Repeater {
        id: answerButtons
        model: Controller.choices

        delegate: ChoiceButton {
            objectName: "button" + index
            labelText: "ABCD".charAt(index)
            equation: model.equation
            variable: model.variable
            offered: model.offered
            correct: model.mark === ChoiceModel.CORRECT
            wrong: model.mark === ChoiceModel.WRONG
            x: choiceColumn.buttonSpaceLeft
            width: choiceColumn.commonWidth
            height: offered ? choiceColumn.commonHeight : 0
            onClicked: choiceColumn.choose(index)
            // Every new set of candidates has one on the first button.
            onEquationChanged: {
                if (index === 0)
                    choiceColumn.candidatesShown()
            }
            onHeightChanged: {
                if (index === 3 && choiceColumn.timerReady)
                    heightChangedTimer.restart()
            }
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
