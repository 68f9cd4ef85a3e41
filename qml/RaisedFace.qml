// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Controls 2.4
import QtQuick.Controls.Material 2.4
import QtQuick.Controls.Material.impl 2.4
import QtQuick.Window 2.2

// The style's face of a raised control with its elevation shadow, drawn straight into the
// window. The style draws the shadow through two offscreen layers, one 200 px larger than
// the control each way, made at start and rendered anew whenever the control changes size;
// the face is opaque, so the layers that keep a shadow from showing through change nothing.
// The style's three shadow shaders, of a dozen bindings each, are one picture here.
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

    // The style's elevation shadow of a raised control, at rest and raised higher while
    // pressed, drawn once per state by the "shadow" image provider (ShadowImageProvider): a
    // face of 64 x 64 with 28 pixels of shadow around it, as a nine-patch whose borders hold
    // all that changes along the stretched sides. Right for faces of at least 28 x 31; the
    // face covers the rest.
    BorderImage {
        objectName: "shadow"
        // Drawn at the screen's scale and shown one of its pixels to one of the screen: the
        // item is that many times larger, with its borders, and scaled down as a whole.
        readonly property real ratio: Screen.devicePixelRatio
        z: -1
        x: -28
        y: -28
        width: (face.width + 56) * ratio
        height: (face.height + 56) * ratio
        scale: 1 / ratio
        transformOrigin: Item.TopLeft
        visible: face.control !== null && face.control.enabled
                 && face.control.Material.buttonColor.a > 0
        source: "image://shadow/" + (face.lifted ? "pressed" : "rest") + "@" + ratio
        border.left: Math.round(42 * ratio)
        border.right: Math.round(42 * ratio)
        border.top: Math.round(47 * ratio)
        border.bottom: Math.round(40 * ratio)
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
