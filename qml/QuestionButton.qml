// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.11
import QtQuick.Window 2.2
import QtQuick.Controls 1.4

// The hint button: a red question mark in a pale speech bubble.
Rectangle {
    id: rect

    signal clicked()

    color: "transparent"
    // The side of the square the bubble is drawn in; the bubble takes its upper 70 %.
    property real size: 70
    width: size
    height: Math.round(0.75 * size)
    visible: false

    Accessible.role: Accessible.Button
    Accessible.name: qsTranslate("main", "What shall I do?")
    Accessible.onPressAction: rect.clicked()

    // Made when the bubble is first shown: every step row has a bubble, and a canvas paints
    // on the GUI thread while the window's frame waits, even when it is hidden.
    Loader {
        active: rect.visible
        sourceComponent: bubbleCanvas
    }

    Component {
        id: bubbleCanvas

        Canvas {
            id: rootCanvas

            // The canvas's image has a pixel per device pixel; below one device pixel per
            // logical one the painter does not scale down by itself.
            readonly property real pixelRatio: Screen.devicePixelRatio

            readonly property real paintScale: Math.min(1, pixelRatio)

            onPixelRatioChanged: requestPaint()
            objectName: "questionCanvas"

            property alias pressed: area.pressed
            // Geometry before the current press, restored exactly on release.
            property rect restingGeometry: Qt.rect(0, 0, rect.size, rect.size)

            width: rect.size
            height: rect.size
            z: 1

            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()

            onPaint: {
                var ctx = getContext("2d")
                var w = width
                var h = height
                ctx.setTransform(paintScale, 0, 0, paintScale, 0, 0)
                ctx.clearRect(0, 0, w, h)
                ctx.lineWidth = 2
                ctx.strokeStyle = "red"
                ctx.beginPath()
                ctx.scale(1, 0.7)
                // An ellipse open at the lower left; closing the path draws the tail.
                ctx.moveTo(0, h)
                ctx.arc(w / 2, h / 2, 0.7 * Math.min(w / 2, h / 2), 3 * Math.PI / 4, 14 * Math.PI / 32, false)
                ctx.closePath()
                ctx.scale(1, 1 / 0.7)
                ctx.fillStyle = Qt.rgba(1, 1, 0.7, 0.5)
                ctx.fill()
                ctx.stroke()
            }

            onPressedChanged: {
                if (pressed) {
                    restingGeometry = Qt.rect(x, y, width, height)
                    x = restingGeometry.x + 0.025 * restingGeometry.width
                    y = restingGeometry.y + 0.025 * restingGeometry.height
                    width = 0.95 * restingGeometry.width
                    height = 0.95 * restingGeometry.height
                } else {
                    x = restingGeometry.x
                    y = restingGeometry.y
                    width = restingGeometry.width
                    height = restingGeometry.height
                }
            }

            Text {
                id: textItem
                text: "?"
                color: "red"
                font.pixelSize: Math.round(0.37 * rect.size)
                font.bold: true
                width: rootCanvas.width
                height: 0.7 * rootCanvas.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            MouseArea {
                id: area
                objectName: "questionArea"
                anchors.fill: parent
                onClicked: rect.clicked()
            }
        }
    }
}
