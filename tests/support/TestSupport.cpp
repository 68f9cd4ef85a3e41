// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QSet>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include <sys/wait.h>
#include <unistd.h>

// The old folder is noted before the change. Objects that overlap must end in reverse order, or a
// destructor returns to the wrong folder.
ScopedWorkingDir::ScopedWorkingDir() : m_previous(QDir::currentPath()) {
    QDir::setCurrent(m_dir.path());
}

// Leaves first: m_dir removes the temporary folder only after this body has run.
ScopedWorkingDir::~ScopedWorkingDir() {
    QDir::setCurrent(m_previous);
}

// Without root, `run` works in this process and its changes to variables remain; as root they are
// lost with the child, and only the exit code comes back. That code has 8 bits, so a result of 256
// would arrive as 0. Results should also keep clear of 8, 9 and the range from 100.
int asLearner(const std::function<int()> &run) {
    if (geteuid() != 0) {
        return run();
    }
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user is dropped, the process may no longer change its
        // group.
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        // _exit() skips the exit handlers and the buffered output copied from the parent, which
        // would otherwise run and appear twice.
        _exit(dropped ? run() : 9);
    }
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child) {
        return 8;
    }
    // A child ended by signal 11 gives 111.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

namespace {
// Created at the first call, so the list exists however early a message arrives.
QStringList &collected() {
    static QStringList list;
    return list;
}
// Null until install(), which uses it to tell whether the guard is in place.
QtMessageHandler previousHandler = nullptr;

// A message may lack its source file, so the text is searched for a qrc:/ address as well. Debug
// and info messages are not collected, but are passed on like the rest.
void guardHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    const bool fromDocument =
        QString::fromUtf8(context.file ? context.file : "").startsWith("qrc:") ||
        message.contains(QLatin1String("qrc:/"));
    if (fromDocument && (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg))
        collected().append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

void QmlWarningGuard::install() {
    // A second installation would make the guard its own predecessor, and the first message would
    // recurse without end.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(guardHandler);
}

QStringList QmlWarningGuard::warnings() {
    return collected();
}

void QmlWarningGuard::clear() {
    collected().clear();
}

QQuickItem *TestUi::findItem(QQuickWindow *window, const QString &objectName) {
    if (!window)
        return nullptr;
    // Items declared in the window are QObject children of the window, those of popups
    // live in the overlay, and views reparent their content visually: walk both trees.
    QList<QObject *> pending{window, window->contentItem()};
    // An item can be reached through both trees; the set makes sure that it is visited once and
    // that the walk ends.
    QSet<QObject *> seen;
    // Taking from the front and adding at the back searches level by level, so of several items
    // with the same name one nearer to the window is found first.
    while (!pending.isEmpty()) {
        QObject *object = pending.takeFirst();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item && item->objectName() == objectName)
            return item;
        pending.append(object->children());
        if (item) {
            const QList<QQuickItem *> visualChildren = item->childItems();
            for (QQuickItem *child : visualChildren)
                pending.append(child);
        }
    }
    return nullptr;
}

// itemAt is called by name, as the repeater's C++ class is not public. The result is null without
// a repeater or for an index out of range.
QQuickItem *TestUi::stepRow(QQuickWindow *window, int index) {
    QQuickItem *repeater = findItem(window, QStringLiteral("stepRepeater"));
    QQuickItem *row = nullptr;
    if (repeater)
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, row),
                                  Q_ARG(int, index));
    return row;
}

namespace {
QStringList &capturedLines() {
    static QStringList lines;
    return lines;
}

// Nothing is passed on: while a capture lives, QtTest and the QML guard do not see the messages. A
// warning "x" is kept as "[not debug] x".
void captureHandler(QtMsgType type, const QMessageLogContext &, const QString &text) {
    capturedLines().append(type == QtDebugMsg ? text : QStringLiteral("[not debug] ") + text);
}
} // namespace

MessageCapture::MessageCapture() {
    // The list is shared by all captures, so a new one starts by emptying it, and two must not
    // overlap.
    capturedLines().clear();
    QLoggingCategory::setFilterRules(QStringLiteral("pelomar.*.debug=true"));
    m_previous = qInstallMessageHandler(&captureHandler);
}

MessageCapture::~MessageCapture() {
    // The handler that was active before returns, and the empty rules remove those set in the
    // constructor.
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules(QString());
}

QStringList MessageCapture::lines() const {
    return capturedLines();
}

void MessageCapture::clear() {
    capturedLines().clear();
}

// A failed QVERIFY leaves only this helper; the test itself goes on unless the call is wrapped in
// CHECKED. An unscaled item of 100 by 40 at (10, 20) is clicked at (60, 40).
void TestUi::clickItem(QQuickItem *item) {
    QVERIFY(item);
    QQuickWindow *window = item->window();
    QVERIFY(window);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestUi::settle(QQuickWindow *window) {
    QVERIFY(window);
    // The spy has to exist before update(), or a quick frame could pass unseen. update() asks for
    // a frame even when nothing has changed; otherwise the wait might run out in a still window.
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    QVERIFY(frame.wait(2000));
    // A window without this timer skips the wait.
    if (QObject *heightTimer = window->findChild<QObject *>(QStringLiteral("heightChangedTimer")))
        QTRY_VERIFY(!heightTimer->property("running").toBool());
}

bool TestUi::saveScreenshot(QQuickWindow *window, const QString &path) {
    if (!window)
        return false;
    const QImage image = window->grabWindow();
    return !image.isNull() && image.save(path);
}

// `done` runs at each pass and once more at the end, so it should only look and change nothing.
qint64 TestTime::msUntil(const QElapsedTimer &since, const std::function<bool()> &done,
                         qint64 limitMs) {
    // Wakes the loop at the limit should no other event arrive.
    QTimer limit;
    // The timer gets the time that is left: with a limit of 500 ms and 120 ms gone, 380 ms. It
    // must be precise, since a coarse one may fire early; the loop would then wait again with
    // nothing left to wake it.
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    limit.start(int(qMax<qint64>(0, limitMs - since.elapsed())));
    while (!done() && since.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 elapsed = since.elapsed();
    return done() ? elapsed : -1;
}

// For 1300 ms and a lateness of 200 ms, 1300 / 20 = 65, so 1235 to 1500 ms pass. The -1 of
// msUntil() fails for any interval from 0 up.
bool TestTime::lasted(qint64 measuredMs, qint64 intervalMs, qint64 latenessMs) {
    return measuredMs >= intervalMs - intervalMs / 20 && measuredMs <= intervalMs + latenessMs;
}

// Opening for writing empties an existing file. As in clickItem(), a failed check leaves only this
// function, so wrap the call in CHECKED.
void writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(content), qint64(content.size()));
}
