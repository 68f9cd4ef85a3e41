// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0
import QtQuick.Window 2.2

// A square root: the sign with its small index, the radicand under its horizontal stroke.
Rectangle {
    id: root
    color: "transparent"
    width: childrenRect.width
    height: childrenRect.height

    property real graphLeftWidth: 12
    property real graphTopHeight: 10
    property color signColor: "blue"
    onSignColorChanged: rootCanvas.requestPaint()

    Canvas {
        id: rootCanvas

        // The canvas's image has a pixel per device pixel; below one device pixel per
        // logical one the painter does not scale down by itself.
        readonly property real pixelRatio: Screen.devicePixelRatio
        readonly property real paintScale: Math.min(1, pixelRatio)
        onPixelRatioChanged: requestPaint()
        // The sign hugs its radicand: the stroke ends level with the radicand's foot and the
        // bar a little beyond its end.
        width: rootLoader.x + rootLoader.width + root.graphLeftWidth / 3
        height: rootLoader.y + rootLoader.height
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            // Painted anew at every size change: cleared first, so that strokes do not darken.
            ctx.reset();
            ctx.clearRect(0, 0, width, height);
            ctx.setTransform(paintScale, 0, 0, paintScale, 0, 0)
            ctx.lineWidth = 2;
            ctx.strokeStyle = root.signColor;
            ctx.beginPath();
            ctx.moveTo(0, root.graphTopHeight);
            ctx.lineTo(root.graphLeftWidth / 3, root.graphTopHeight);
            ctx.lineTo(2 * root.graphLeftWidth / 3, height);
            ctx.lineTo(root.graphLeftWidth, 0);
            ctx.lineTo(width, 0);
            ctx.stroke();
        }

        Text {
            text: "2"
            x: 0
            y: -3
            width: root.graphLeftWidth
            height: root.graphTopHeight
            font.pixelSize: 8
            color: root.signColor
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
        }

        // The holder of the radicand (found by object name): the formula item puts its element
        // in, and it takes its size.
        Item {
            id: rootLoader
            objectName: "rootLoader"
            x: root.graphLeftWidth + root.graphLeftWidth / 2
            y: root.graphTopHeight
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
