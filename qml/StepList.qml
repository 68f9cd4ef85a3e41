// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The scrolling list of solution steps with the four answer buttons below it.
ScrollView {
    id: scrollView
    objectName: "scrollView"
    ScrollBar.horizontal.policy: ScrollBar.AsNeeded
    ScrollBar.vertical.interactive: true

    // The top of whatever covers the list's lower end (the bottom bar), in the list's parent.
    property real coveredFrom: height
    // Off while a dialog is open, so that its keys do not reach the answers.
    property bool keysEnabled: true
    // Below the size the window is made for, steps and answers are drawn smaller alike, so
    // that what fits there fits here.
    property real contentScale: 1
    contentWidth: (stepsColumn.x + stepsColumn.width) * contentScale
    contentHeight: stepsColumn.height * contentScale
    // The width of what stands over the list's top right corner (the corner buttons): the
    // newest step and its hint bubble keep left of it.
    property real cornerWidth: 0

    // The list's room in the steps' own (unscaled) units.
    readonly property real roomWidth: width / contentScale
    readonly property real roomHeight: Math.min(height, coveredFrom) / contentScale
    readonly property real rowX: stepRepeaterRect.x + stepRepeaterRect.innerSpaceWitdh / 2
    readonly property real rightMargin: 10

    // The open step and all its candidates fit the list's height at once: the largest scale,
    // down to 60 %, at which the newest row and the answer buttons fit together. Both are
    // drawn at most this large.
    readonly property real openStepScale: {
        var newest = stepRepeater.count > 0 ? stepRepeater.itemAt(stepRepeater.count - 1) : null
        if (!newest || !choiceOfFour.isActive)
            return 1
        // Above the newest row at most the room above the first one; below it the rest of
        // the rows' frame and the space before the buttons; a little to spare.
        var fixed = spacer.height + stepRows.spacing + stepRepeaterRect.innerSpaceHeight
                    - spacer.height + stepsColumn.spacing + 4
        for (var scale = 1; scale > 0.6; scale -= 0.02) {
            var rowHeight = Math.max(newest.naturalHeight * scale, newest.bubbleHeight)
            if (fixed + rowHeight + choiceOfFour.heightAt(scale) <= roomHeight)
                return scale
        }
        return 0.6
    }

    signal hintRequested()
    signal mistakeExplanationRequested(var n)
    // The equation is solved and its hint time is up.
    signal solvedHintTimeUp()

    // Keeps the vertical scroll bar in sight while the answers reach under the bottom bar.
    function setVerticalScrollPolicy() {
        if ((choiceOfFour.y + choiceOfFour.height) * contentScale > coveredFrom)
            scrollView.ScrollBar.vertical.policy = ScrollBar.AlwaysOn
        else
            scrollView.ScrollBar.vertical.policy = ScrollBar.AsNeeded
    }

    onCoveredFromChanged: setVerticalScrollPolicy()

    // Brings the whole answer column into view when it reaches below the visible part, but
    // never scrolls the newest step out at the top.
    function showAnswers() {
        var flick = scrollView.contentItem
        var bottom = (choiceOfFour.y + choiceOfFour.height) * contentScale
        if (choiceOfFour.height <= 0 || bottom <= flick.contentY + scrollView.height)
            return
        var newest = stepRepeater.itemAt(stepRepeater.count - 1)
        var newestTop = newest ? newest.mapToItem(stepsColumn, 0, 0).y * contentScale : 0
        flick.contentY = Math.max(0, Math.min(bottom - scrollView.height, newestTop))
    }

    // The answers settle a moment after a step is drawn.
    Timer {
        id: revealTimer
        interval: 50
        onTriggered: scrollView.showAnswers()
    }

    Column {
        id: stepsColumn
        objectName: "column"
        spacing: 16
        scale: scrollView.contentScale
        transformOrigin: Item.TopLeft

        Rectangle {
            id: stepRepeaterRect
            objectName: "stepRepeaterRect"
            color: "#66ffffff"
            border.color: "transparent"
            x: 25
            property real innerSpaceWitdh: 5
            property real innerSpaceHeight: 5
            width: childrenRect.width + innerSpaceWitdh
            height: childrenRect.height - spacer.height + innerSpaceHeight

            // F1 opens the hint of the newest step once its bubble is shown.
            Shortcut {
                sequence: "F1"
                enabled: scrollView.keysEnabled
                onActivated: {
                    var row = stepRepeater.itemAt(stepRepeater.count - 1)
                    if (row && row.hintShown)
                        scrollView.hintRequested()
                }
            }

            Column {
                id: stepRows
                spacing: 14

                Rectangle {
                    id: spacer
                    color: "transparent"
                    width: stepRepeaterRect.innerSpaceHeight / 2
                    height: width
                }

                Repeater {
                    id: stepRepeater
                    objectName: "stepRepeater"
                    // A step is added as a row of its own, so the rows of earlier steps stay
                    // as they are drawn.
                    model: Controller.steps

                    delegate: StepRow {
                        objectName: "stepRow" + index
                        equation: model.equation
                        variable: model.variable
                        showQuestionButton: model.hint
                        x: stepRepeaterRect.innerSpaceWitdh / 2
                        renderScale: scrollView.contentScale
                        // The newest row keeps left of the corner buttons and fits the height
                        // with its candidates.
                        availableWidth: scrollView.roomWidth - scrollView.rowX - scrollView.rightMargin
                                        - (showQuestionButton ? scrollView.cornerWidth / scrollView.contentScale : 0)
                        scaleLimit: showQuestionButton ? scrollView.openStepScale : 1
                        onHintTimeUp: {
                            if (choiceOfFour.isActive)
                                showHint()
                            else
                                scrollView.solvedHintTimeUp()
                        }
                        onHintClicked: scrollView.hintRequested()
                        onBubbleToggled: {
                            if (showQuestionButton)
                                scrollView.setVerticalScrollPolicy()
                        }
                    }
                }
            }
        }

        ChoiceOfFour {
            id: choiceOfFour
            availableWidth: scrollView.roomWidth - scrollView.rightMargin
            scaleLimit: scrollView.openStepScale
            renderScale: scrollView.contentScale
            visible: !Controller.writing
            onEquationInfoClicked: scrollView.mistakeExplanationRequested(n)
            onInteraction: scrollView.setVerticalScrollPolicy()
            // A new step pushes the answers down; a new set of them is shown whole.
            onCandidatesShown: revealTimer.restart()
            Component.onCompleted: scrollView.setVerticalScrollPolicy()
            // Also when a step is added or the column empties without a change of the
            // last button's height, so that the policy never stays on a stale layout.
            onYChanged: scrollView.setVerticalScrollPolicy()
            onHeightChanged: {
                scrollView.setVerticalScrollPolicy()
                if (isActive)
                    revealTimer.restart()
            }

            // Keyboard: the letters and digits choose an answer as a click would.
            Shortcut {
                sequences: ["A", "1"]
                enabled: scrollView.keysEnabled
                onActivated: choiceOfFour.chooseIfShown(0)
            }
            Shortcut {
                sequences: ["B", "2"]
                enabled: scrollView.keysEnabled
                onActivated: choiceOfFour.chooseIfShown(1)
            }
            Shortcut {
                sequences: ["C", "3"]
                enabled: scrollView.keysEnabled
                onActivated: choiceOfFour.chooseIfShown(2)
            }
            Shortcut {
                sequences: ["D", "4"]
                enabled: scrollView.keysEnabled
                onActivated: choiceOfFour.chooseIfShown(3)
            }
        }

        // Writing the next line instead of choosing it; the field takes the answer keys.
        WriteLine {
            id: writeLine
            visible: Controller.writing && Controller.choices.candidateCount > 0
            x: 15
            width: Math.min(600, Math.max(280, scrollView.width / scrollView.contentScale - 60))
            // 4: the written line's number for the explanation of its mistake.
            onExplainRequested: scrollView.mistakeExplanationRequested(4)
            onHeightChanged: scrollView.setVerticalScrollPolicy()
        }
    }
}
