// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
import QtQuick.Window 2.2

// The trainer's window, composed of its parts from back to front. It reads the objects that
// are published before it is loaded: Controller, ScoreStore, History, Progress, ClassServer
// and the formulas' font family, FormulaFontFamily.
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

    // The newest step row of the list, found by its name; null while there is none.
    function newestStepRow() {
        var name = "stepRow" + (Controller.steps.count - 1)
        var search = [scrollView]
        while (search.length > 0) {
            var item = search.shift()
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i)
                search.push(item.children[i])
        }
        return null
    }

    // The hint and the explanation stand below the newest step, which stays in sight: the list
    // is scrolled to bring that step to the top when it stands low. Where the room below it
    // is too small, the dialog takes the lower part of the window.
    function placeBelowNewestStep() {
        var margin = 8
        var smallest = Math.min(appWindow.height - 2 * margin, Math.max(220, appWindow.height * 0.45))
        equationInfoDialog.width = Math.min(appWindow.width - 2 * margin, 760)
        equationInfoDialog.x = (appWindow.width - equationInfoDialog.width) / 2
        var top = margin
        var found = newestStepRow()
        // The row's formula: the row also holds its hint bubble, which may reach lower.
        var row = found
        for (var i = 0; found && i < found.children.length; ++i) {
            if (found.children[i].objectName === "formula")
                row = found.children[i]
        }
        if (row) {
            var flick = scrollView.contentItem
            var rowTop = row.mapToItem(null, 0, 0).y
            var room = appWindow.height - noticeArea.height - bottomRect.height
            if (rowTop > margin && rowTop + row.height * scrollView.contentScale + smallest > room) {
                var most = Math.max(0, flick.contentHeight - flick.height)
                flick.contentY = Math.min(most, flick.contentY + rowTop - margin)
            }
            top = row.mapToItem(null, 0, row.height).y + margin
        }
        var y = Math.min(top, appWindow.height - smallest - margin)
        equationInfoDialog.y = y
        equationInfoDialog.height = appWindow.height - y - margin
    }

    // The whole window but a margin, for the explanation over the Progress page.
    function placeOverWindow() {
        var margin = 8
        equationInfoDialog.width = Math.min(appWindow.width - 2 * margin, 760)
        equationInfoDialog.height = appWindow.height - 2 * margin
        equationInfoDialog.x = (appWindow.width - equationInfoDialog.width) / 2
        equationInfoDialog.y = margin
    }

    // An open dialog follows the window's size.
    property bool infoBelowStep: true
    function placeInfoDialog() {
        if (infoBelowStep)
            placeBelowNewestStep()
        else
            placeOverWindow()
    }
    onWidthChanged: if (equationInfoDialog.visible) placeInfoDialog()
    onHeightChanged: if (equationInfoDialog.visible) placeInfoDialog()

    function openInfoDialog(title, content, hintLevel) {
        equationInfoDialog.title = title
        equationInfoDialog.content = content
        equationInfoDialog.hintLevel = hintLevel
        equationInfoDialog.sentence = ""
        equationInfoDialog.open()
    }

    // Lines of the Controller's help as the dialog draws them.
    function drawnLines(help, keys, captions) {
        var lines = []
        for (var i = 0; i < keys.length; ++i)
            lines.push({ caption: captions[i], equation: help[keys[i]], highlight: help[keys[i] + "Part"] })
        return lines
    }

    function openHint() {
        infoBelowStep = true
        placeBelowNewestStep()
        equationInfoDialog.lines = []
        equationInfoDialog.linesFirst = false
        openInfoDialog(qsTr("What shall I do?"), Controller.solveStrategyInfoContent(), 1)
    }

    function showHintSentence() {
        equationInfoDialog.sentence = Controller.hintSentence()
        equationInfoDialog.hintLevel = 2
        equationInfoDialog.showEnd()
    }

    function showHintStep() {
        var help = Controller.showStep()
        if (help.step === undefined)
            return
        equationInfoDialog.variable = help.variable
        equationInfoDialog.markColour = help.colour
        equationInfoDialog.lines = drawnLines(help, ["step", "correct"], ["", qsTr("The next line:")])
        equationInfoDialog.hintLevel = 3
        equationInfoDialog.showEnd()
    }

    function openMistakeExplanation(n) {
        infoBelowStep = true
        placeBelowNewestStep()
        var help = Controller.mistakeLines(n)
        equationInfoDialog.variable = help.variable
        equationInfoDialog.markColour = help.colour !== undefined ? help.colour : "green"
        equationInfoDialog.lines = help.step === undefined ? []
            : drawnLines(help, ["step", "chosen", "correct"], ["", qsTr("You chose:"), qsTr("Right:")])
        equationInfoDialog.linesFirst = true
        openInfoDialog(qsTr("Explanation of the mistake"), Controller.mistakeInfoContent(n), 0)
    }

    // The explanation of a mistake kind the learner made, from the Progress page, which fills
    // the window.
    function openMistakeKindExplanation(mistake) {
        infoBelowStep = false
        placeOverWindow()
        // The learner's own newest line of the kind, kept as text, and an example drawn.
        var example = Progress.mistakeExample(mistake)
        var lines = []
        if (example.ownLine !== "") {
            lines.push({ caption: qsTr("Your step:"), text: example.ownStep })
            lines.push({ caption: qsTr("You chose:"), text: example.ownLine })
        }
        if (example.step !== undefined) {
            equationInfoDialog.variable = example.variable
            equationInfoDialog.markColour = example.colour
            lines = lines.concat(drawnLines(example, ["step", "chosen", "correct"],
                                            [qsTr("For example:"), qsTr("Wrong:"), qsTr("Right:")]))
        }
        equationInfoDialog.lines = lines
        equationInfoDialog.linesFirst = true
        openInfoDialog(qsTr("Explanation of the mistake"), Progress.mistakeExplanation(mistake), 0)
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
        onMoreHelpRequested: appWindow.showHintSentence()
        onShowStepRequested: appWindow.showHintStep()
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

    // The formulas' font, which the formula item registers once; the corner buttons and the
    // About text are written in it too. A second registration kept a second copy of the font.
    QtObject {
        id: myCurrentFont
        readonly property string name: FormulaFontFamily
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

        ServerNotice {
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
