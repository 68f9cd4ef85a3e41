// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The About dialog's text, made when the dialog first opens; its links and the helpers it
// uses belong to aboutDialog.
ScrollView {
    id: scrollViewDialog
    objectName: "scrollViewDialog"
    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AsNeeded
    // A text longer than the dialog says so by a scroll bar always in sight.
    ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    contentHeight: dialogColumn.childrenRect.height + 200

    Rectangle {
        color: "transparent"
        width: scrollViewDialog.width
        height: childrenRect.height

        Column {
            id: dialogColumn
            width: parent.width

            Text {
                width: scrollViewDialog.width - 15
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                text: "<h3>" + qsTranslate("main", "About pelomar") + "</h3>"
            }
            Text {
                objectName: "aboutLicenceText"
                width: scrollViewDialog.width - 15
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                onLinkActivated: Qt.openUrlExternally(link)
                text: aboutDialog.paragraphs([
                    ["pelomar", Qt.application.version, "\u00a9 2026 the pelomar developers"]
                        .filter(function (part) { return part !== "" }).join(" "),
                    qsTranslate("main", "pelomar is free software: you may share and change it under the GNU General Public License, version 3 or any later version.")
                    + " <a href=\"" + aboutDialog.licenceUrl + "\">gnu.org/licenses/gpl-3.0.html</a>"
                ])
            }
            Text {
                objectName: "aboutProgramText"
                width: scrollViewDialog.width - 15
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                onLinkActivated: Qt.openUrlExternally(link)
                text: aboutDialog.paragraphs([
                    qsTranslate("main", "This program was written to help learners of mathematics and science practise the basics of solving equations.")
                ])
            }
            Text {
                width: scrollViewDialog.width - 15
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                text: "<h3>" + qsTranslate("main", "About Qt") + "</h3>"
            }
            Text {
                objectName: "qtVersionText"
                width: scrollViewDialog.width - 15
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                text: "<p>" + qsTranslate("main", "This program uses Qt version ")
                      + Controller.qtVersion + ".</p>"
            }
            Text {
                width: scrollViewDialog.width - 15
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                onLinkActivated: Qt.openUrlExternally(link)
                text: aboutDialog.paragraphs([
                    qsTranslate("main", "Qt is a C++ toolkit for cross-platform application development."),
                    qsTranslate("main", "Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems."),
                    qsTranslate("main", "Qt is available under three different licensing options designed to accommodate the needs of our various users."),
                    qsTranslate("main", "Qt licensed under our commercial licence agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1."),
                    qsTranslate("main", "Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3."),
                    qsTranslate("main", "Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1."),
                    qsTranslate("main", "Please see <a href=\"https://www.qt.io/licensing/\">qt.io/licensing</a> for an overview of Qt licensing."),
                    qsTranslate("main", "Copyright (C) The Qt Company Ltd and other contributors."),
                    qsTranslate("main", "Qt and the Qt logo are trademarks of The Qt Company Ltd."),
                    qsTranslate("main", "Qt is The Qt Company Ltd product developed as an open source project. See <a href=\"https://www.qt.io/\">qt.io</a> for more information.")
                ])
            }
            Text {
                width: scrollViewDialog.width - 15
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.family: myCurrentFont.name
                font.letterSpacing: 2
                font.pixelSize: 22
                text: "<h4>" + qsTranslate("main", "About the Font") + "</h4>"
            }
            Text {
                width: scrollViewDialog.width - 15
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.family: myCurrentFont.name
                font.letterSpacing: 2
                font.pixelSize: 17
                text: "<p>" + qsTranslate("main", "This program uses the font 'Caroni'") + ".</p>"
            }
            Text {
                objectName: "aboutFontText"
                width: scrollViewDialog.width - 65
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.family: myCurrentFont.name
                font.letterSpacing: 2
                font.pixelSize: 17
                onLinkActivated: Qt.openUrlExternally(link)
                text: aboutDialog.paragraphs([
                    qsTranslate("main", "Caroni is made from Andika, a free font available from")
                    + " <a href=\"" + aboutDialog.fontSourceUrl + "\">" + aboutDialog.fontSourceUrl + "</a>"
                    + qsTranslate("main", ".", "first occurence, possible placeholder"),
                    qsTranslate("main", "It is licensed under the SIL Open Font License, Version 1.1."),
                    qsTranslate("main", "Licence information can be found at")
                    + " <a href=\"" + aboutDialog.fontLicenceUrl + "\">" + aboutDialog.fontLicenceUrl + "</a> "
                    + qsTranslate("main", "or at")
                    + " <a href=\"" + aboutDialog.fontLicenceTextUrl + "\">" + aboutDialog.fontLicenceTextUrl + "</a>"
                    + qsTranslate("main", ".", "second occurence, possible placeholder"),
                    aboutDialog.fontDesignerCredit,
                    qsTranslate("main", "For this program the font was renamed 'Caroni' and given a centred dot as its multiplication sign; nothing else was changed.")
                ])
            }
        }
    }
}
