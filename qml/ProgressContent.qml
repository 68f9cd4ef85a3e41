// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
// Also by name: the platform module has a Dialog of its own.
import QtQuick.Controls 2.4 as Controls2
// Its file dialog (the toolkit's own, from Qt Widgets, where the desktop has none) can
// suggest a file name.
import Qt.labs.platform 1.1 as Platform
import QtQuick.Window 2.2

// The Progress page's content: the chart, the mastery bars, the most frequent mistakes, the
// totals, the switch of weak-spot practice and the export. It scrolls where the window is
// too small for it, and follows the keyboard focus.
ScrollView {
    id: scroller
    objectName: "progressScroll"
    clip: true
    // The scroll bar lies over the content: the lines end before it.
    rightPadding: ScrollBar.vertical.visible ? ScrollBar.vertical.width + 6 : 0
    contentWidth: availableWidth
    contentHeight: page.height

    readonly property bool empty: Progress.empty
    readonly property real gap: 14

    // The page opens at its top with the focus on the page itself: the first Tab goes to the
    // first control, and the arrow and page keys scroll.
    function focusFirst() {
        pageTop.forceActiveFocus(Qt.OtherFocusReason)
        flick.contentY = 0
    }
    function scrollBy(dy) {
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, flick.contentY + dy))
    }
    Keys.onUpPressed: scrollBy(-40)
    Keys.onDownPressed: scrollBy(40)
    Keys.onPressed: {
        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
            scrollBy((event.key === Qt.Key_PageUp ? -0.9 : 0.9) * flick.height)
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    // The Flickable inside the ScrollView.
    readonly property Flickable flick: contentItem
    // The item with the keyboard focus stays in view.
    function reveal(item) {
        if (!item || !flick)
            return
        var top = item.mapToItem(flick.contentItem, 0, 0).y
        var bottom = top + item.height
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top - gap)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(Math.max(0, flick.contentHeight - flick.height),
                                      bottom - flick.height + gap)
    }
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: {
        var item = focusedItem
        for (var p = item; p; p = p.parent) {
            if (p === page) {
                reveal(item)
                return
            }
        }
    }

    Column {
        id: page
        // A line no longer than reads well, and each count near its "Explain".
        width: Math.min(scroller.availableWidth, 720)
        x: (scroller.availableWidth - width) / 2
        spacing: scroller.gap

        // Holds the focus when the page opens; the arrow keys reach the scroller, and Tab goes
        // on from here (it is no stop of its own, so the popup would start over at its top).
        Item {
            id: pageTop
            objectName: "progressTop"
            width: 1
            height: 0
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        }

        // Before the first answer.
        Label {
            id: emptyText
            objectName: "progressEmpty"
            visible: scroller.empty
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: 17
            text: qsTranslate("main", "Nothing to show yet. Answer a few steps, and this page shows how you are getting on: day by day, for each operation, and the mistakes to look out for.")
        }

        Column {
            id: filled
            objectName: "progressFilled"
            visible: !scroller.empty
            width: parent.width
            spacing: scroller.gap

            ProgressHeading {
                text: qsTranslate("main", "Right at the first try, per day")
            }
            Loader {
                id: chartLoader
                objectName: "progressChartLoader"
                width: parent.width
                // Lower than 250 the chart cuts its share labels down to "…".
                height: Math.max(250, Math.min(300, scroller.height * 0.55))
                active: !scroller.empty
                asynchronous: false
                source: "qrc:/ProgressChart.qml"
            }

            ProgressHeading {
                text: qsTranslate("main", "Each operation, over its last 20 steps")
            }
            Repeater {
                model: Progress.mastery
                delegate: MasteryBar {
                    width: filled.width
                }
            }

            ProgressHeading {
                text: qsTranslate("main", "Most frequent mistakes in the last 30 days")
            }
            Label {
                visible: Progress.frequentMistakes.length === 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTranslate("main", "No mistakes in the last 30 days.")
            }
            Repeater {
                id: mistakeRepeater
                model: Progress.frequentMistakes
                delegate: MistakeRow {
                    width: filled.width
                    onExplain: progressPage.explainRequested(modelData.mistake)
                }
            }

            ProgressHeading {
                text: qsTranslate("main", "Altogether")
            }
            Grid {
                id: totalsGrid
                objectName: "progressTotals"
                columns: 2
                columnSpacing: 16
                rowSpacing: 4
                readonly property var totals: Progress.totals
                Label { text: qsTranslate("main", "Answers given") }
                Label { objectName: "totalAnswers"; text: Number(totalsGrid.totals.answers || 0).toLocaleString(Qt.locale(), "f", 0) }
                Label { text: qsTranslate("main", "Steps answered") }
                Label { text: Number(totalsGrid.totals.steps || 0).toLocaleString(Qt.locale(), "f", 0) }
                Label { text: qsTranslate("main", "Right at the first try") }
                Label {
                    text: Number(totalsGrid.totals.rightFirstTime || 0).toLocaleString(Qt.locale(), "f", 0)
                          + " (" + Progress.percentText(totalsGrid.totals.percent || 0) + ")"
                }
                Label { text: qsTranslate("main", "Right after opening the hint") }
                Label { text: Number(totalsGrid.totals.hintsOpened || 0).toLocaleString(Qt.locale(), "f", 0) }
            }

            // Steps written and chosen, once the learner has written one.
            Grid {
                id: waysGrid
                objectName: "progressWays"
                readonly property var ways: Progress.ways
                visible: (ways.writtenSteps || 0) > 0
                columns: 2
                columnSpacing: 16
                rowSpacing: 4
                Label { text: qsTranslate("main", "Steps written") }
                Label {
                    objectName: "writtenSteps"
                    text: Number(waysGrid.ways.writtenSteps || 0).toLocaleString(Qt.locale(), "f", 0)
                          + " (" + (waysGrid.ways.writtenShare || 0) + "\u00a0%)"
                }
                Label { text: qsTranslate("main", "Written steps right at the first try") }
                Label { objectName: "writtenPercent"; text: (waysGrid.ways.writtenPercent || 0) + "\u00a0%" }
                Label { text: qsTranslate("main", "Chosen steps right at the first try") }
                Label { objectName: "chosenPercent"; text: (waysGrid.ways.chosenPercent || 0) + "\u00a0%" }
            }
        }

        // Another learner's page, read-only, offers no practice.
        ProgressHeading {
            visible: !Progress.readOnly
            text: qsTranslate("main", "Practice")
        }
        Switch {
            id: weakSpotSwitch
            objectName: "weakSpotSwitch"
            visible: !Progress.readOnly
            width: Math.min(implicitWidth, parent.width)
            text: qsTranslate("main", "Practise weak spots")
            checked: Progress.weakSpotPractice
            Accessible.name: text
            Accessible.description: weakSpotText.text
            onToggled: {
                Progress.weakSpotPractice = checked
                checked = Qt.binding(function () { return Progress.weakSpotPractice })
            }
            Keys.onReturnPressed: {
                toggle()
                toggled()
            }
            Keys.onEnterPressed: {
                toggle()
                toggled()
            }
        }
        Label {
            id: weakSpotText
            visible: !Progress.readOnly
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTranslate("main", "New tasks then work on the operations you have mastered least, and the wrong answers offered are more often the mistakes you made lately.")
        }

        ProgressHeading {
            text: qsTranslate("main", "For your teacher")
        }
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTranslate("main", "Every answer, as a table that a spreadsheet opens (CSV).")
        }
        Button {
            id: exportButton
            objectName: "exportButton"
            text: qsTranslate("main", "Export…")
            enabled: !scroller.empty
            Accessible.name: qsTranslate("main", "Export the history as a CSV file")
            onClicked: {
                exportDialog.open()
                // Once open: the dialog may have moved to another folder (Documents missing).
                exportDialog.currentFile = exportDialog.folder + "/" + Progress.suggestedExportName()
            }
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
        Label {
            id: exportResult
            objectName: "exportResult"
            width: parent.width
            wrapMode: Text.WordWrap
            visible: text !== ""
            property bool failed: false
            color: failed ? "#b71c1c" : "#1b5e20"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // Room below the last line, so the focus frame of the button is not cut off.
        Item {
            width: 1
            height: 4
        }
    }

    Platform.FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: qsTranslate("main", "Export the history")
        fileMode: Platform.FileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: [qsTranslate("main", "CSV files (*.csv)"), qsTranslate("main", "All files (*)")]
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        // The page asks itself, naming the file that is really replaced (a link's target).
        options: Platform.FileDialog.DontConfirmOverwrite
        onAccepted: {
            var fileUrl = file
            var target = Progress.exportTarget(fileUrl)
            if (target.problem === "" && (target.linkLeadsTo !== "" || target.replacesExisting)) {
                linkDialog.fileUrl = fileUrl
                linkDialog.leadsTo = target.linkLeadsTo
                linkDialog.replaces = target.replacesExisting
                linkDialog.open()
            } else {
                scroller.exportTo(fileUrl)
            }
        }
    }

    function exportTo(fileUrl) {
        var ok = Progress.exportCsv(fileUrl)
        exportResult.failed = !ok
        exportResult.text = ok
                ? qsTranslate("main", "The history has been saved in %1.").arg(Progress.displayName(fileUrl))
                : qsTranslate("main", "The history could not be saved: %1.").arg(Progress.exportProblem)
        // The line is new below the button, likely under the page's lower edge: it is
        // placed now and scrolled into view.
        page.forceLayout()
        scroller.reveal(exportResult)
    }

    // Before a file is replaced, or a link's file is written: names the file that the export
    // really writes.
    Controls2.Dialog {
        id: linkDialog
        objectName: "exportLinkDialog"
        property url fileUrl
        property string leadsTo: ""
        property bool replaces: false
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        // A width of its own: the text wraps to it (a long path anywhere).
        width: Math.min(460, parent.width - 24)
        modal: true
        focus: true
        title: replaces ? qsTranslate("main", "Replace the file?") : qsTranslate("main", "Make the file?")
        standardButtons: Controls2.Dialog.Yes | Controls2.Dialog.No
        Component.onCompleted: {
            standardButton(Controls2.Dialog.Yes).text = qsTranslate("main", "Yes")
            standardButton(Controls2.Dialog.No).text = qsTranslate("main", "No")
        }
        onAccepted: scroller.exportTo(fileUrl)
        Label {
            width: linkDialog.availableWidth
            wrapMode: Text.Wrap
            text: linkDialog.leadsTo === ""
                  ? qsTranslate("main", "%1 already exists. The export will replace it.")
                    .arg(Progress.displayName(linkDialog.fileUrl))
                  : (linkDialog.replaces
                     ? qsTranslate("main", "%1 is a link. The export will replace the file it leads to: %2")
                     : qsTranslate("main", "%1 is a link. The export will make the file it leads to: %2"))
                    .arg(Progress.displayName(linkDialog.fileUrl)).arg(linkDialog.leadsTo)
        }
    }
}
