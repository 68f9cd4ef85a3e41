// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4

// The explanation dialog, reused for the hint of the current step and for the explanation
// of a wrong answer; whoever opens it sets the title, the HTML content, the lines to draw and
// the hint level first, and places it.
Dialog {
    id: equationInfoDialog

    property string content
    // Equations drawn with the text, {caption, equation, highlight} each: above the text for
    // an explanation, below it for the hint's shown step.
    property var lines: []
    property bool linesFirst: true
    property var variable
    property color markColour: "green"
    // 0 for an explanation; 1 to 3 for the level of help the hint shows, each with a button
    // for the next one.
    property int hintLevel: 0
    // The hint's one sentence of what to do, from level 2 on.
    property string sentence

    signal moreHelpRequested()
    signal showStepRequested()

    // Shows the end of the text, where a new level of help has just been added.
    function showEnd() {
        endTimer.restart()
    }

    // The window but a margin until whoever opens it places it.
    width: Math.min(appWindow.width - 16, 760)
    height: appWindow.height - 16
    x: (appWindow.width - width) / 2
    y: 8
    focus: true

    // Made when the dialog first opens.
    onAboutToShow: textLoader.active = true

    standardButtons: Dialog.Ok
    footer: DialogButtonBox {
        standardButtons: DialogButtonBox.Ok

        // The next level of help, beside Ok; neither closes the dialog.
        Button {
            objectName: "moreHelpButton"
            visible: equationInfoDialog.hintLevel === 1
            text: qsTranslate("main", "More help")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: equationInfoDialog.moreHelpRequested()
        }
        Button {
            objectName: "showStepButton"
            visible: equationInfoDialog.hintLevel === 2
            text: qsTranslate("main", "Show the step")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: equationInfoDialog.showStepRequested()
        }
    }

    Timer {
        id: endTimer
        interval: 50
        onTriggered: {
            var view = textLoader.item
            if (view)
                view.contentItem.contentY = Math.max(0, view.contentItem.contentHeight - view.height)
        }
    }

    Loader {
        id: textLoader
        active: false
        // The content item lies between the title and the buttons; the dialog's available
        // height does not leave out those two, and a text that tall ran out below the dialog.
        anchors.fill: parent
        sourceComponent: Component {
            ScrollView {
                id: scrollViewEquationInfo
                objectName: "scrollViewEquationInfo"
                contentWidth: width
                contentHeight: infoColumn.height
                clip: true
                // A text that does not fit says so by a scroll bar always in sight.
                ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AlwaysOn
                                                                  : ScrollBar.AsNeeded
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                Column {
                    id: infoColumn
                    // Room for the scroll bar at the right.
                    width: scrollViewEquationInfo.width - 24
                    spacing: 12

                    EquationLines {
                        objectName: "linesAbove"
                        width: parent.width
                        visible: equationInfoDialog.linesFirst && lines.length > 0
                        lines: equationInfoDialog.linesFirst ? equationInfoDialog.lines : []
                        variable: equationInfoDialog.variable
                        markColour: equationInfoDialog.markColour
                    }
                    Text {
                        id: textItem
                        objectName: "equationInfoText"
                        text: equationInfoDialog.content
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.RichText
                        // Readable on a learner's screen; at the small default size Qt Quick
                        // also draws the underline of rich text through the letters.
                        font.pixelSize: 16
                    }
                    Text {
                        objectName: "hintSentence"
                        visible: text !== ""
                        text: equationInfoDialog.sentence
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.RichText
                        font.pixelSize: 18
                    }
                    EquationLines {
                        objectName: "linesBelow"
                        width: parent.width
                        visible: !equationInfoDialog.linesFirst && lines.length > 0
                        lines: equationInfoDialog.linesFirst ? [] : equationInfoDialog.lines
                        variable: equationInfoDialog.variable
                        markColour: equationInfoDialog.markColour
                    }
                }
            }
        }
    }
}
