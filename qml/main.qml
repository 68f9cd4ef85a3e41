// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
import QtQuick.Window 2.2

// The trainer's window, composed of its parts from back to front. It reads the objects that
// are published before it is loaded: Controller, ScoreStore, History and Progress.
ApplicationWindow {
    id: appWindow
    visible: true
    // 500 x 800 where that fits, otherwise the screen's free area less a window frame; when
    // the free area is the whole screen, a panel may still take a strip of it.
    readonly property int frameRoom: 40
    readonly property int panelRoom: Screen.desktopAvailableHeight >= Screen.height ? 48 : 0
    readonly property int fittingWidth: Math.min(500, Math.min(Screen.width, Screen.desktopAvailableWidth))
    readonly property int fittingHeight: Math.min(800, Math.min(Screen.height, Screen.desktopAvailableHeight)
                                                       - frameRoom - panelRoom)
    width: fittingWidth
    height: fittingHeight
    minimumWidth: Math.min(360, fittingWidth)
    minimumHeight: Math.min(480, fittingHeight)
    title: qsTr("pelomar")

    // Formulas read left to right in every language, and no catalogue is written right to
    // left: the window is laid out left to right also under a right-to-left locale.
    locale: Qt.locale().textDirection === Qt.RightToLeft ? Qt.locale("en_GB") : Qt.locale()

    // Keys of the window's controls stay off while a dialog has them.
    readonly property bool dialogOpen: aboutDialog.visible || resetDialog.visible
                                       || equationInfoDialog.visible || progressPage.visible

    function openHint() {
        equationInfoDialog.title = qsTr("What shall I do?")
        equationInfoDialog.content = Controller.solveStrategyInfoContent()
        equationInfoDialog.open()
    }

    function openMistakeExplanation(n) {
        equationInfoDialog.title = qsTr("Explanation of the mistake")
        equationInfoDialog.content = Controller.mistakeInfoContent(n)
        equationInfoDialog.open()
    }

    // The explanation of a mistake kind the learner made, from the Progress page.
    function openMistakeKindExplanation(mistake) {
        equationInfoDialog.title = qsTr("Explanation of the mistake")
        equationInfoDialog.content = Progress.mistakeExplanation(mistake)
        equationInfoDialog.open()
    }

    GraphPaper {
        id: backgroundGrid
        anchors.fill: parent
    }

    AboutDialog {
        id: aboutDialog
        width: appWindow.width
        height: appWindow.height
    }

    EquationInfoDialog {
        id: equationInfoDialog
        objectName: "equationInfoDialog"
    }

    ResetDialog {
        id: resetDialog
    }

    ProgressPage {
        id: progressPage
        width: appWindow.width
        height: appWindow.height
        onExplainRequested: appWindow.openMistakeKindExplanation(mistake)
    }

    FontLoader {
        id: myCurrentFont
        source: "qrc:/fonts/fonts/Caroni-Regular.ttf"
    }

    StepList {
        id: scrollView
        x: 0
        y: 0
        width: appWindow.width
        height: appWindow.height - noticeArea.height - bottomRect.height
        // A notice above the bar covers the list's lower end as the bar does.
        coveredFrom: noticeArea.height > 0 ? noticeArea.y : bottomRect.y
        contentScale: Math.min(1, appWindow.width / 500, appWindow.height / 660)
        cornerWidth: topRightColumn.width
        keysEnabled: !appWindow.dialogOpen
        onHintRequested: appWindow.openHint()
        onMistakeExplanationRequested: appWindow.openMistakeExplanation(n)
        onSolvedHintTimeUp: bottomRect.pulsing = true
    }

    CornerButtons {
        id: topRightColumn
        x: appWindow.width - width
        onAboutClicked: aboutDialog.open()
        onResetClicked: resetDialog.open()
        onProgressClicked: progressPage.open()
        keysEnabled: !appWindow.dialogOpen
    }

    // Choosing or writing the steps, under the corner buttons.
    AnswerWaySwitch {
        id: answerWaySwitch
        x: appWindow.width - width - 4
        y: topRightColumn.y + topRightColumn.height + 10
        keysEnabled: !appWindow.dialogOpen
    }

    // Notices of variable height stand here, directly above the bottom bar.
    Column {
        id: noticeArea
        objectName: "noticeArea"
        width: appWindow.width
        y: line.y - height

        SaveNotice {
            width: parent.width
        }
    }

    Rectangle {
        id: line
        height: 1
        width: appWindow.width
        color: "blue"
        y: bottomRect.y - 1
    }

    ScoreBar {
        id: bottomRect
        width: appWindow.width
        y: appWindow.height - height
        keysEnabled: !appWindow.dialogOpen
    }

    StarRain {
        id: solvedRepeater
        contentVisible: Controller.solved
        areaWidth: appWindow.width
        areaHeight: appWindow.height
    }
}
