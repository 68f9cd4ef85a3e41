// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The bar along the bottom: the button "new", the two score counters and the difficulty.
Rectangle {
    id: bottomRect
    objectName: "bottomRect"
    height: 65

    // Off while a dialog is open, so that its keys do not reach the bar.
    property bool keysEnabled: true

    function startNewTask() {
        scaleAnimation.stop()
        if (typeof Controller !== "undefined")
            Controller.startANewTask()
    }

    // The button "new" pulses until it is clicked.
    function startPulse() {
        scaleAnimation.start()
    }

    Shortcut {
        sequence: "N"
        enabled: bottomRect.keysEnabled
        onActivated: bottomRect.startNewTask()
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
                radius: height / 2
                color: "lawngreen"
            }
            onClicked: bottomRect.startNewTask()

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
                text: qsTranslate("main", "Steps tried:")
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
                text: qsTranslate("main", "Steps correct:")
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
        model: [qsTranslate("main", "Easy"), qsTranslate("main", "Medium"), qsTranslate("main", "Hard")]
        // As wide as the longest level in the learner's language and text size needs.
        width: Math.ceil(Math.max(implicitWidth, leftPadding + rightPadding + contentItem.leftPadding
                                  + contentItem.rightPadding + Math.max.apply(null, model.map(
                                      function (level) { return levelMetrics.advanceWidth(level) }))))

        FontMetrics {
            id: levelMetrics
            font: difficultyCombo.font
        }
        currentIndex: typeof Controller !== "undefined" ? Controller.difficulty : 0
        Accessible.name: qsTranslate("main", "Difficulty")
        onCurrentIndexChanged: {
            if (typeof Controller !== "undefined" && currentIndex !== Controller.difficulty) {
                Controller.difficulty = currentIndex
                Controller.startANewTask()
            }
        }
    }
}
