// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.2

// The teacher's class overview: one row per pupil of a class folder, read without touching
// the pupils' files, or of a class on the class server, read again every few seconds. It
// reads "ClassView" and, for the pupil whose page is open, "Progress".
ApplicationWindow {
    id: appWindow
    visible: true
    width: Math.min(1280, Screen.desktopAvailableWidth)
    height: Math.min(800, Screen.desktopAvailableHeight - 40)
    minimumWidth: Math.min(800, Screen.desktopAvailableWidth)
    minimumHeight: Math.min(480, Screen.desktopAvailableHeight - 40)
    title: ClassView.folderName !== "" ? qsTranslate("main", "Class overview: %1").arg(ClassView.folderName)
                                       : qsTranslate("main", "Class overview")
    locale: Qt.locale().textDirection === Qt.RightToLeft ? Qt.locale("en_GB") : Qt.locale()

    readonly property var table: ClassView.table

    // The page opens when the pupil has been read: at once from a folder, later from the
    // class server.
    function openPupil(row) {
        notice.show("", false)
        ClassView.openPupil(row)
    }
    Connections {
        target: ClassView
        function onPupilOpened() {
            progressPage.open()
        }
        function onPupilFailed() {
            notice.show(ClassView.pupilProblem(), true)
        }
    }
    function openMistakeKindExplanation(mistake) {
        equationInfoDialog.title = qsTranslate("main", "Explanation of the mistake")
        equationInfoDialog.content = Progress.mistakeExplanation(mistake)
        equationInfoDialog.open()
    }

    // Started without a folder (from the desktop's action): the teacher chooses one first.
    Component.onCompleted: {
        ClassView.exportFinished.connect(exportResult.report)
        if (ClassView.folder === "")
            folderDialog.open()
        classTable.list.forceActiveFocus(Qt.OtherFocusReason)
    }

    Column {
        id: top
        width: parent.width
        padding: 10
        spacing: 8

        Flow {
            width: parent.width - 2 * top.padding
            spacing: 8
            Button {
                id: openButton
                objectName: "classOpenButton"
                text: qsTranslate("main", "Open class folder…")
                Accessible.name: qsTranslate("main", "Open a class folder")
                onClicked: folderDialog.open()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            Button {
                id: reloadButton
                objectName: "classReloadButton"
                text: qsTranslate("main", "Read again")
                enabled: ClassView.folder !== ""
                Accessible.name: qsTranslate("main", "Read the pupils' folders again")
                onClicked: ClassView.reload()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            ComboBox {
                id: filterBox
                objectName: "classFilter"
                width: Math.max(240, implicitWidth)
                model: [qsTranslate("main", "All pupils"),
                        qsTranslate("main", "Not active in the last 7 days"),
                        qsTranslate("main", "Below mastery in an operation")]
                currentIndex: appWindow.table.filter
                Accessible.name: qsTranslate("main", "Show")
                Accessible.description: displayText
                onActivated: appWindow.table.filter = index
            }
            Button {
                id: exportButton
                objectName: "classExportButton"
                text: qsTranslate("main", "Export…")
                enabled: appWindow.table.count > 0 || ClassView.read > 0
                Accessible.name: qsTranslate("main", "Export the table as a CSV file")
                onClicked: {
                    exportDialog.answers = false
                    exportDialog.open()
                }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            Button {
                id: exportAllButton
                objectName: "classExportAllButton"
                text: qsTranslate("main", "Export all answers…")
                // The server's answers are not in pupils' folders.
                enabled: ClassView.read > 0 && !ClassView.exporting && !ClassView.server
                Accessible.name: qsTranslate("main", "Export every pupil's answers as one CSV file")
                onClicked: {
                    exportDialog.answers = true
                    exportDialog.open()
                }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }

        Row {
            spacing: 10
            visible: ClassView.folder !== ""
            ProgressBar {
                id: readingBar
                objectName: "classReadingBar"
                visible: ClassView.reading
                width: 200
                from: 0
                to: Math.max(1, ClassView.total)
                value: ClassView.read
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: readingText.text
            }
            Label {
                id: readingText
                objectName: "classReadingText"
                anchors.verticalCenter: parent.verticalCenter
                text: ClassView.reading && ClassView.server
                      ? qsTranslate("main", "Reading the class from the class server…")
                      : ClassView.reading
                      ? qsTranslate("main", "Pupils read: %1 of %2").arg(ClassView.read).arg(ClassView.total)
                      : appWindow.table.count === ClassView.total
                        ? qsTranslate("main", "Pupils: %1").arg(ClassView.total)
                        : qsTranslate("main", "Pupils shown: %1 of %2").arg(appWindow.table.count).arg(ClassView.total)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Label {
                id: serverText
                objectName: "classServerText"
                visible: ClassView.server
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("main", "From the class server, read again every few seconds.")
                color: "#424242"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // No taller than the text beside it, so that the table does not move.
            BusyIndicator {
                id: pupilBusy
                objectName: "classPupilBusy"
                visible: ClassView.pupilReading
                running: visible
                width: pupilReadingText.height
                height: width
                padding: 0
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: pupilReadingText.text
            }
            Label {
                id: pupilReadingText
                objectName: "classPupilReading"
                visible: ClassView.pupilReading
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("main", "Reading the answers of %1…").arg(ClassView.pupilName)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Label {
            id: problemText
            objectName: "classProblem"
            width: parent.width - 2 * top.padding
            visible: text !== ""
            text: ClassView.folder === "" ? qsTranslate("main", "Choose the class folder: the folder that holds one folder for each pupil, in which that pupil starts pelomar.")
                                          : ClassView.problem
            wrapMode: Text.WordWrap
            color: ClassView.folder === "" ? "#212121" : "#b71c1c"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Label {
            id: notice
            objectName: "classNotice"
            width: parent.width - 2 * top.padding
            visible: text !== ""
            wrapMode: Text.WordWrap
            property bool failed: false
            color: failed ? "#b71c1c" : "#1b5e20"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            function show(message, isFailure) {
                failed = isFailure
                text = message
            }
        }
    }

    ClassTable {
        id: classTable
        objectName: "classTable"
        y: top.height
        width: parent.width
        height: parent.height - top.height - keysLine.height
        nextControl: openButton
        onOpenRequested: appWindow.openPupil(row)
        onExplainRequested: appWindow.openMistakeKindExplanation(mistake)
    }

    Label {
        id: keysLine
        objectName: "classKeys"
        y: parent.height - height
        width: parent.width
        padding: 6
        wrapMode: Text.WordWrap
        font.pixelSize: 13
        color: "#424242"
        text: qsTranslate("main", "\u2191 \u2193 choose a pupil, Return opens their progress, \u2192 reaches \u201cExplain\u201d.")
    }

    FileDialog {
        id: folderDialog
        objectName: "classFolderDialog"
        title: qsTranslate("main", "Choose the class folder")
        selectFolder: true
        folder: shortcuts.home
        onAccepted: ClassView.openUrl(fileUrl)
    }

    FileDialog {
        id: exportDialog
        objectName: "classExportDialog"
        property bool answers: false
        title: answers ? qsTranslate("main", "Export all answers") : qsTranslate("main", "Export the class table")
        selectExisting: false
        selectMultiple: false
        defaultSuffix: "csv"
        nameFilters: [qsTranslate("main", "CSV files (*.csv)"), qsTranslate("main", "All files (*)")]
        folder: shortcuts.documents
        onAccepted: {
            exportResult.answers = answers
            exportResult.name = ClassView.displayName(fileUrl)
            if (answers)
                ClassView.exportAnswers(fileUrl)
            else
                ClassView.exportTable(fileUrl)
        }
    }

    // The export's end: at once for the table, from its own thread for every answer.
    QtObject {
        id: exportResult
        property bool answers: false
        property string name: ""
        function report() {
            var skipped = ClassView.answersSkipped()
            if (ClassView.exportProblem !== "")
                notice.show(qsTranslate("main", "The file could not be saved: %1.").arg(ClassView.exportProblem), true)
            else if (exportResult.answers && skipped > 0)
                notice.show(qsTranslate("main", "The answers have been saved in %1. Left out, as their history cannot be read: %2 of the pupils.").arg(exportResult.name).arg(skipped), false)
            else
                notice.show(exportResult.answers ? qsTranslate("main", "The answers have been saved in %1.").arg(exportResult.name)
                                                 : qsTranslate("main", "The table has been saved in %1.").arg(exportResult.name), false)
        }
    }

    ProgressPage {
        id: progressPage
        title: qsTranslate("main", "Progress of %1").arg(ClassView.pupilName)
        width: appWindow.width
        height: appWindow.height
        onExplainRequested: appWindow.openMistakeKindExplanation(mistake)
        onClosed: classTable.list.forceActiveFocus(Qt.OtherFocusReason)
    }

    EquationInfoDialog {
        id: equationInfoDialog
        objectName: "equationInfoDialog"
    }
}
