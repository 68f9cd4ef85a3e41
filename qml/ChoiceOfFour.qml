// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.2
import QtQuick.Controls 2.4
import Pelomar 1.0

// The four answer buttons "A" to "D", one for each row of the Controller's choices: each
// shows its candidate and its mark, and reports a click to the Controller. All candidates of
// a step are drawn at one size, so that they can be compared: the largest at which the widest
// fits `availableWidth` (no smaller than 60 %) and at most `scaleLimit`. The buttons are as
// wide as the widest, each as high as its own candidate, so that a tall candidate does not
// push the others out of sight.
Column {
    id: choiceColumn
    objectName: "choiceOfFour"

    // The bounding rectangle of the shown buttons. childrenRect would keep counting hidden
    // buttons at their old places, so the height is the one the column lays out.
    width: childrenRect.width
    height: implicitHeight
    spacing: 8

    // A step is open: there are candidates to choose from.
    readonly property bool isActive: Controller.choices.candidateCount > 0

    property real buttonSpaceLeft: 22
    property bool timerReady: false
    // The room from the column's left edge to the right end of the list.
    property real availableWidth: 1e6
    property real scaleLimit: 1
    property real renderScale: 1
    // The scale every candidate is drawn at.
    readonly property real formulaScale: {
        var scale = Math.min(1, scaleLimit)
        for (var i = 0; i < answerButtons.count; ++i) {
            var button = answerButtons.itemAt(i)
            if (button && button.offered && button.naturalWidth > 0)
                scale = Math.min(scale, (availableWidth - buttonSpaceLeft - button.chromeWidth)
                                 / button.naturalWidth)
        }
        return Math.max(0.6, scale)
    }
    // Common width of all four buttons, so that the column stays a tidy block. The count is
    // read so that the sizes are taken again once the buttons exist.
    readonly property real commonWidth: largest("implicitWidth", answerButtons.count)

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

    // The height the shown buttons take with their candidates at `scale`, spacing included.
    function heightAt(scale) {
        var total = 0
        var shown = 0
        for (var i = 0; i < answerButtons.count; ++i) {
            var button = answerButtons.itemAt(i)
            if (!button || !button.offered)
                continue
            total += Math.max(button.naturalHeight * scale, button.circleSize) + 2 * button.formulaMarginY
            ++shown
        }
        return total + Math.max(0, shown - 1) * spacing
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
            fitScale: choiceColumn.formulaScale
            renderScale: choiceColumn.renderScale
            x: choiceColumn.buttonSpaceLeft
            width: choiceColumn.commonWidth
            height: offered ? implicitHeight : 0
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
