// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// A line above the bottom bar while the scores or the answer history cannot be saved, saying
// why (the scores first; it goes away with the next save that works), and for the rest of the
// run what was found damaged or not ours and moved aside, and where it is kept. It never takes
// a click or the keyboard from the task.
Rectangle {
    id: notice
    objectName: "saveNotice"

    readonly property string scoreProblem: ScoreStore.problem
    readonly property string historyProblem: History.problem
    readonly property string problem: [scoreProblem, historyProblem].filter(function (text) {
        return text !== ""
    }).join("\n")

    visible: problem !== ""
    height: visible ? message.implicitHeight + 12 : 0
    color: "#fff3e0"
    border.color: "#e65100"

    Accessible.role: Accessible.AlertMessage
    Accessible.name: problem

    Label {
        id: message
        objectName: "saveNoticeText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        text: notice.problem
        wrapMode: Text.WordWrap
        color: "#b71c1c"
    }
}
