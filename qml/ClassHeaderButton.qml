// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// A column heading of the class table: a button that sorts by its column, showing which
// way the table is sorted when it is.
AbstractButton {
    id: heading

    // ClassTableView's column number.
    property int column
    readonly property bool sorted: ClassView.table.column === column
    readonly property bool descending: ClassView.table.descending
    property int alignment: Text.AlignLeft

    implicitHeight: Math.max(36, caption.implicitHeight + 12)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: text + (sorted ? ", " + (descending ? qsTranslate("main", "sorted from the top down")
                                                        : qsTranslate("main", "sorted from the bottom up")) : "")
    Accessible.description: qsTranslate("main", "Sorts the table by this column")
    onClicked: ClassView.table.sortBy(column)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        color: heading.down ? "#c5cae9" : heading.hovered ? "#e8eaf6" : "transparent"
        border.width: heading.activeFocus ? 2 : 0
        border.color: "#3949ab"
        radius: 3
    }
    contentItem: Label {
        id: caption
        text: heading.text + (heading.sorted ? (heading.descending ? " \u25bc" : " \u25b2") : "")
        font.bold: true
        font.pixelSize: 14
        wrapMode: Text.WordWrap
        horizontalAlignment: heading.alignment
        verticalAlignment: Text.AlignVCenter
        leftPadding: 4
        rightPadding: 4
    }
}
