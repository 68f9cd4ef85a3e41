// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9

// One row of the step list: the loader the renderer draws an equation into, with the
// hint bubble that spins in to its right seven seconds after the newest step is shown.
Loader {
    id: stepLoader
    width: item ? item.childrenRect.width : 0
    height: childrenRect.height

    property bool showQuestionButton: false
    readonly property bool hintShown: questionButton.visible

    // Seven seconds after startTimer: the list shows the bubble while answers are open,
    // otherwise the button "new" starts to pulse.
    signal hintTimeUp()
    signal hintClicked()
    // The bubble appeared or went; the list checks its scroll bar before the bubble spins in.
    signal bubbleToggled()

    function startTimer() {
        timer.start()
    }

    function showHint() {
        questionButton.visible = true
    }

    // Off again when a newer step takes over the hint: the row then looks as if drawn anew.
    onShowQuestionButtonChanged: {
        if (showQuestionButton) {
            startTimer()
        } else {
            timer.stop()
            questionButton.visible = false
        }
    }

    Timer {
        id: timer
        objectName: "hintTimer"
        interval: 7000
        repeat: false
        running: false
        onTriggered: stepLoader.hintTimeUp()
    }

    QuestionButton {
        id: questionButton
        objectName: "questionButton"
        visible: false
        x: stepLoader.width + 15
        y: 0
        onClicked: stepLoader.hintClicked()
        onVisibleChanged: {
            stepLoader.bubbleToggled()
            parallelAnimation.start()
        }
    }

    ParallelAnimation {
        id: parallelAnimation
        RotationAnimation {
            id: rotationAnimation
            target: questionButton
            property: "rotation"
            from: 180
            to: 360
            direction: RotationAnimation.Clockwise
            duration: 800
            easing.type: Easing.OutBack
            easing.overshoot: 1
        }
        PropertyAnimation {
            target: questionButton
            property: "scale"
            from: 0
            to: 1
            duration: 800
            easing.type: Easing.OutBack
            easing.overshoot: 1
        }
    }
}
