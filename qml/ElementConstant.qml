// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0

// A number. The renderer writes the value into "text".
Rectangle {
    id: root
    color: "transparent"
    width: childrenRect.width
    height: childrenRect.height

    property alias text: textItem.text

    Text {
        id: textItem
        text: "text_constant"
        font.family: myCurrentFont.name
        font.pixelSize: 25
        font.bold: false
        width: implicitWidth + 10
        height: implicitHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
