// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
import QtQuick.Controls.Material 2.4
import Pelomar 1.0

// Writing the next line: a preview of the typed line drawn as a formula, the field, the signs
// that are hard to type, and what was said of the line given. Return gives the line, Escape
// leaves the field.
Column {
    id: writeLine
    objectName: "writeLine"
    spacing: 6

    readonly property var written: Controller.written
    readonly property bool fieldFocused: field.activeFocus
    readonly property bool hasProblem: written.problem !== ""

    // The learner asks for the explanation of the mistake just named.
    signal explainRequested()

    function focusField() {
        field.forceActiveFocus()
    }

    // A new step starts with an empty field.
    Connections {
        target: Controller.steps
        function onCountChanged() {
            field.text = ""
        }
    }
    onVisibleChanged: {
        if (visible)
            field.forceActiveFocus()
    }

    // The preview: the line as it will stand, or the text with the place that cannot be read.
    // A note-paper box, so that it does not read as a step of the solution.
    Rectangle {
        objectName: "writePreview"
        width: Math.min(parent.width, Math.max(160, formula.width + 20, marked.implicitWidth + 20))
        height: Math.max(44, (writeLine.hasProblem ? marked.height : formula.height) + 12)
        color: "#fffde7"
        border.color: "#e6c85a"
        radius: 4

        FormulaItem {
            id: formula
            objectName: "previewFormula"
            visible: !writeLine.hasProblem
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            equation: writeLine.written.preview
            variable: writeLine.written.variable
        }
        Label {
            id: marked
            objectName: "previewMarked"
            visible: writeLine.hasProblem
            x: 10
            width: Math.min(implicitWidth, writeLine.width - 20)
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.RichText
            wrapMode: Text.WrapAnywhere
            font.pixelSize: 22
            text: writeLine.written.markedText
        }
    }

    TextField {
        id: field
        objectName: "writeField"
        width: parent.width
        font.pixelSize: 20
        placeholderText: qsTranslate("main", "Type the next line, for example %1").arg("x = b − a")
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        selectByMouse: true
        enabled: Controller.choices.candidateCount > 0
        Accessible.name: qsTranslate("main", "The next line")
        Accessible.description: writeLine.written.problem
        onTextChanged: writeLine.written.read(text)
        Keys.onReturnPressed: Controller.writeLine(text)
        Keys.onEnterPressed: Controller.writeLine(text)
        Keys.onEscapePressed: focus = false

        // The style's cursor, but it blinks only for a while after the field takes the focus
        // or the cursor moves, then stays lit, as desktops do: a cursor that blinks on and on
        // redraws the whole window twice a second while the learner thinks.
        cursorDelegate: Rectangle {
            id: cursor
            objectName: "writeCursor"
            color: field.Material.accentColor
            width: 2
            visible: field.activeFocus && !field.readOnly && field.selectionStart === field.selectionEnd
            // Half periods still to blink; even ones show the cursor.
            property int blinksLeft: 0
            readonly property bool blinking: blinkTimer.running

            function wake() {
                opacity = 1
                blinksLeft = 20
                if (field.activeFocus && !field.readOnly && blinkTimer.interval > 0)
                    blinkTimer.restart()
                else
                    blinkTimer.stop()
            }
            Component.onCompleted: wake()

            Connections {
                target: field
                function onCursorPositionChanged() {
                    cursor.wake()
                }
                function onActiveFocusChanged() {
                    cursor.wake()
                }
            }

            Timer {
                id: blinkTimer
                interval: Qt.styleHints.cursorFlashTime / 2
                repeat: true
                onTriggered: {
                    cursor.blinksLeft -= 1
                    cursor.opacity = cursor.blinksLeft % 2 === 0 ? 1 : 0
                    if (cursor.blinksLeft <= 0)
                        stop()
                }
            }
        }
    }

    Label {
        id: problemText
        objectName: "writeProblem"
        visible: writeLine.hasProblem
        width: parent.width
        wrapMode: Text.WordWrap
        color: "#b71c1c"
        font.pixelSize: 15
        text: writeLine.written.problem
    }

    SymbolButtons {
        field: field
    }

    Row {
        width: parent.width
        spacing: 10
        visible: writeLine.written.feedback !== ""

        Label {
            id: feedbackText
            objectName: "writeFeedback"
            width: parent.width - (explainButton.visible ? explainButton.width + parent.spacing : 0)
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.pixelSize: 17
            readonly property int outcome: writeLine.written.outcome
            color: outcome === WrittenAnswer.CORRECT ? "#1b5e20"
                 : (outcome === WrittenAnswer.MISTAKE || outcome === WrittenAnswer.WRONG ? "#b71c1c" : "#6d4c00")
            text: writeLine.written.feedback
            Accessible.role: Accessible.StaticText
            Accessible.name: text.replace(/<[^>]*>/g, "").replace(/&nbsp;/g, " ")
        }
        Button {
            id: explainButton
            objectName: "writeExplain"
            visible: writeLine.written.outcome === WrittenAnswer.MISTAKE
            text: qsTranslate("main", "Explain")
            Accessible.name: qsTranslate("main", "Explain the mistake")
            onClicked: writeLine.explainRequested()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    }
}
