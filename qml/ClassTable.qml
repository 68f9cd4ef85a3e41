// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The class table: a heading that sorts by each column, and one row per pupil of
// ClassView.table. The up and down keys choose a pupil, Return opens their Progress page.
FocusScope {
    id: table

    signal openRequested(int row)
    signal explainRequested(int mistake)

    readonly property alias list: list
    // Where Tab goes from a row: the list hands its focus on to the current row, so the focus
    // chain would lead back into it.
    property Item nextControl
    readonly property alias lastHeading: lastHeading
    // The columns' widths: the pupil's name and the mistake share what the others leave.
    readonly property real weekWidth: 84
    readonly property real allWidth: 84
    readonly property real shareWidth: 100
    readonly property real masteryWidth: 6 * 30 + 10
    readonly property real lastWidth: 108
    readonly property real flexible: Math.max(300, width - weekWidth - allWidth - shareWidth - masteryWidth - lastWidth - 16)
    readonly property real nameWidth: Math.max(110, Math.min(220, flexible * 0.3))
    readonly property real mistakeWidth: flexible - nameWidth

    Rectangle {
        id: headingBar
        width: parent.width
        height: headingRow.height
        color: "#f5f5f5"
        Row {
            id: headingRow
            ClassHeaderButton {
                objectName: "sortName"
                width: table.nameWidth
                column: 0
                text: qsTranslate("main", "Pupil")
            }
            ClassHeaderButton {
                objectName: "sortWeek"
                width: table.weekWidth
                height: parent.height
                column: 1
                alignment: Text.AlignRight
                text: qsTranslate("main", "Last 7 days")
                Accessible.description: qsTranslate("main", "Answers in the last 7 days")
            }
            ClassHeaderButton {
                objectName: "sortAll"
                width: table.allWidth
                height: parent.height
                column: 2
                alignment: Text.AlignRight
                text: qsTranslate("main", "In all")
                Accessible.description: qsTranslate("main", "Answers in all")
            }
            ClassHeaderButton {
                objectName: "sortShare"
                width: table.shareWidth
                height: parent.height
                column: 3
                alignment: Text.AlignRight
                text: qsTranslate("main", "First try")
                Accessible.description: qsTranslate("main", "Right at the first try in the last 7 days")
            }
            ClassHeaderButton {
                objectName: "sortMastery"
                width: table.masteryWidth
                height: parent.height
                column: 4
                text: qsTranslate("main", "Operations")
                Accessible.description: qsTranslate("main", "Each operation, over its last 20 steps")
            }
            ClassHeaderButton {
                objectName: "sortMistake"
                width: table.mistakeWidth
                height: parent.height
                column: 5
                text: qsTranslate("main", "Most frequent mistake (30 days)")
            }
            ClassHeaderButton {
                id: lastHeading
                objectName: "sortLast"
                width: table.lastWidth
                height: parent.height
                column: 6
                text: qsTranslate("main", "Last active")
            }
        }
    }

    ListView {
        id: list
        objectName: "classList"
        y: headingBar.height
        width: parent.width
        height: parent.height - headingBar.height
        clip: true
        focus: true
        activeFocusOnTab: true
        model: ClassView.table
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.Table
        Accessible.name: qsTranslate("main", "Pupils")

        delegate: ClassRow {
            columns: table
            onOpenRequested: table.openRequested(index)
            onExplainRequested: table.explainRequested(model.mistake)
        }

        Keys.onReturnPressed: if (currentIndex >= 0) table.openRequested(currentIndex)
        Keys.onEnterPressed: if (currentIndex >= 0) table.openRequested(currentIndex)
        Keys.onRightPressed: {
            if (currentItem && currentItem.explainButton.visible)
                currentItem.explainButton.forceActiveFocus(Qt.OtherFocusReason)
        }
        Keys.onPressed: {
            if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp) {
                var rows = Math.max(1, Math.floor(height / 48))
                currentIndex = Math.max(0, Math.min(count - 1, currentIndex + (event.key === Qt.Key_PageDown ? rows : -rows)))
                event.accepted = true
            } else if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                currentIndex = event.key === Qt.Key_Home ? 0 : count - 1
                event.accepted = true
            }
        }
    }
}
