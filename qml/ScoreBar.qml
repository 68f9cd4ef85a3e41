// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
import QtQuick.Controls.Material 2.4

// The bar along the bottom: the button "new", the two score counters and the difficulty.
Rectangle {
    id: bottomRect
    objectName: "bottomRect"
    height: 65

    // Off while a dialog is open, so that its keys do not reach the bar.
    property bool keysEnabled: true
    // The button "new" asks to be pressed from the moment this is set until it is clicked (or N
    // pressed, or another task is started): it pulses a few times, then stays a little larger
    // with a ring. A pulse that never ends would redraw the whole window every frame for as long
    // as the learner looks at the solved task.
    property bool pulsing: false
    readonly property real heldScale: 1.06
    // Rounds of the pulse so far.
    property real pulsePhase: 0

    function startNewTask() {
        pulsing = false
        Controller.startANewTask()
    }

    onPulsingChanged: {
        scaleAnimation.stop()
        pulsePhase = 0
        if (pulsing)
            scaleAnimation.start()
    }
    readonly property bool taskSolved: Controller.solved
    onTaskSolvedChanged: if (!taskSolved) pulsing = false

    Shortcut {
        sequence: "N"
        enabled: bottomRect.keysEnabled
        onActivated: bottomRect.startNewTask()
    }

    // The counters take 1.3 times their captions' width where the bar has room for it; on a
    // narrow window both give way alike, and their captions shrink to fit.
    readonly property real counterRoom: width - buttonRow.anchors.leftMargin - newButton.width
                                        - gap.width - difficultyCombo.width
    readonly property real triedNatural: 1.3 * Math.max(triedMetrics.advanceWidth, triedNumber.implicitWidth)
    readonly property real solvedNatural: 1.3 * Math.max(solvedMetrics.advanceWidth, solvedNumber.implicitWidth)
    readonly property real counterFit: Math.max(0, Math.min(1, counterRoom / (triedNatural + solvedNatural)))

    // The captions' font, smaller by the same share on a narrow bar.
    Label {
        id: plainLabel
        visible: false
    }
    readonly property font captionFont: Qt.font({
        family: plainLabel.font.family,
        weight: plainLabel.font.weight,
        pixelSize: Math.max(8, Math.floor(plainLabel.font.pixelSize * counterFit))
    })

    TextMetrics {
        id: triedMetrics
        font: plainLabel.font
        text: triedText.text
    }
    TextMetrics {
        id: solvedMetrics
        font: plainLabel.font
        text: solvedText.text
    }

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
            readonly property string caption: qsTranslate("main", "new")
            text: "<b>" + caption + "</b>"
            // The disc keeps within the bar: a long caption or a large text size makes the
            // caption smaller, not the disc larger.
            width: buttonRow.height - 5
            height: width
            contentItem: Label {
                // A caption that shrinks to fit is laid out without the style's capitals, so
                // they are written into the text.
                text: "<b>" + (newButton.font.capitalization === Font.AllUppercase
                               ? newButton.caption.toLocaleUpperCase() : newButton.caption) + "</b>"
                font: newButton.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
            }
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: caption
            background: Rectangle {
                objectName: "newDisc"
                radius: height / 2
                color: "lawngreen"
                border.color: "#1b6e1b"
                border.width: bottomRect.pulsing ? 3 : 0
            }
            onClicked: bottomRect.startNewTask()

            // Three rounds larger and smaller, each 800 ms, then a quarter round out to the
            // held size, which stays.
            scale: !bottomRect.pulsing ? 1
                   : 1 + (bottomRect.pulsePhase < 3 ? 0.1 : bottomRect.heldScale - 1)
                         * Math.sin(2 * Math.PI * bottomRect.pulsePhase)
            // Stepped ten times a round (12.5 frames a second), not at the display's rate:
            // with software OpenGL each frame redraws the whole window for about 12 ms of
            // processor time, and the pulse drawn at 60 frames a second cost 2 s of it.
            Timer {
                id: scaleAnimation
                objectName: "scaleAnimation"
                readonly property int stepsPerRound: 10
                readonly property real rounds: 3.25
                readonly property int lastStep: Math.ceil(rounds * stepsPerRound)
                property int step: 0
                interval: 800 / stepsPerRound
                repeat: true
                onRunningChanged: if (running) step = 0
                onTriggered: {
                    step = Math.min(lastStep, step + 1)
                    bottomRect.pulsePhase = Math.min(rounds, step / stepsPerRound)
                    if (step === lastStep)
                        stop()
                }
            }
        }

        Rectangle {
            id: gap
            width: 10
            height: 10
            color: "transparent"
        }

        Column {
            height: buttonRow.height

            Label {
                id: triedText
                text: qsTranslate("main", "Steps tried:")
                height: parent.height / 2
                width: bottomRect.counterFit * bottomRect.triedNatural
                verticalAlignment: Text.AlignBottom
                font: bottomRect.captionFont
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
            Label {
                id: triedNumber
                objectName: "triedNumber"
                text: String(Controller.triedSteps)
                height: parent.height / 2
                width: bottomRect.counterFit * bottomRect.triedNatural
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
                text: qsTranslate("main", "Steps correct:")
                height: parent.height / 2
                width: bottomRect.counterFit * bottomRect.solvedNatural
                verticalAlignment: Text.AlignBottom
                font: bottomRect.captionFont
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
            Label {
                id: solvedNumber
                objectName: "solvedNumber"
                text: String(Controller.successfulSteps)
                height: parent.height / 2
                width: bottomRect.counterFit * bottomRect.solvedNatural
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
        model: [qsTranslate("main", "Easy"), qsTranslate("main", "Medium"), qsTranslate("main", "Hard"),
                qsTranslate("main", "Expert")]
        // As wide as the longest level in the learner's language and text size needs.
        width: Math.ceil(Math.max(implicitWidth, leftPadding + rightPadding + contentItem.leftPadding
                                  + contentItem.rightPadding + Math.max.apply(null, model.map(
                                      function (level) { return levelMetrics.advanceWidth(level) }))))

        FontMetrics {
            id: levelMetrics
            font: difficultyCombo.font
        }
        currentIndex: Controller.difficulty
        Accessible.name: qsTranslate("main", "Difficulty")
        // The style's box and shadow without its offscreen layers.
        background: RaisedFace {
            control: difficultyCombo
            lifted: difficultyCombo.pressed
            implicitWidth: 120
            color: difficultyCombo.Material.dialogColor
        }
        onCurrentIndexChanged: {
            if (currentIndex !== Controller.difficulty) {
                Controller.difficulty = currentIndex
                Controller.startANewTask()
            }
        }
    }
}
