// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The heading of one part of the Progress page.
Label {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.WordWrap
    font.pixelSize: 17
    font.bold: true
    topPadding: 6
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
