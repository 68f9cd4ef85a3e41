// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
import QtQuick.Controls.Material 2.4

// The Progress page over the whole window: how the learner is getting on, read from the
// answer history each time it opens. Its content, with the chart and the file dialog, is
// made when the page first opens, so that a start of the program does not load them, and
// kept: a later opening refreshes its figures, which is quicker than making it again and
// leaves no more memory behind.
Dialog {
    id: progressPage
    objectName: "progressPage"
    title: qsTranslate("main", "Progress")
    modal: true
    focus: true
    // The page covers the window, so its shadow would fall outside it; without one, no layer
    // the size of the window is drawn and kept for it.
    Material.elevation: 0

    // The explanation of a mistake kind is asked for; the window shows it.
    signal explainRequested(int mistake)

    footer: DialogButtonBox {
        Button {
            id: closeButton
            objectName: "progressCloseButton"
            text: qsTranslate("main", "Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            Accessible.name: text
            Keys.onReturnPressed: progressPage.close()
            Keys.onEnterPressed: progressPage.close()
        }
    }

    onAboutToShow: {
        Progress.refresh()
        content.active = true
    }
    // What the opening left free in the allocator goes back to the system.
    onClosed: Progress.releaseFreedMemory()
    onOpened: {
        if (content.item)
            content.item.focusFirst()
    }

    Loader {
        id: content
        objectName: "progressContentLoader"
        active: false
        // Between the title and the buttons, like the About dialog's text.
        anchors.fill: parent
        source: "qrc:/ProgressContent.qml"
    }
}
