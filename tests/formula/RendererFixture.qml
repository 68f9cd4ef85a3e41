// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Window 2.2

// A stand-in for the main window with just the named items the renderer writes into,
// and counters that let a test see what the renderer did to them.
Window {
    id: window
    visible: true
    width: 900
    height: 1000
    color: "white"

    FontLoader {
        id: myCurrentFont
        source: "qrc:/fonts/fonts/Caroni-Regular.ttf"
    }

    Column {
        x: 20
        y: 20
        spacing: 30

        Column {
            spacing: 20
            Repeater {
                id: stepRepeater
                objectName: "stepRepeater"
                // As in the window: rows are added and taken away at the end.
                property int rows: 0
                model: ListModel { id: rowModel }
                onRowsChanged: {
                    if (rowModel.count > rows)
                        rowModel.remove(rows, rowModel.count - rows)
                    while (rowModel.count < rows)
                        rowModel.append({})
                }
                delegate: Loader {
                    objectName: "loader_" + index
                    property bool showQuestionButton: false
                    property int startTimerCalls: 0
                    function startTimer() { startTimerCalls += 1 }
                }
            }
        }

        Column {
            id: choiceOfFour
            objectName: "choiceOfFour"
            spacing: 10

            property var eq0Loader: answer0
            property var eq1Loader: answer1
            property var eq2Loader: answer2
            property var eq3Loader: answerLoaderIsMissing ? null : answer3
            property bool answerLoaderIsMissing: false
            property bool eq0Correct: false
            property bool eq1Correct: false
            property bool eq2Correct: false
            property bool eq3Correct: false
            property bool eq0Wrong: false
            property bool eq1Wrong: false
            property bool eq2Wrong: false
            property bool eq3Wrong: false

            // Like the answer buttons: a hidden loader drops its content.
            Loader { id: answer0; objectName: "answer0"; onVisibleChanged: if (!visible) sourceComponent = null }
            Loader { id: answer1; objectName: "answer1"; onVisibleChanged: if (!visible) sourceComponent = null }
            Loader { id: answer2; objectName: "answer2"; onVisibleChanged: if (!visible) sourceComponent = null }
            Loader { id: answer3; objectName: "answer3"; onVisibleChanged: if (!visible) sourceComponent = null }
        }
    }

    Item {
        objectName: "solvedRepeater"
        property bool contentVisible: false
    }
}
