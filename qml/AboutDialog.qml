// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The About dialog: the program, the toolkit with its licensing notice, and the font.
Dialog {
    id: aboutDialog
    objectName: "aboutDialog"
    title: qsTranslate("main", "About")
    focus: true
    standardButtons: Dialog.Ok
    footer: DialogButtonBox {
        standardButtons: DialogButtonBox.Ok
    }

    // Styled text puts paragraphs on consecutive lines; a blank line between them reads better.
    function paragraphs(parts) {
        return parts.map(function (part) { return "<p>" + part + "</p>" }).join("<br>")
    }

    readonly property string licenceUrl: "https://www.gnu.org/licenses/gpl-3.0.html"
    // Caroni is Andika by SIL International, renamed and given a multiplication dot.
    readonly property string fontSourceUrl: "https://software.sil.org/andika/"
    readonly property string fontLicenceUrl: "https://openfontlicense.org/"
    readonly property string fontLicenceTextUrl: "https://openfontlicense.org/open-font-license-official-text/"
    readonly property string fontDesignerCredit:
        "Andika \u00a9 2004\u20132022 <a href=\"https://www.sil.org/\">SIL International</a>: "
        + "Victor Gaultney, Annie Olsen, Julie Remington, Don Collingsworth, Eric Hays, Becca Hirsbrunner."

    // The text is laid out only when somebody wants to read it.
    onAboutToShow: content.active = true

    Loader {
        id: content
        active: false
        // The content item lies between the title and the buttons; the dialog's available
        // height does not leave out those two, and a text that tall ran out below the dialog.
        anchors.fill: parent
        source: "qrc:/AboutContent.qml"
    }
}
