// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
import QtQuick.Controls.Material 2.4
import QtQuick.Controls.Material.impl 2.4

// The style's face of a raised control with its elevation shadow, drawn straight into the
// window. The style draws the shadow through two offscreen layers, one 200 px larger than
// the control each way, made at start and rendered anew whenever the control changes size;
// the face is opaque, so the layers that keep a shadow from showing through change nothing.
Rectangle {
    id: face

    // The control whose background this is.
    property Item control
    // Raised higher while pressed.
    property bool lifted: control ? control.down : false

    implicitWidth: 64
    implicitHeight: control ? control.Material.buttonHeight : 0
    radius: 2
    // The style gives a button its colour once it is raised, but does not signal the
    // colour again when the elevation arrives; reading the elevation re-evaluates this.
    color: {
        if (!control)
            return "transparent"
        control.Material.elevation
        return control.enabled ? control.Material.buttonColor : control.Material.buttonDisabledColor
    }

    // The style's three shadows of a raised control, at rest and pressed.
    readonly property var shadows: lifted
                                   ? [{offset: 5, blur: 5, spread: -3}, {offset: 8, blur: 10, spread: 1},
                                      {offset: 3, blur: 14, spread: 2}]
                                   : [{offset: 1, blur: 5, spread: 0}, {offset: 2, blur: 2, spread: 0},
                                      {offset: 3, blur: 1, spread: -2}]
    readonly property var shadowColors: [Qt.rgba(0, 0, 0, 0.2), Qt.rgba(0, 0, 0, 0.14),
                                         Qt.rgba(0, 0, 0, 0.12)]

    Repeater {
        model: 3
        BoxShadow {
            z: -1
            visible: face.control !== null && face.control.enabled
                     && face.control.Material.buttonColor.a > 0
            offsetY: face.shadows[index].offset
            blurRadius: face.shadows[index].blur
            spreadRadius: face.shadows[index].spread
            color: face.shadowColors[index]
            source: face
        }
    }

    Ripple {
        clipRadius: 2
        width: parent.width
        height: parent.height
        pressed: face.control !== null && face.control.pressed
        anchor: face.control
        active: face.control !== null && (face.control.down || face.control.visualFocus
                                          || face.control.hovered)
        color: face.control ? face.control.Material.rippleColor : "transparent"
    }
}
