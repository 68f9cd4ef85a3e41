// SPDX-License-Identifier: GPL-3.0-or-later
#include "TourSupport.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

namespace Tour {

QQuickItem *findItem(QQuickWindow *window, const QString &objectName) {
    QList<QQuickItem *> pending{window->contentItem()};
    // Breadth-first: children join the end of the queue, so where a name repeats, the item nearest
    // the content item wins.
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == objectName)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

void click(QQuickWindow *window, QQuickItem *item) {
    // The size is in the item's own coordinates, while the click needs the window's.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

bool save(QQuickWindow *window, const QString &path, int settleMs) {
    // Unlike a plain sleep, this keeps the event loop running, so animations and pending layout
    // can finish.
    QTest::qWait(settleMs);
    const QImage image = window->grabWindow();
    const bool ok = !image.isNull() && image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

QString outputFolder(int argc, char **argv) {
    // Made absolute because both tools then change into a temporary directory, where a relative
    // path would put the pictures.
    const QString folder =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    QDir().mkpath(folder);
    return folder;
}

} // namespace Tour
