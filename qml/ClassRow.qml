// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// One pupil in the class table. The list gives the roles of ClassTableModel; `columns` is
// the table, which knows the columns' widths. Return opens the pupil's Progress page, the
// right arrow reaches "Explain".
Rectangle {
    id: row
    objectName: "classRow" + index

    property Item columns
    readonly property bool current: ListView.isCurrentItem
    readonly property bool readable: model.source !== 3
    readonly property bool hasHistory: model.source === 0
    readonly property alias explainButton: explainButton

    signal openRequested()
    signal explainRequested()

    function count(value) {
        return value < 0 ? "\u2013" : Number(value).toLocaleString(Qt.locale(), "f", 0)
    }
    readonly property string weekText: model.weekShare < 0 ? "\u2013" : model.weekShare + "\u00a0%"
    readonly property string statusText: model.source === 1 ? qsTranslate("main", "No history yet: the counts of the score file only")
                                       : model.source === 2 ? qsTranslate("main", "No answers yet") : ""

    width: ListView.view ? ListView.view.width : 0
    height: Math.max(44, content.implicitHeight + 10)
    color: current ? "#e3f2fd" : (index % 2 ? "#fafafa" : "#ffffff")
    border.width: current && ListView.view && ListView.view.activeFocus ? 2 : 0
    border.color: "#1e88e5"

    Accessible.role: Accessible.Row
    Accessible.name: {
        if (!readable)
            return model.name + ": " + model.reason
        var parts = [model.name]
        if (statusText !== "")
            parts.push(statusText)
        parts.push(qsTranslate("main", "Answers in the last 7 days") + ": " + count(model.answersThisWeek))
        parts.push(qsTranslate("main", "Answers in all") + ": " + count(model.answersInAll))
        parts.push(qsTranslate("main", "Right at the first try in the last 7 days") + ": " + weekText)
        if (bars.visible)
            parts.push(bars.Accessible.name)
        if (model.mistakeName !== "")
            parts.push(qsTranslate("main", "Most frequent mistake in the last 30 days") + ": " + model.mistakeName)
        parts.push(qsTranslate("main", "Last active") + ": " + (model.lastActiveText || qsTranslate("main", "never")))
        return parts.join(", ")
    }

    Keys.onTabPressed: columns.nextControl.forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: columns.lastHeading.forceActiveFocus(Qt.BacktabFocusReason)

    MouseArea {
        anchors.fill: parent
        onClicked: {
            row.ListView.view.currentIndex = index
            row.ListView.view.forceActiveFocus(Qt.MouseFocusReason)
        }
        onDoubleClicked: row.openRequested()
    }

    Row {
        id: content
        x: 0
        anchors.verticalCenter: parent.verticalCenter

        Label {
            objectName: "pupilName"
            width: row.columns.nameWidth
            leftPadding: 6
            rightPadding: 4
            text: model.name
            font.bold: true
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
        // A row that could not be read says why, across the other columns.
        Label {
            objectName: "pupilReason"
            visible: !row.readable
            width: row.width - row.columns.nameWidth - 8
            text: model.reason
            color: "#b71c1c"
            wrapMode: Text.WordWrap
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            visible: row.readable
            width: row.columns.weekWidth
            horizontalAlignment: Text.AlignRight
            rightPadding: 10
            text: row.count(model.answersThisWeek)
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            visible: row.readable
            width: row.columns.allWidth
            horizontalAlignment: Text.AlignRight
            rightPadding: 10
            text: row.count(model.answersInAll)
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            visible: row.readable
            width: row.columns.shareWidth
            horizontalAlignment: Text.AlignRight
            rightPadding: 10
            text: row.weekText
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            visible: row.readable
            width: row.columns.masteryWidth + row.columns.mistakeWidth
            height: Math.max(bars.height, mistakeLine.height, statusLabel.height)
            anchors.verticalCenter: parent.verticalCenter
            Label {
                id: statusLabel
                visible: !row.hasHistory
                width: parent.width - 8
                x: 4
                text: row.statusText
                color: "#616161"
                wrapMode: Text.WordWrap
                anchors.verticalCenter: parent.verticalCenter
            }
            ClassMasteryBars {
                id: bars
                visible: row.hasHistory
                x: 4
                bars: model.mastery
                anchors.verticalCenter: parent.verticalCenter
            }
            Item {
                id: mistakeLine
                visible: row.hasHistory
                x: row.columns.masteryWidth
                width: row.columns.mistakeWidth
                height: Math.max(mistakeName.implicitHeight, explainButton.implicitHeight)
                anchors.verticalCenter: parent.verticalCenter
                Label {
                    id: mistakeName
                    objectName: "mistakeName"
                    width: parent.width - (explainButton.visible ? explainButton.width + 8 : 0) - 4
                    text: model.mistakeName !== "" ? model.mistakeCount + "\u00d7 " + model.mistakeName
                                                   : qsTranslate("main", "No mistakes in the last 30 days.")
                    color: model.mistakeName !== "" ? "#212121" : "#616161"
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                }
                Button {
                    id: explainButton
                    objectName: "classExplainButton"
                    visible: model.mistakeName !== ""
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("main", "Explain")
                    flat: true
                    focusPolicy: Qt.ClickFocus
                    Accessible.name: qsTranslate("main", "Explain: %1").arg(model.mistakeName)
                    onClicked: row.explainRequested()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onSpacePressed: clicked()
                    Keys.onLeftPressed: row.ListView.view.forceActiveFocus(Qt.OtherFocusReason)
                    Keys.onEscapePressed: row.ListView.view.forceActiveFocus(Qt.OtherFocusReason)
                }
            }
        }
        Label {
            visible: row.readable
            width: row.columns.lastWidth
            leftPadding: 4
            text: model.lastActiveText || qsTranslate("main", "never")
            color: model.activeThisWeek ? "#212121" : "#b71c1c"
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
