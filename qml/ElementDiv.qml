// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0
import QtQuick.Window 2.2

// A fraction: numerator and denominator centred over a bar as wide as the wider one.
Rectangle {
    id: root
    color: "transparent"
    width: childrenRect.width
    height: childrenRect.height

    property real middleHeight: 9
    property color barColor: "blue"
    onBarColorChanged: lineCanvas.requestPaint()

    // The holders of the operands (found by object name): the formula item puts the element of
    // each operand in, and they take its size.
    Column {
        x: 0
        width: childrenRect.width
        height: childrenRect.height

        Item {
            id: topLoader
            objectName: "topLoader"
            width: childrenRect.width
            height: childrenRect.height
            x: width > bottomLoader.width ? 0 : (bottomLoader.width - width) / 2
        }

        Canvas {
            id: lineCanvas

            // The canvas's image has a pixel per device pixel; below one device pixel per
            // logical one the painter does not scale down by itself.
            readonly property real pixelRatio: Screen.devicePixelRatio
            readonly property real paintScale: Math.min(1, pixelRatio)
            onPixelRatioChanged: requestPaint()
            width: Math.max(topLoader.width, bottomLoader.width)
            height: root.middleHeight
            // The operands arrive after this element: repaint for every size it passes.
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d");
                // Painted anew at every size change: cleared first, so that strokes do not darken.
                ctx.reset();
                ctx.clearRect(0, 0, width, height);
                ctx.setTransform(paintScale, 0, 0, paintScale, 0, 0)
                ctx.lineWidth = 1;
                ctx.strokeStyle = root.barColor;
                ctx.beginPath();
                ctx.moveTo(0, root.middleHeight / 2);
                ctx.lineTo(width, root.middleHeight / 2);
                ctx.stroke();
            }
        }

        Item {
            id: bottomLoader
            objectName: "bottomLoader"
            width: childrenRect.width
            height: childrenRect.height
            x: width > topLoader.width ? 0 : (topLoader.width - width) / 2
        }
    }
}
