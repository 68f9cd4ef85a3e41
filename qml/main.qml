import QtQuick 2.9
import QtQuick.Controls 2.4

// The trainer's window. The Controller is published only after this document has been
// loaded, so every binding that reads it checks first whether it is defined.
ApplicationWindow {
    id: appWindow
    visible: true
    width: 500
    height: 800
    title: qsTr("pelomar")

    readonly property bool dialogOpen: aboutDialog.visible || resetDialog.visible
                                       || equationInfoDialog.visible

    function startNewTask() {
        scaleAnimation.stop()
        if (typeof Controller !== "undefined")
            Controller.startANewTask()
    }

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

    // The hint of the newest step, when its "?" bubble is shown.
    function openHintIfShown() {
        var row = stepRepeater.itemAt(stepRepeater.count - 1)
        if (row && row.hintShown)
            openHint()
    }

    Grid {
        id: backgroundGrid
        objectName: "backgroundGrid"
        property real size: 25
        anchors.fill: parent
        columns: Math.floor(appWindow.width / size)
        rows: Math.floor(appWindow.height / size)

        Repeater {
            model: backgroundGrid.columns * backgroundGrid.rows
            Rectangle {
                width: backgroundGrid.size
                height: backgroundGrid.size
                color: "transparent"
                border.width: 0.5
                border.color: "lightblue"
            }
        }
    }

    Dialog {
        id: aboutDialog
        objectName: "aboutDialog"
        title: qsTr("About")
        width: appWindow.width
        height: appWindow.height
        focus: true
        standardButtons: Dialog.Ok
        footer: DialogButtonBox {
            standardButtons: DialogButtonBox.Ok
        }

        // Styled text puts paragraphs on consecutive lines; a blank line between them reads better.
        function paragraphs(parts) {
            return parts.map(function (part) { return "<p>" + part + "</p>" }).join("<br>")
        }

        readonly property string authorMail: "pelomar@users.noreply.example.org"
        // Caroni is Andika by SIL International, renamed and given a multiplication dot.
        readonly property string fontSourceUrl: "https://software.sil.org/andika/"
        readonly property string fontLicenceUrl: "https://openfontlicense.org/"
        readonly property string fontLicenceTextUrl: "https://openfontlicense.org/open-font-license-official-text/"
        readonly property string fontDesignerCredit:
            "Andika \u00a9 2004\u20132022 <a href=\"https://www.sil.org/\">SIL International</a>: "
            + "Victor Gaultney, Annie Olsen, Julie Remington, Don Collingsworth, Eric Hays, Becca Hirsbrunner."

        ScrollView {
            id: scrollViewDialog
            objectName: "scrollViewDialog"
            width: aboutDialog.availableWidth
            height: aboutDialog.availableHeight
            clip: true
            ScrollBar.horizontal.policy: ScrollBar.AsNeeded
            ScrollBar.vertical.policy: ScrollBar.AsNeeded
            contentHeight: dialogColumn.childrenRect.height + 200

            Rectangle {
                color: "transparent"
                width: scrollViewDialog.width
                height: childrenRect.height

                Column {
                    id: dialogColumn
                    width: parent.width

                    Text {
                        width: scrollViewDialog.width - 15
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        text: "<h3>" + qsTr("About pelomar") + "</h3>"
                    }
                    Text {
                        width: scrollViewDialog.width - 15
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        text: "<p>pelomar \u00a9 2026 the pelomar developers</p>"
                    }
                    Text {
                        objectName: "aboutProgramText"
                        width: scrollViewDialog.width - 15
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        onLinkActivated: Qt.openUrlExternally(link)
                        text: aboutDialog.paragraphs([
                            qsTr("This software has been programmed to help science or math learners with practicing the basics of equation solving."),
                            qsTr("Please feel free to send feedback to ")
                            + "<a href=\"mailto:" + aboutDialog.authorMail + "\">" + aboutDialog.authorMail + "</a>."
                        ])
                    }
                    Text {
                        width: scrollViewDialog.width - 15
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        text: "<h3>" + qsTr("About Qt") + "</h3>"
                    }
                    Text {
                        objectName: "qtVersionText"
                        width: scrollViewDialog.width - 15
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        text: "<p>" + qsTr("This program uses Qt version ")
                              + (typeof Controller !== "undefined" ? Controller.qtVersion : "") + ".</p>"
                    }
                    Text {
                        width: scrollViewDialog.width - 15
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        onLinkActivated: Qt.openUrlExternally(link)
                        text: aboutDialog.paragraphs([
                            qsTr("Qt is a C++ toolkit for cross-platform application development."),
                            qsTr("Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems."),
                            qsTr("Qt is available under three different licensing options designed to accommodate the needs of our various users."),
                            qsTr("Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1."),
                            qsTr("Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3."),
                            qsTr("Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1."),
                            qsTr("Please see <a href=\"https://www.qt.io/licensing/\">qt.io/licensing</a> for an overview of Qt licensing."),
                            qsTr("Copyright (C) The Qt Company Ltd and other contributors."),
                            qsTr("Qt and the Qt logo are trademarks of The Qt Company Ltd."),
                            qsTr("Qt is The Qt Company Ltd product developed as an open source project. See <a href=\"https://www.qt.io/\">qt.io</a> for more information.")
                        ])
                    }
                    Text {
                        width: scrollViewDialog.width - 15
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        font.family: myCurrentFont.name
                        font.letterSpacing: 2
                        font.pixelSize: 22
                        text: "<h4>" + qsTr("About the Font") + "</h4>"
                    }
                    Text {
                        width: scrollViewDialog.width - 15
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        font.family: myCurrentFont.name
                        font.letterSpacing: 2
                        font.pixelSize: 17
                        text: "<p>" + qsTr("This program uses the font 'Caroni'") + ".</p>"
                    }
                    Text {
                        width: scrollViewDialog.width - 65
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        font.family: myCurrentFont.name
                        font.letterSpacing: 2
                        font.pixelSize: 17
                        onLinkActivated: Qt.openUrlExternally(link)
                        text: aboutDialog.paragraphs([
                            qsTr("Caroni is an OpenFont, found at and downloaded from")
                            + " <a href=\"" + aboutDialog.fontSourceUrl + "\">" + aboutDialog.fontSourceUrl + "</a>"
                            + qsTr(".", "first occurence, possible placeholder"),
                            qsTr("It is licensed under the SIL Open Font License, Version 1.1."),
                            qsTr("Licence information can be found at")
                            + " <a href=\"" + aboutDialog.fontLicenceUrl + "\">" + aboutDialog.fontLicenceUrl + "</a> "
                            + qsTr("or from")
                            + " <a href=\"" + aboutDialog.fontLicenceTextUrl + "\">" + aboutDialog.fontLicenceTextUrl + "</a>"
                            + qsTr(".", "second occurence, possible placeholder"),
                            aboutDialog.fontDesignerCredit,
                            qsTr("I have modified it a slight little bit by altering the 'f' to look better in equations.")
                        ])
                    }
                }
            }
        }
    }

    EquationInfoDialog {
        id: equationInfoDialog
        objectName: "equationInfoDialog"
    }

    Dialog {
        id: resetDialog
        objectName: "resetDialog"
        title: qsTr("Reset scores")
        focus: true
        standardButtons: Dialog.Yes | Dialog.No
        onAccepted: {
            if (typeof Controller !== "undefined")
                Controller.resetScore()
        }

        Text {
            id: resetWarning
            text: qsTr("Warning: do you really want to reset all scores?")
        }
    }

    FontLoader {
        id: myCurrentFont
        source: "qrc:/fonts/fonts/Caroni-Regular.ttf"
    }

    ScrollView {
        id: scrollView
        objectName: "scrollView"
        x: 0
        y: 0
        width: appWindow.width
        height: appWindow.height - buttonRow.height
        ScrollBar.horizontal.policy: ScrollBar.AsNeeded
        ScrollBar.vertical.interactive: true

        // Keeps the vertical scroll bar in sight while the answers reach under the bottom bar.
        function setVerticalScrollPolicy() {
            if (choiceOfFour.y + choiceOfFour.height > bottomRect.y)
                scrollView.ScrollBar.vertical.policy = ScrollBar.AlwaysOn
            else
                scrollView.ScrollBar.vertical.policy = ScrollBar.AsNeeded
        }

        Column {
            id: stepsColumn
            objectName: "column"
            spacing: 40

            Rectangle {
                id: stepRepeaterRect
                objectName: "stepRepeaterRect"
                color: "#66ffffff"
                border.color: "transparent"
                x: 25
                property real innerSpaceWitdh: 5
                property real innerSpaceHeight: 5
                width: childrenRect.width + innerSpaceWitdh
                height: childrenRect.height - spacer.height + innerSpaceHeight

                Column {
                    spacing: 20

                    Rectangle {
                        id: spacer
                        color: "transparent"
                        width: stepRepeaterRect.innerSpaceHeight / 2
                        height: width
                    }

                    Repeater {
                        id: stepRepeater
                        objectName: "stepRepeater"
                        model: 0

                        delegate: Loader {
                            id: stepLoader
                            objectName: "loader_" + index
                            x: stepRepeaterRect.innerSpaceWitdh / 2
                            width: item ? item.childrenRect.width : 0
                            height: childrenRect.height

                            property bool showQuestionButton: false
                            readonly property bool hintShown: questionButton.visible

                            function startTimer() {
                                timer.start()
                            }

                            onShowQuestionButtonChanged: {
                                if (showQuestionButton)
                                    startTimer()
                            }

                            Timer {
                                id: timer
                                objectName: "hintTimer"
                                interval: 7000
                                repeat: false
                                running: false
                                onTriggered: {
                                    if (choiceOfFour.isActive)
                                        questionButton.visible = true
                                    else
                                        scaleAnimation.start()
                                }
                            }

                            QuestionButton {
                                id: questionButton
                                objectName: "questionButton"
                                visible: false
                                x: stepLoader.width + 15
                                y: 0
                                onClicked: appWindow.openHint()
                                onVisibleChanged: {
                                    if (stepLoader.showQuestionButton)
                                        scrollView.setVerticalScrollPolicy()
                                    parallelAnimation.start()
                                }
                            }

                            ParallelAnimation {
                                id: parallelAnimation
                                RotationAnimation {
                                    id: rotationAnimation
                                    target: questionButton
                                    property: "rotation"
                                    from: 180
                                    to: 360
                                    direction: RotationAnimation.Clockwise
                                    duration: 800
                                    easing.type: Easing.OutBack
                                    easing.overshoot: 1
                                }
                                PropertyAnimation {
                                    target: questionButton
                                    property: "scale"
                                    from: 0
                                    to: 1
                                    duration: 800
                                    easing.type: Easing.OutBack
                                    easing.overshoot: 1
                                }
                            }
                        }
                    }
                }
            }

            ChoiceOfFour {
                id: choiceOfFour
                onEquationInfoClicked: appWindow.openMistakeExplanation(n)
                onInteraction: scrollView.setVerticalScrollPolicy()
                Component.onCompleted: scrollView.setVerticalScrollPolicy()
                // Also when a step is added or the column empties without a change of the
                // last button's height, so that the policy never stays on a stale layout.
                onYChanged: scrollView.setVerticalScrollPolicy()
                onHeightChanged: scrollView.setVerticalScrollPolicy()
            }
        }
    }

    Column {
        id: topRightColumn
        x: appWindow.width - width

        Button {
            id: infoButton
            objectName: "infoButton"
            text: qsTr("About")
            width: Math.max(infoButton.implicitWidth, resetScoreButton.implicitWidth)
            height: implicitHeight
            font.family: myCurrentFont.name
            font.pixelSize: 18
            font.capitalization: Font.MixedCase
            onClicked: aboutDialog.open()
        }

        Button {
            id: resetScoreButton
            objectName: "resetScoreButton"
            text: qsTr("Reset")
            width: Math.max(infoButton.implicitWidth, resetScoreButton.implicitWidth)
            height: implicitHeight
            font.family: myCurrentFont.name
            font.pixelSize: 18
            font.capitalization: Font.MixedCase
            onClicked: resetDialog.open()
        }
    }

    Rectangle {
        id: line
        height: 1
        width: appWindow.width
        color: "blue"
        y: appWindow.height - bottomRect.height - 1
    }

    Rectangle {
        id: bottomRect
        objectName: "bottomRect"
        width: appWindow.width
        height: 65
        y: appWindow.height - 65
        onYChanged: scrollView.setVerticalScrollPolicy()

        // Keeps presses on the bar from reaching what lies beneath it.
        MouseArea {
            id: gatekeeper
            anchors.fill: parent
        }

        Row {
            id: buttonRow
            anchors.fill: parent
            anchors.leftMargin: 15
            anchors.rightMargin: difficultyCombo.width

            Button {
                id: newButton
                objectName: "newButton"
                text: "<b>" + qsTr("new") + "</b>"
                width: Math.max(buttonRow.height - 5, implicitWidth)
                height: width
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: qsTr("new")
                background: Rectangle {
                    radius: height / 2
                    color: "lawngreen"
                }
                onClicked: appWindow.startNewTask()

                PropertyAnimation {
                    id: scaleAnimation
                    objectName: "scaleAnimation"
                    target: newButton
                    property: "scale"
                    from: 0.9
                    to: 1.1
                    duration: 800
                    loops: Animation.Infinite
                    running: false
                }
            }

            Rectangle {
                width: 10
                height: 10
                color: "transparent"
            }

            Column {
                height: buttonRow.height

                Label {
                    id: triedText
                    text: qsTr("Steps tried:")
                    height: parent.height / 2
                    width: 1.3 * Math.max(triedText.implicitWidth, triedNumber.implicitWidth)
                    verticalAlignment: Text.AlignBottom
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
                Label {
                    id: triedNumber
                    objectName: "triedNumber"
                    text: typeof Controller !== "undefined" ? String(Controller.triedSteps) : ""
                    height: parent.height / 2
                    width: 1.3 * Math.max(triedText.implicitWidth, triedNumber.implicitWidth)
                    verticalAlignment: Text.AlignTop
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: triedText.text + " " + text
                }
            }

            Column {
                height: buttonRow.height

                Label {
                    id: solvedText
                    text: qsTr("Steps correct:")
                    height: parent.height / 2
                    width: 1.3 * Math.max(solvedText.implicitWidth, solvedNumber.implicitWidth)
                    verticalAlignment: Text.AlignBottom
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
                Label {
                    id: solvedNumber
                    objectName: "solvedNumber"
                    text: typeof Controller !== "undefined" ? String(Controller.successfulSteps) : ""
                    height: parent.height / 2
                    width: 1.3 * Math.max(solvedText.implicitWidth, solvedNumber.implicitWidth)
                    verticalAlignment: Text.AlignTop
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: solvedText.text + " " + text
                }
            }
        }

        ComboBox {
            id: difficultyCombo
            objectName: "difficultyCombo"
            x: bottomRect.width - width
            height: 60
            anchors.verticalCenter: parent.verticalCenter
            model: [qsTr("Easy"), qsTr("Medium"), qsTr("Hard")]
            currentIndex: typeof Controller !== "undefined" ? Controller.difficulty : 0
            Accessible.name: qsTr("Difficulty")
            onCurrentIndexChanged: {
                if (typeof Controller !== "undefined" && currentIndex !== Controller.difficulty) {
                    Controller.difficulty = currentIndex
                    Controller.startANewTask()
                }
            }
        }
    }

    Repeater {
        id: solvedRepeater
        objectName: "solvedRepeater"
        property bool contentVisible: false
        model: 250

        delegate: Canvas {
            id: rootCanvas
            width: 20
            height: 28
            z: 1
            visible: solvedRepeater.contentVisible

            property real startY: 0
            property real xSpeed: 0

            // The star's outline as percentages of the canvas width and height.
            readonly property var outline: [
                23, 18, 40, 28, 48, 10, 55, 20, 70, 3, 68, 28, 85, 15, 78, 30, 100, 30, 80, 43,
                85, 50, 78, 55, 88, 68, 70, 63, 70, 75, 58, 70, 55, 83, 48, 75, 43, 85, 38, 78,
                25, 93, 25, 80, 8, 78, 18, 68, 3, 58, 20, 50, 23, 18
            ]

            onPaint: {
                var ctx = getContext("2d")
                ctx.clearRect(0, 0, width, height)
                ctx.lineWidth = 1
                ctx.strokeStyle = "goldenrod"
                ctx.beginPath()
                ctx.moveTo(outline[0] * width / 100, outline[1] * height / 100)
                for (var i = 2; i < outline.length; i += 2)
                    ctx.lineTo(outline[i] * width / 100, outline[i + 1] * height / 100)
                ctx.closePath()
                ctx.fillStyle = "gold"
                ctx.fill()
                ctx.stroke()
            }

            onVisibleChanged: {
                if (!visible)
                    return
                x = Math.random() * appWindow.width
                y = 1.5 * Math.random() * appWindow.height - 1.5 * appWindow.height
                rotation = Math.random() * 360
                startY = y
                parallelAnimationSolved.restart()
            }

            onYChanged: {
                xSpeed = xSpeed + Math.random() * 0.8 - 0.4
                x = x + xSpeed
            }

            ParallelAnimation {
                id: parallelAnimationSolved
                running: false
                NumberAnimation {
                    id: yNumberAnimation
                    target: rootCanvas
                    property: "y"
                    to: 2.5 * appWindow.height + rootCanvas.startY
                    duration: 3000 + (Math.random() * 1000 - 500)
                }
                RotationAnimation {
                    target: rootCanvas
                    direction: RotationAnimation.Clockwise
                    to: 360 * Math.random() * 7
                    duration: yNumberAnimation.duration
                }
            }
        }
    }

    // Keyboard: the letters and digits choose an answer as a click would, N starts a new
    // task, F1 opens the hint once the bubble is shown. Escape closes dialogs by itself.
    Shortcut {
        sequences: ["A", "1"]
        enabled: !appWindow.dialogOpen
        onActivated: choiceOfFour.chooseIfShown(0)
    }
    Shortcut {
        sequences: ["B", "2"]
        enabled: !appWindow.dialogOpen
        onActivated: choiceOfFour.chooseIfShown(1)
    }
    Shortcut {
        sequences: ["C", "3"]
        enabled: !appWindow.dialogOpen
        onActivated: choiceOfFour.chooseIfShown(2)
    }
    Shortcut {
        sequences: ["D", "4"]
        enabled: !appWindow.dialogOpen
        onActivated: choiceOfFour.chooseIfShown(3)
    }
    Shortcut {
        sequence: "N"
        enabled: !appWindow.dialogOpen
        onActivated: appWindow.startNewTask()
    }
    Shortcut {
        sequence: "F1"
        enabled: !appWindow.dialogOpen
        onActivated: appWindow.openHintIfShown()
    }
}
