// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The buttons "About", "Reset" and "Progress" in the window's top right corner; the key P
// opens the Progress page too. The step list keeps its newest step and hint bubble left of
// the column's width, so the column is kept narrow: the widest caption (German
// "Zurücksetzen") with little padding.
Column {
    id: cornerButtons

    signal aboutClicked()
    signal progressClicked()
    signal resetClicked()

    // Off while a dialog is open, so that its keys do not reach the buttons.
    property bool keysEnabled: true

    readonly property real buttonWidth: Math.max(infoButton.implicitWidth, resetScoreButton.implicitWidth)

    Shortcut {
        sequence: "P"
        enabled: cornerButtons.keysEnabled
        onActivated: cornerButtons.progressClicked()
    }

    Button {
        id: infoButton
        objectName: "infoButton"
        text: qsTranslate("main", "About")
        width: cornerButtons.buttonWidth
        height: implicitHeight
        font.family: myCurrentFont.name
        font.pixelSize: 16
        font.capitalization: Font.MixedCase
        leftPadding: 10
        rightPadding: 10
        onClicked: cornerButtons.aboutClicked()
        background: RaisedFace {
            control: infoButton
        }
    }

    Button {
        id: resetScoreButton
        objectName: "resetScoreButton"
        text: qsTranslate("main", "Reset")
        width: cornerButtons.buttonWidth
        height: implicitHeight
        font.family: myCurrentFont.name
        font.pixelSize: 16
        font.capitalization: Font.MixedCase
        leftPadding: 10
        rightPadding: 10
        onClicked: cornerButtons.resetClicked()
        background: RaisedFace {
            control: resetScoreButton
        }
    }

    // A small bar chart rather than a caption: the column keeps the width of the two words
    // above, so that it covers no more of the task on a narrow window.
    Button {
        id: progressButton
        objectName: "progressButton"
        width: cornerButtons.buttonWidth
        height: implicitHeight
        onClicked: cornerButtons.progressClicked()
        Accessible.name: qsTranslate("main", "Progress")
        ToolTip.visible: hovered || visualFocus
        ToolTip.delay: 600
        ToolTip.text: qsTranslate("main", "Progress") + " (P)"
        background: RaisedFace {
            control: progressButton
        }
        contentItem: Item {
            implicitWidth: 26
            implicitHeight: 22
            Row {
                anchors.centerIn: parent
                spacing: 3
                Repeater {
                    model: [0.45, 0.7, 0.55, 1.0]
                    Rectangle {
                        width: 5
                        height: 22 * modelData
                        y: 22 - height
                        color: index === 3 ? "#2e7d32" : "#1565c0"
                    }
                }
            }
        }
    }
}
