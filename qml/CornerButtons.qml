// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The buttons "About", "Progress" and "Reset" in the window's top right corner; the key P
// opens the Progress page too.
Column {
    id: cornerButtons

    signal aboutClicked()
    signal progressClicked()
    signal resetClicked()

    // Off while a dialog is open, so that its keys do not reach the buttons.
    property bool keysEnabled: true

    readonly property real buttonWidth: Math.max(infoButton.implicitWidth, progressButton.implicitWidth,
                                                 resetScoreButton.implicitWidth)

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
        font.pixelSize: 18
        font.capitalization: Font.MixedCase
        onClicked: cornerButtons.aboutClicked()
        background: RaisedFace {
            control: infoButton
        }
    }

    Button {
        id: progressButton
        objectName: "progressButton"
        text: qsTranslate("main", "Progress")
        width: cornerButtons.buttonWidth
        height: implicitHeight
        font.family: myCurrentFont.name
        font.pixelSize: 18
        font.capitalization: Font.MixedCase
        onClicked: cornerButtons.progressClicked()
        background: RaisedFace {
            control: progressButton
        }
    }

    Button {
        id: resetScoreButton
        objectName: "resetScoreButton"
        text: qsTranslate("main", "Reset")
        width: cornerButtons.buttonWidth
        height: implicitHeight
        font.family: myCurrentFont.name
        font.pixelSize: 18
        font.capitalization: Font.MixedCase
        onClicked: cornerButtons.resetClicked()
        background: RaisedFace {
            control: resetScoreButton
        }
    }
}
