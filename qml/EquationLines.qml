// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
import Pelomar 1.0

// Equations drawn one below the other, each under its caption, with the part that moved
// marked in one colour; a line wider than the room is drawn smaller. `lines` holds
// {caption, equation, highlight} with the equations and parts as the Controller gives them,
// or {caption, text} for a line known only as text.
Column {
    id: equationLines

    property var lines: []
    property var variable
    property color markColour: "green"

    spacing: 10

    Repeater {
        model: equationLines.lines

        delegate: Column {
            spacing: 4

            Label {
                objectName: "lineCaption"
                text: modelData.caption
                visible: text !== ""
                width: equationLines.width
                wrapMode: Text.Wrap
                font.bold: true
                font.pixelSize: 16
            }
            // A line the history kept as text only.
            Label {
                objectName: "lineText"
                text: modelData.text !== undefined ? modelData.text : ""
                visible: text !== ""
                width: equationLines.width
                wrapMode: Text.Wrap
                font.pixelSize: 18
            }
            Item {
                visible: modelData.equation !== undefined
                readonly property real fit: formula.implicitWidth > equationLines.width
                                            ? equationLines.width / formula.implicitWidth : 1
                width: formula.implicitWidth * fit
                height: formula.implicitHeight * fit

                FormulaItem {
                    id: formula
                    objectName: "lineFormula"
                    equation: modelData.equation
                    variable: equationLines.variable
                    highlight: modelData.highlight
                    highlightColor: equationLines.markColour
                    scale: parent.fit
                    transformOrigin: Item.TopLeft
                }
            }
        }
    }
}
