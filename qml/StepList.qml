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

    signal hintRequested()
    signal mistakeExplanationRequested(var n)
    // The equation is solved and its hint time is up.
    signal solvedHintTimeUp()

    // Keeps the vertical scroll bar in sight while the answers reach under the bottom bar.
    function setVerticalScrollPolicy() {
        if (choiceOfFour.y + choiceOfFour.height > coveredFrom)
            scrollView.ScrollBar.vertical.policy = ScrollBar.AlwaysOn
        else
            scrollView.ScrollBar.vertical.policy = ScrollBar.AsNeeded
    }

    onCoveredFromChanged: setVerticalScrollPolicy()

    Column {
        id: stepsColumn
        objectName: "column"
        spacing: 40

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
                spacing: 20

                Rectangle {
                    id: spacer
                    color: "transparent"
                    width: stepRepeaterRect.innerSpaceHeight / 2
                    height: width
                }

                Repeater {
                    id: stepRepeater
                    objectName: "stepRepeater"
                    model: 0

                    delegate: StepRow {
                        id: stepLoader
                        objectName: "loader_" + index
                        x: stepRepeaterRect.innerSpaceWitdh / 2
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
            onEquationInfoClicked: scrollView.mistakeExplanationRequested(n)
            onInteraction: scrollView.setVerticalScrollPolicy()
            Component.onCompleted: scrollView.setVerticalScrollPolicy()
            // Also when a step is added or the column empties without a change of the
            // last button's height, so that the policy never stays on a stale layout.
            onYChanged: scrollView.setVerticalScrollPolicy()
            onHeightChanged: scrollView.setVerticalScrollPolicy()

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
    }
}
