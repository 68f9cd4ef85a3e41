// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0
import QtQuick.Window 2.2

// Round brackets that grow with the height of what they enclose.
Rectangle {
    id: root
    color: "transparent"
    width: childrenRect.width
    height: childrenRect.height

    property color bracketColor: "blue"
    onBracketColorChanged: rootCanvas.requestPaint()

    Canvas {
        id: rootCanvas

        // The canvas's image has a pixel per device pixel; below one device pixel per
        // logical one the painter does not scale down by itself.
        readonly property real pixelRatio: Screen.devicePixelRatio
        readonly property real paintScale: Math.min(1, pixelRatio)
        onPixelRatioChanged: requestPaint()

        property real widthRelation: 4.5
        property real spaceRelation: 15
        property real bracketWidth: contentLoader.height / widthRelation
        property real spaceWidth: contentLoader.height / spaceRelation

        height: contentLoader.height
        width: contentLoader.width + contentLoader.height / (widthRelation / 2)
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            // Painted anew at every size change: cleared first, so that strokes do not darken.
            ctx.reset();
            ctx.clearRect(0, 0, width, height);
            ctx.setTransform(paintScale, 0, 0, paintScale, 0, 0)
            ctx.lineWidth = 1;
            ctx.strokeStyle = root.bracketColor;

            ctx.beginPath();
            ctx.moveTo(bracketWidth - spaceWidth, 0);
            ctx.bezierCurveTo(0, height / 3, 0, 2 * height / 3, bracketWidth - spaceWidth, height);
            ctx.stroke();

            ctx.beginPath();
            ctx.moveTo(width - bracketWidth + spaceWidth, 0);
            ctx.bezierCurveTo(width, height / 3, width, 2 * height / 3,
                              width - bracketWidth + spaceWidth, height);
            ctx.stroke();
        }

        // The holder of the content (found by object name): the formula item puts its element
        // in, and it takes its size.
        Item {
            id: contentLoader
            objectName: "contentLoader"
            x: rootCanvas.bracketWidth
            y: 0
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
