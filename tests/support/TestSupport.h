// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <functional>

class QElapsedTimer;
class QQuickItem;
class QQuickWindow;

// Makes a fresh temporary folder the working directory for as long as it lives, so a
// test never touches a real "score.json".
class ScopedWorkingDir {
public:
    ScopedWorkingDir();
    ~ScopedWorkingDir();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Root writes into any folder: as root `run` goes in a child process that dropped to "nobody"
// first, so that a read-only folder is read-only to it. Its result, or 9 when the drop failed,
// 8 when the child could not be made and 100 + the signal when the child died.
int asLearner(const std::function<int()> &run);

// Writes `content` as the whole file at `path`; fails the test when it cannot.
void writeFile(const QString &path, const QByteArray &content);

// Collects every warning that a QML document of the program (a qrc: URL) writes, so a
// window test can fail on it. Install from initTestCase() (after QtTest has installed its
// own handler, to which it passes every message on), then check warnings().
namespace QmlWarningGuard {
void install();
QStringList warnings();
void clear();
} // namespace QmlWarningGuard

// Collects the messages written while it lives, the program's debug lines included (they
// are off by default); all but debug lines are marked.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;
    QStringList lines() const;
    void clear();

private:
    QtMessageHandler m_previous;
};

// Stops the test function when a helper with checks of its own has failed.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace TestTime {
// Runs the events until `done` holds and returns the milliseconds that `since` has then
// measured; -1 when it still does not hold `limitMs` after `since` was started. It looks
// after every batch of events, so a delay is never measured shorter than it was.
qint64 msUntil(const QElapsedTimer &since, const std::function<bool()> &done, qint64 limitMs);
// Whether a delay that msUntil measured is `intervalMs` as a learner feels it: not shorter
// (the toolkit's coarse timers may end up to 5 % early) and at most `latenessMs` longer.
bool lasted(qint64 measuredMs, qint64 intervalMs, qint64 latenessMs);
} // namespace TestTime

namespace TestUi {
// Finds a descendant item of the window's content by object name.
QQuickItem *findItem(QQuickWindow *window, const QString &objectName);
// Row `index` of the window's step list (of the "stepRepeater").
QQuickItem *stepRow(QQuickWindow *window, int index);
// A left click at the centre of the item, through the window as a learner's click.
void clickItem(QQuickItem *item);
// Renders the window and writes it to a PNG; returns whether it worked.
bool saveScreenshot(QQuickWindow *window, const QString &path);
// Waits for a frame drawn after every change made so far (positioners lay out their children
// when the window polishes before a frame) and, in the main window, for the answer column's
// report of a changed button height: positions are final then. Fails the test when no frame
// comes within two seconds.
void settle(QQuickWindow *window);
} // namespace TestUi
