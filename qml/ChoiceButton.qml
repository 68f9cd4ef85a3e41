// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.0
import QtQuick.Controls 2.4
import Pelomar 1.0

// One answer button: a candidate equation drawn as a formula on the left and a circle on the
// right that shows the letter, a check mark when marked correct, or an "i" on red when marked
// wrong. The button is as high as its formula with a margin above and below (the circle sets
// the least height), so a formula never reaches out of its button.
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
    // The size the candidate is drawn at, set by the column so that all are drawn alike.
    property alias fitScale: formula.fitScale
    property alias renderScale: formula.renderScale
    readonly property alias naturalWidth: formula.naturalWidth
    readonly property alias naturalHeight: formula.naturalHeight

    // Room around the formula and the circle.
    readonly property real formulaMarginX: 12
    readonly property real formulaMarginY: 6
    readonly property real circleSize: 40
    // What the button needs beside its formula.
    readonly property real chromeWidth: 2 * formulaMarginX + circleSize + 10

    visible: offered
    implicitWidth: formula.width + chromeWidth
    implicitHeight: Math.max(formula.height + 2 * formulaMarginY, circleSize + 2 * formulaMarginY)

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

    // The keyboard's place: a ring around the whole button, clear on grey, white and red.
    Rectangle {
        objectName: "focusRing"
        visible: button.visualFocus
        anchors.fill: parent
        anchors.margins: -3
        radius: 4
        color: "transparent"
        border.width: 3
        border.color: "#e65100"
    }

    FormulaItem {
        id: formula
        objectName: "formula"
        x: button.formulaMarginX
        y: Math.round((button.height - height) / 2)
    }

    Rectangle {
        id: circle
        objectName: "circle"
        height: button.circleSize
        width: height
        radius: height / 2
        x: button.width - width - 10
        y: Math.round((button.height - height) / 2)
        color: button.wrong ? "red" : "white"

        // Never shown: only supplies the style's default font for the letter.
        Label {
            id: dummy
            visible: false
        }

        // The letter at least as large as the formula's signs.
        Label {
            id: label
            objectName: "circleLabel"
            anchors.centerIn: parent
            text: button.correct ? "\u2713" : (button.wrong ? "i" : button.labelText)
            color: button.correct ? "green" : (button.wrong ? "white" : "black")
            font.pixelSize: button.correct ? Math.round(1.6 * circle.height)
                                           : (button.wrong ? Math.round(0.8 * circle.height)
                                                           : Math.max(20, Math.round(formula.fontPixelSize)))
            font.family: !button.correct && button.wrong ? "Times New Roman" : dummy.font.family
            font.bold: !button.correct && button.wrong
            font.weight: !button.correct && button.wrong ? 30
                                                         : (button.correct ? dummy.font.weight : Font.DemiBold)
        }
    }
}
