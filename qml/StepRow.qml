// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import Pelomar 1.0

// One row of the step list: the step drawn as a formula, with the hint bubble that spins in
// to its right seven seconds after the row became the newest. The row is as high as its
// formula (and, on the newest row, the bubble), so nothing reaches into the next row.
Item {
    id: stepRow
    // The bubble stands beside the row, in the room the list keeps for it.
    width: formula.width
    height: Math.max(formula.height, showQuestionButton ? questionButton.height : 0)

    // The step, and the variable to draw in red (shared pointers from the Controller's steps).
    property alias equation: formula.equation
    property alias variable: formula.variable
    // On the newest row only: its seven seconds run from the moment it becomes the newest.
    property bool showQuestionButton: false
    readonly property bool hintShown: questionButton.visible

    // The width the row may take, bubble included; a wider formula is drawn smaller, down to
    // 60 % of its size (the list scrolls beyond that), and never larger than `scaleLimit`.
    property real availableWidth: 1e6
    property real scaleLimit: 1
    property alias renderScale: formula.renderScale
    readonly property real bubbleGap: 15
    readonly property real formulaRoom: availableWidth - (showQuestionButton ? bubbleGap + questionButton.width : 0)
    readonly property alias naturalHeight: formula.naturalHeight
    // The least height of the newest row: its bubble's.
    readonly property real bubbleHeight: showQuestionButton ? questionButton.height : 0

    // Seven seconds after the row became the newest: the list shows the bubble while answers
    // are open, otherwise the button "new" starts to pulse.
    signal hintTimeUp()
    signal hintClicked()
    // The bubble appeared or went; the list checks its scroll bar before the bubble spins in.
    signal bubbleToggled()

    function showHint() {
        questionButton.visible = true
    }

    // Off again when a newer step takes over the hint.
    onShowQuestionButtonChanged: {
        if (showQuestionButton) {
            timer.start()
        } else {
            timer.stop()
            questionButton.visible = false
        }
    }
    // A row made as the newest counts from its making.
    Component.onCompleted: {
        if (showQuestionButton)
            timer.start()
    }

    FormulaItem {
        id: formula
        objectName: "formula"
        y: Math.round((stepRow.height - height) / 2)
        fitScale: naturalWidth > 0 ? Math.max(0.6, Math.min(1, stepRow.scaleLimit,
                                                            stepRow.formulaRoom / naturalWidth))
                                   : 1
    }

    Timer {
        id: timer
        objectName: "hintTimer"
        interval: 7000
        repeat: false
        running: false
        onTriggered: stepRow.hintTimeUp()
    }

    QuestionButton {
        id: questionButton
        objectName: "questionButton"
        visible: false
        size: 52
        x: formula.width + stepRow.bubbleGap
        y: 0
        onClicked: stepRow.hintClicked()
        onVisibleChanged: {
            stepRow.bubbleToggled()
            parallelAnimation.start()
        }
    }

    // Short: with software OpenGL every frame of the spin redraws the whole window, and the
    // spin comes to a learner who rests on the task.
    ParallelAnimation {
        id: parallelAnimation
        RotationAnimation {
            id: rotationAnimation
            target: questionButton
            property: "rotation"
            from: 180
            to: 360
            direction: RotationAnimation.Clockwise
            duration: 400
            easing.type: Easing.OutBack
            easing.overshoot: 1
        }
        PropertyAnimation {
            target: questionButton
            property: "scale"
            from: 0
            to: 1
            duration: 400
            easing.type: Easing.OutBack
            easing.overshoot: 1
        }
    }
}
