// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtQuick.Window 2.2

// The window's background: light-blue squares of graph paper, drawn by one shader in device
// pixels, so the lines stay sharp at every scale and cost no item per square.
ShaderEffect {
    id: backgroundGrid
    objectName: "backgroundGrid"
    property real size: 25
    readonly property int columns: Math.floor(width / size)
    readonly property int rows: Math.floor(height / size)

    // What the shader reads: the item in logical pixels, the device pixels per logical one,
    // and how many whole squares fit.
    property size itemSize: Qt.size(width, height)
    property real pixelRatio: Screen.devicePixelRatio
    property real cell: size
    property size squares: Qt.size(columns, rows)
    property color lineColor: "lightblue"

    // Each square's border is half a logical pixel wide, and at least one device pixel; two
    // neighbouring borders make one line.
    fragmentShader: "
        varying highp vec2 qt_TexCoord0;
        uniform lowp float qt_Opacity;
        uniform highp vec2 itemSize;
        uniform highp float pixelRatio;
        uniform highp float cell;
        uniform highp vec2 squares;
        uniform lowp vec4 lineColor;

        // Whether device pixel d lies on a border across one axis with n squares.
        bool onBorder(highp float d, highp float n, highp float width) {
            highp float cellDevice = cell * pixelRatio;
            highp float k = floor(d / cellDevice + 0.5);
            highp float b = floor(k * cellDevice + 0.5);
            bool before = d < b && d >= b - width && k >= 1.0 && k <= n;
            bool after = d >= b && d < b + width && k < n;
            return before || after;
        }

        void main() {
            highp vec2 d = floor(qt_TexCoord0 * itemSize * pixelRatio);
            highp vec2 extent = floor(squares * cell * pixelRatio + 0.5);
            highp float width = max(1.0, floor(0.5 * pixelRatio + 0.5));
            bool inside = d.x < extent.x && d.y < extent.y;
            bool line = inside && (onBorder(d.x, squares.x, width) || onBorder(d.y, squares.y, width));
            gl_FragColor = line ? lineColor * qt_Opacity : vec4(0.0);
        }"
}
