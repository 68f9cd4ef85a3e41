// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Window 2.2

// The celebration: gold stars that fall over the window while contentVisible is on. A star
// that has fallen below the window stops and is hidden, so nothing of them runs once they
// are all down.
Repeater {
    id: solvedRepeater
    objectName: "solvedRepeater"
    property bool contentVisible: false
    // The area the stars fall across, normally the whole window.
    property real areaWidth: 0
    property real areaHeight: 0
    // The stars are made when the first celebration starts and are only hidden after it.
    property bool made: false
    onContentVisibleChanged: {
        if (!contentVisible)
            return
        made = true
        // Every star falls again: shown, each starts from a new place.
        for (var i = 0; i < count; ++i)
            itemAt(i).fallen = false
    }
    model: made ? 250 : 0

    delegate: Canvas {
        id: rootCanvas

        // The canvas's image has a pixel per device pixel; below one device pixel per
        // logical one the painter does not scale down by itself.
        readonly property real pixelRatio: Screen.devicePixelRatio
        readonly property real paintScale: Math.min(1, pixelRatio)
        onPixelRatioChanged: requestPaint()
        width: 20
        height: 28
        z: 1
        // Below the window: out of sight until the next celebration.
        property bool fallen: false
        visible: solvedRepeater.contentVisible && !fallen

        property real startY: 0
        property real xSpeed: 0

        // The star's outline as percentages of the canvas width and height.
        readonly property var outline: [
            23, 18, 40, 28, 48, 10, 55, 20, 70, 3, 68, 28, 85, 15, 78, 30, 100, 30, 80, 43,
            85, 50, 78, 55, 88, 68, 70, 63, 70, 75, 58, 70, 55, 83, 48, 75, 43, 85, 38, 78,
            25, 93, 25, 80, 8, 78, 18, 68, 3, 58, 20, 50, 23, 18
        ]

        onPaint: {
            var ctx = getContext("2d")

            ctx.setTransform(paintScale, 0, 0, paintScale, 0, 0)
            ctx.clearRect(0, 0, width, height)
            ctx.lineWidth = 1
            ctx.strokeStyle = "goldenrod"
            ctx.beginPath()
            ctx.moveTo(outline[0] * width / 100, outline[1] * height / 100)
            for (var i = 2; i < outline.length; i += 2)
                ctx.lineTo(outline[i] * width / 100, outline[i + 1] * height / 100)
            ctx.closePath()
            ctx.fillStyle = "gold"
            ctx.fill()
            ctx.stroke()
        }

        // Each fall starts at a new random place above the window.
        function startFalling() {
            x = Math.random() * solvedRepeater.areaWidth
            y = 1.5 * Math.random() * solvedRepeater.areaHeight - 1.5 * solvedRepeater.areaHeight
            rotation = Math.random() * 360
            startY = y
            parallelAnimationSolved.restart()
        }

        onVisibleChanged: {
            if (visible)
                startFalling()
            else
                parallelAnimationSolved.stop()
        }
        // Made while the celebration is on: shown from the start.
        Component.onCompleted: {
            if (visible)
                startFalling()
        }

        onYChanged: {
            if (y > solvedRepeater.areaHeight) {
                fallen = true
                return
            }
            xSpeed = xSpeed + Math.random() * 0.8 - 0.4
            x = x + xSpeed
        }

        ParallelAnimation {
            id: parallelAnimationSolved
            running: false
            NumberAnimation {
                id: yNumberAnimation
                target: rootCanvas
                property: "y"
                to: 2.5 * solvedRepeater.areaHeight + rootCanvas.startY
                duration: 3000 + (Math.random() * 1000 - 500)
            }
            RotationAnimation {
                target: rootCanvas
                direction: RotationAnimation.Clockwise
                to: 360 * Math.random() * 7
                duration: yNumberAnimation.duration
            }
        }
    }
}
