// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0

// A power: the exponent, smaller than the base, at the base's upper right corner with its
// middle level with the base's top.
Rectangle {
    id: root
    color: "transparent"

    property real exponentScale: 0.6
    readonly property real raise: topLoader.height * exponentScale / 2

    // Set from the holders: a scaled item keeps its unscaled size in childrenRect.
    width: bottomLoader.width + topLoader.width * exponentScale
    height: raise + bottomLoader.height

    // The holders of the operands (found by object name): the formula item puts the element of
    // each operand in, and they take its size.
    Item {
        id: bottomLoader
        objectName: "bottomLoader"
        x: 0
        y: root.raise
        width: childrenRect.width
        height: childrenRect.height
    }

    Item {
        id: topLoader
        objectName: "topLoader"
        x: bottomLoader.width
        y: 0
        scale: root.exponentScale
        transformOrigin: Item.TopLeft
        width: childrenRect.width
        height: childrenRect.height
    }
}
