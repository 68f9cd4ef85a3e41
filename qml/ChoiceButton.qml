// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0
import QtQuick.Controls 2.4
import Pelomar 1.0

// One answer button: a candidate equation drawn as a formula on the left and a circle on the
// right that shows the letter, a check mark when marked correct, or an "i" on red when marked
// wrong.
Button {
    id: button

    property string labelText: ""
    property bool correct: false
    property bool wrong: false
    // The candidate and the variable to draw in red (shared pointers from the Controller's
    // choices), and whether there is a candidate at all: without one the button is not shown.
    property alias equation: formula.equation
    property alias variable: formula.variable
    property bool offered: false

    visible: offered
    implicitWidth: circle.width + formula.width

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

    FormulaItem {
        id: formula
        objectName: "formula"
        x: 10
        y: (button.height - height) / 2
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
