// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0

// Two operands with an operator (or, at the top of an equation, the relation) between
// them, centred vertically on the taller operand.
Rectangle {
    id: root
    color: "transparent"
    width: childrenRect.width
    height: childrenRect.height

    property string operator: "+"
    property color signColor: "blue"
    property real midWidth: 20

    // The holders of the operands (found by object name): the formula item puts the element of
    // each operand in, and they take its size.
    Row {
        width: leftLoader.width + operatorText.width + rightLoader.width
        height: Math.max(leftLoader.height, rightLoader.height)

        Item {
            id: leftLoader
            objectName: "leftLoader"
            width: childrenRect.width
            height: childrenRect.height
            y: rightLoader.height > height ? (rightLoader.height - height) / 2 : 0
        }

        Text {
            id: operatorText
            text: root.operator
            font.family: formulaFontFamily
            font.pixelSize: 25
            color: root.signColor
            width: root.midWidth
            height: implicitHeight
            y: (Math.max(leftLoader.height, rightLoader.height) - height) / 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Item {
            id: rightLoader
            objectName: "rightLoader"
            width: childrenRect.width
            height: childrenRect.height
            y: leftLoader.height > height ? (leftLoader.height - height) / 2 : 0
        }
    }
}
