// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// A line above the bottom bar while answers wait on this computer for the class server, saying
// why they could not be sent; it goes once every answer is on the server. Nothing is lost
// meanwhile, so it informs rather than warns, and never takes a click or the keyboard from the
// task. Without a class server there is no "ClassServer" and no notice.
Rectangle {
    id: notice
    objectName: "serverNotice"

    readonly property string problem: ClassServer ? ClassServer.problem : ""

    visible: problem !== ""
    height: visible ? message.implicitHeight + 12 : 0
    color: "#e3f2fd"
    border.color: "#1565c0"

    Accessible.role: Accessible.AlertMessage
    Accessible.name: problem

    Label {
        id: message
        objectName: "serverNoticeText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        text: notice.problem
        wrapMode: Text.WordWrap
        color: "#0d47a1"
    }
}
