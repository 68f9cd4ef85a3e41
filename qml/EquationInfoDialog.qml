// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The explanation dialog, reused for the hint of the current step and for the explanation
// of a wrong answer; whoever opens it sets the title and the HTML content first.
Dialog {
    id: equationInfoDialog

    property string content

    width: appWindow.width * 3 / 4
    height: appWindow.height * 3 / 4
    x: (appWindow.width - width) / 2
    y: (appWindow.height - height) / 2
    focus: true

    standardButtons: Dialog.Ok
    footer: DialogButtonBox {
        standardButtons: DialogButtonBox.Ok
    }

    // Made when the dialog first opens.
    onAboutToShow: textLoader.active = true

    Loader {
        id: textLoader
        active: false
        // The content item lies between the title and the buttons; the dialog's available
        // height does not leave out those two, and a text that tall ran out below the dialog.
        anchors.fill: parent
        sourceComponent: Component {
            ScrollView {
                id: scrollViewEquationInfo
                objectName: "scrollViewEquationInfo"
                contentWidth: width
                clip: true

                Text {
                    id: textItem
                    objectName: "equationInfoText"
                    text: equationInfoDialog.content
                    width: scrollViewEquationInfo.width
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    // Readable on a learner's screen; at the small default size Qt Quick also draws
                    // the underline of rich text through the letters.
                    font.pixelSize: 16
                }
            }
        }
    }
}
