// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0
import QtQuick.Controls 2.4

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

    // The style's face and shadow, drawn without the style's offscreen layers, which were
    // rendered anew on every step.
    background: RaisedFace {
        control: button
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
