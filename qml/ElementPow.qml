// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0

// A power: the exponent, as large as the base, raised by its own height to its right.
Rectangle {
    id: root
    color: "transparent"
    width: childrenRect.width
    height: childrenRect.height

    Column {
        width: topLoader.childrenRect.width + bottomLoader.childrenRect.width
        height: topLoader.childrenRect.height + bottomLoader.childrenRect.height

        Loader {
            id: topLoader
            objectName: "topLoader"
            width: childrenRect.width
            height: childrenRect.height
            x: bottomLoader.childrenRect.width
            y: 0
        }

        Loader {
            id: bottomLoader
            objectName: "bottomLoader"
            width: childrenRect.width
            height: childrenRect.height
            x: 0
            y: topLoader.childrenRect.height
        }
    }
}
