// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0

// A number. The formula item writes the value into "text", and a highlight's colour into
// "textColor".
Rectangle {
    id: root
    color: "transparent"
    width: childrenRect.width
    height: childrenRect.height

    property alias text: textItem.text
    property alias textColor: textItem.color

    Text {
        id: textItem
        text: "text_constant"
        font.family: formulaFontFamily
        font.pixelSize: 25
        font.bold: false
        width: implicitWidth + 10
        height: implicitHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
