import QtQuick 2.9
import QtQuick.Controls 2.4

ApplicationWindow {
    id: appWindow
    visible: true
    width: 500
    height: 800
    title: qsTr("pelomar")

    Repeater {
        id: stepRepeater
        objectName: "stepRepeater"
        model: 0
        delegate: Loader {
            property bool showQuestionButton: false
            function startTimer() {}
        }
    }
    Column {
        id: choiceOfFour
        objectName: "choiceOfFour"
        property var eq0Loader: null
        property var eq1Loader: null
        property var eq2Loader: null
        property var eq3Loader: null
        property bool eq0Correct: false
        property bool eq1Correct: false
        property bool eq2Correct: false
        property bool eq3Correct: false
        property bool eq0Wrong: false
        property bool eq1Wrong: false
        property bool eq2Wrong: false
        property bool eq3Wrong: false
    }
    Repeater {
        id: solvedRepeater
        objectName: "solvedRepeater"
        property bool contentVisible: false
        model: 0
    }
}
