// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QQuickItem;
class QQuickWindow;

// What the screenshot tools share: finding an item, a learner's click and a saved picture of
// the window.
namespace Tour {
// The item of that object name among the window's visible tree (where the delegates of a
// list stand, which are no children of the window's objects); null when there is none.
QQuickItem *findItem(QQuickWindow *window, const QString &objectName);
// A left click at the centre of the item, through the window.
void click(QQuickWindow *window, QQuickItem *item);
// Lets the window settle for `settleMs`, grabs it and writes it as a PNG; says so on stdout.
bool save(QQuickWindow *window, const QString &path, int settleMs);
// The folder named by the first argument (or the current one), made absolute and created.
QString outputFolder(int argc, char **argv);
} // namespace Tour
