import QtQuick 2.0
import QtQuick.Controls 2.4
import QtQuick.Controls.Material 2.4
import QtQuick.Controls.Material.impl 2.4

// One answer button: a candidate equation drawn into eqLoader on the left and a circle on
// the right that shows the letter, a check mark when marked correct, or an "i" on red when
// marked wrong.
Button {
    id: button

    property string labelText: ""
    property bool correct: false
    property bool wrong: false
    property alias loader: eqLoader

    // The button disappears together with its candidate: a hidden loader drops its content.
    visible: eqLoader.sourceComponent !== null
    implicitWidth: circle.width + eqLoader.width

    Accessible.role: Accessible.Button
    Accessible.name: qsTranslate("main", "Answer %1").arg(labelText)
    Accessible.description: correct ? qsTranslate("main", "Marked correct")
                                    : (wrong ? qsTranslate("main", "Marked wrong; choose it again for the explanation")
                                             : "")

    // The style's own face and elevation shadow, drawn straight into the window. The style
    // draws the shadow through two offscreen layers, one 200 px larger than the button each
    // way, and renders both anew whenever the button changes size, that is on every step;
    // the face is opaque, so the layers that keep a shadow from showing through change
    // nothing here.
    background: Rectangle {
        id: face
        implicitWidth: 64
        implicitHeight: button.Material.buttonHeight
        radius: 2
        // The style gives a button its colour once it is raised, but does not signal the
        // colour again when the elevation arrives; reading the elevation re-evaluates this.
        color: {
            button.Material.elevation
            return button.enabled ? button.Material.buttonColor : button.Material.buttonDisabledColor
        }

        // The style's three shadows of a raised button, at rest and pressed.
        readonly property var shadows: button.down
                                       ? [{offset: 5, blur: 5, spread: -3}, {offset: 8, blur: 10, spread: 1},
                                          {offset: 3, blur: 14, spread: 2}]
                                       : [{offset: 1, blur: 5, spread: 0}, {offset: 2, blur: 2, spread: 0},
                                          {offset: 3, blur: 1, spread: -2}]
        readonly property var shadowColors: [Qt.rgba(0, 0, 0, 0.2), Qt.rgba(0, 0, 0, 0.14),
                                             Qt.rgba(0, 0, 0, 0.12)]

        Repeater {
            model: 3
            BoxShadow {
                z: -1
                visible: button.enabled && button.Material.buttonColor.a > 0
                offsetY: face.shadows[index].offset
                blurRadius: face.shadows[index].blur
                spreadRadius: face.shadows[index].spread
                color: face.shadowColors[index]
                source: face
            }
        }

        Ripple {
            clipRadius: 2
            width: parent.width
            height: parent.height
            pressed: button.pressed
            anchor: button
            active: button.down || button.visualFocus || button.hovered
            color: button.Material.rippleColor
        }
    }

    Loader {
        id: eqLoader
        x: 10
        y: (button.height - height) / 2
        asynchronous: false
        onVisibleChanged: {
            if (!visible)
                sourceComponent = null
        }
    }

    Rectangle {
        id: circle
        objectName: "circle"
        height: button.height / 2
        width: height
        radius: height / 2
        x: button.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        color: button.wrong ? "red" : "white"

        // Never shown: only supplies the style's default font for the letter.
        Label {
            id: dummy
            visible: false
        }

        Label {
            id: label
            objectName: "circleLabel"
            anchors.centerIn: parent
            text: button.correct ? "\u2713" : (button.wrong ? "i" : button.labelText)
            color: button.correct ? "green" : (button.wrong ? "white" : "black")
            font.pixelSize: button.correct ? 70 : (button.wrong ? 35 : dummy.font.pixelSize)
            font.family: !button.correct && button.wrong ? "Times New Roman" : dummy.font.family
            font.bold: !button.correct && button.wrong
            font.weight: !button.correct && button.wrong ? 30 : dummy.font.weight
        }
    }
}
