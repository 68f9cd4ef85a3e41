// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9

// The window's background: light-blue squares of graph paper.
Grid {
    id: backgroundGrid
    objectName: "backgroundGrid"
    property real size: 25
    columns: Math.floor(width / size)
    rows: Math.floor(height / size)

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
