// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The buttons "About" and "Reset" in the window's top right corner.
Column {
    id: cornerButtons

    signal aboutClicked()
    signal resetClicked()

    Button {
        id: infoButton
        objectName: "infoButton"
        text: qsTranslate("main", "About")
        width: Math.max(infoButton.implicitWidth, resetScoreButton.implicitWidth)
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
        id: resetScoreButton
        objectName: "resetScoreButton"
        text: qsTranslate("main", "Reset")
        width: Math.max(infoButton.implicitWidth, resetScoreButton.implicitWidth)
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
