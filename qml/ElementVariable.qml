// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0

// A letter. The formula item writes its name into "text" and its colour into "textColor".
Rectangle {
    id: root
    color: "transparent"
    width: childrenRect.width
    height: childrenRect.height

    property alias text: textItem.text
    property alias textColor: textItem.color

    Text {
        id: textItem
        text: "text_variable"
        font.family: formulaFontFamily
        font.pixelSize: 25
        font.bold: true
        color: "blue"
        width: implicitWidth + 10
        height: implicitHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
