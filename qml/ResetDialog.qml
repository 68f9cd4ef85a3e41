// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// Asks before all scores are reset; Yes resets them through the Controller. The answer
// history, and with it the Progress page, stays.
Dialog {
    id: resetDialog
    objectName: "resetDialog"
    title: qsTranslate("main", "Reset scores")
    focus: true
    // No wider than the window: the question wraps instead.
    width: parent ? Math.min(implicitWidth, parent.width) : implicitWidth
    standardButtons: Dialog.Yes | Dialog.No
    // The toolkit names its standard buttons in English unless its own catalogue is
    // installed; ours names them in the learner's language.
    Component.onCompleted: {
        standardButton(Dialog.Yes).text = qsTranslate("main", "Yes")
        standardButton(Dialog.No).text = qsTranslate("main", "No")
    }
    onAccepted: Controller.resetScore()

    Text {
        id: resetWarning
        width: resetDialog.availableWidth
        wrapMode: Text.WordWrap
        text: qsTranslate("main", "Do you really want to reset all scores? Your answer history and the Progress page stay as they are.")
    }
}
