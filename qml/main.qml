import QtQuick 2.9
import QtQuick.Controls 2.4

// The trainer's window, composed of its parts from back to front. The Controller is
// published only after this document has been loaded, so every binding that reads it
// checks first whether it is defined.
ApplicationWindow {
    id: appWindow
    visible: true
    width: 500
    height: 800
    title: qsTr("pelomar")

    // Keys of the window's controls stay off while a dialog has them.
    readonly property bool dialogOpen: aboutDialog.visible || resetDialog.visible
                                       || equationInfoDialog.visible

    function openHint() {
        equationInfoDialog.title = qsTr("What shall I do?")
        equationInfoDialog.content = typeof Controller !== "undefined"
                ? Controller.solveStrategyInfoContent() : ""
        equationInfoDialog.open()
    }

    function openMistakeExplanation(n) {
        equationInfoDialog.title = qsTr("Explanation of the mistake")
        equationInfoDialog.content = typeof Controller !== "undefined"
                ? Controller.mistakeInfoContent(n) : ""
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
        coveredFrom: bottomRect.y
        keysEnabled: !appWindow.dialogOpen
        onHintRequested: appWindow.openHint()
        onMistakeExplanationRequested: appWindow.openMistakeExplanation(n)
        onSolvedHintTimeUp: bottomRect.startPulse()
    }

    CornerButtons {
        id: topRightColumn
        x: appWindow.width - width
        onAboutClicked: aboutDialog.open()
        onResetClicked: resetDialog.open()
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
        areaWidth: appWindow.width
        areaHeight: appWindow.height
    }
}
