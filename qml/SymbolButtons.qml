// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The signs that are hard to find on a keyboard, as buttons that type them into the field.
// They take no focus from the field when clicked; Tab reaches them.
Row {
    id: symbols
    spacing: 4

    // The field the signs go into.
    property Item field: null

    function insert(sign) {
        if (!field)
            return
        var at = field.cursorPosition
        // A root opens a bracket for its radicand.
        var text = sign === "√" ? "√(" : sign
        field.remove(field.selectionStart, field.selectionEnd)
        at = field.cursorPosition
        field.insert(at, text)
        field.cursorPosition = at + text.length
        field.forceActiveFocus()
    }

    Repeater {
        model: ["√", "²", "·", "÷", "(", ")", "="]
        delegate: Button {
            objectName: "symbol" + index
            text: modelData
            font.pixelSize: 18
            focusPolicy: Qt.TabFocus
            background: Rectangle {
                radius: 4
                color: parent.down ? "#d0d8e8" : "#f4f6fa"
                border.color: parent.visualFocus ? "#e91e63" : "#b0b8c8"
                border.width: parent.visualFocus ? 2 : 1
            }
            implicitWidth: 40
            implicitHeight: 40
            padding: 0
            Accessible.name: [qsTranslate("main", "square root"), qsTranslate("main", "squared"),
                              qsTranslate("main", "times"), qsTranslate("main", "divided by"),
                              qsTranslate("main", "opening bracket"), qsTranslate("main", "closing bracket"),
                              qsTranslate("main", "equals")][index]
            onClicked: symbols.insert(modelData)
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    }
}
