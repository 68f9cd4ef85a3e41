// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory 3 s after start, beside that of a bare Material window (and of the same
// window with one rectangle) in a process of its own each, then over a long session: after 10, 100
// and 1,000 solved Hard tasks in one process (and after 300, the figure of a long day), every step
// drawn and shown in the real window. Beside it the bytes malloc holds for the program, where a
// leak shows without the noise of pages the allocator keeps. Then, in a process of its own, the
// session a learner has: 1,000 solved Hard tasks, every answer written to the history, with the
// Progress page opened from its corner button, drawn with its chart and closed with its Close
// button every 50 tasks (20 times); its resident memory at the end beside that at its start.
//   bench_memory [--quick]
//   bench_memory --bare [rectangle]   (the bare window: prints its resident KiB 3 s after start)
//   bench_memory --progress [--quick]   (the session with the Progress page alone)
#include "BenchSupport.h"
#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include "app/Session.h"
#include "model/RandomSource.h"
#include "play/Controller.h"
#include "progress/ProgressPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointF>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>

#include <malloc.h>

namespace {
constexpr double kStartRatioGoal = 1.15;
// In MB of 10^6 bytes, the strict reading of the goal.
constexpr double kSessionGrowthGoalMB = 20;

bool hasArgument(int argc, char **argv, const char *name) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return true;
        }
    }
    return false;
}

// Readings at start are taken this long after the process began, as the learner's window has
// settled by then and the toolkit has made what it makes on its own after the first frame.
constexpr qint64 kStartReadingMs = 3000;

QElapsedTimer &sinceStart() {
    static QElapsedTimer timer;
    return timer;
}

void waitForStartReading() {
    const qint64 left = kStartReadingMs - sinceStart().elapsed();
    if (left > 0) {
        QTest::qWait(int(left));
    }
}

// A bare Material window, shown: its resident memory 3 s after start. With `rectangle` the
// window draws one plain rectangle, the least any window that draws something has to draw.
int bareWindow(bool rectangle) {
    QQmlApplicationEngine engine;
    engine.loadData(rectangle ? "import QtQuick 2.9\nimport QtQuick.Controls 2.4\n"
                                "ApplicationWindow { visible: true; width: 500; height: 800\n"
                                "    Rectangle { x: 30; y: 30; width: 60; height: 60; "
                                "color: \"lawngreen\" } }"
                              : "import QtQuick 2.9\nimport QtQuick.Controls 2.4\n"
                                "ApplicationWindow { visible: true; width: 500; height: 800 }");
    auto *window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        return 1;
    }
    Bench::FrameTimer frames(window);
    frames.settle();
    waitForStartReading();
    std::printf("%ld\n", Bench::residentKiB());
    return 0;
}

long bareWindowKiB(bool rectangle) {
    QProcess child;
    QStringList arguments{QStringLiteral("--bare")};
    if (rectangle) {
        arguments << QStringLiteral("rectangle");
    }
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        return -1;
    }
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLong();
}

struct Reading {
    long residentKiB;
    size_t mallocKiB;     // in use
    size_t mallocFreeKiB; // freed, kept by the allocator
};

// Settled: the script engine's garbage collected and the dropped items deleted, so the
// figure does not depend on when the collector last ran.
Reading settledReading(Session &session, Bench::FrameTimer &frames) {
    frames.settle();
    session.engine()->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frames.settle();
    const struct mallinfo2 heap = mallinfo2();
    return {Bench::residentKiB(), (heap.uordblks + heap.hblkhd) / 1024, heap.fordblks / 1024};
}

// One Hard task from its first step to the solved one, each step drawn in the window. With
// `record` every step's answer is written to the history as a right click writes it.
bool solveOneTask(Controller *c, Bench::FrameTimer &frames, bool record, long *steps) {
    c->startANewTask();
    frames.start();
    if (frames.waitForFrame() < 0) {
        return false;
    }
    while (!ControllerTestAccess::solved(c)) {
        if (record) {
            ControllerTestAccess::recordAnswer(c, ControllerTestAccess::correctButton(c));
        }
        ControllerTestAccess::answerCorrectly(c);
        frames.start();
        c->displayOneMoreStep();
        if (frames.waitForFrame() < 0) {
            return false;
        }
        ++*steps;
    }
    return true;
}

QObject *progressDialog(QQuickWindow *window) {
    return window->findChild<QObject *>(QStringLiteral("progressPage"));
}

// The Progress page opened with the corner button and drawn (its figures, and its chart
// once there are answers), then closed with its Close button and gone. The milliseconds
// from the click to the end of the entrance transition, or -1.
double openAndCloseProgress(QQuickWindow *window, ProgressPage *progress, Bench::FrameTimer &frames,
                            Session &session, Reading *whileOpen) {
    QObject *page = progressDialog(window);
    QQuickItem *button = TestUi::findItem(window, QStringLiteral("progressButton"));
    if (!page || !button) {
        return -1;
    }
    QElapsedTimer clock;
    clock.start();
    TestUi::clickItem(button);
    const bool drawn = QTest::qWaitFor(
        [&] {
            return page->property("opened").toBool() &&
                   (progress->empty() ||
                    TestUi::findItem(window, QStringLiteral("progressChart")) != nullptr);
        },
        10000);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!drawn) {
        return -1;
    }
    if (whileOpen) {
        *whileOpen = settledReading(session, frames);
    } else {
        frames.settle();
    }
    QQuickItem *close = TestUi::findItem(window, QStringLiteral("progressCloseButton"));
    if (!close) {
        return -1;
    }
    TestUi::clickItem(close);
    if (!QTest::qWaitFor([page] { return !page->property("visible").toBool(); }, 10000)) {
        return -1;
    }
    return ms;
}

// The learner's session with the Progress page, in this process from its start.
int progressSession(bool quick) {
    const int tasks = quick ? 4 : 1000;
    const int every = quick ? 2 : 50;
    const int detailed = quick ? 2 : 4; // openings with a reading while open and after closing

    ScopedWorkingDir dir;
    Session session;
    Controller *c = session.controller();
    ProgressPage *progress = session.progress();
    RandomSource::seed(20270103);
    QQuickWindow *window = session.window();
    if (!c || !progress || !window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "bench_memory: no main window\n");
        return 1;
    }
    Bench::FrameTimer frames(window);
    waitForStartReading();
    const Reading atStart = settledReading(session, frames);
    c->setDifficulty(2);

    std::printf("bench/memory: %d solved Hard tasks, each answer in the history, the Progress "
                "page opened and closed every %d tasks, in one process\n",
                tasks, every);
    std::printf("  %-36s %14s %16s %16s\n", "", "resident KiB", "malloc in use KiB",
                "malloc free KiB");
    const auto print = [](const QString &what, const Reading &reading) {
        std::printf("  %-36s %14ld %16zu %16zu\n", qPrintable(what), reading.residentKiB,
                    reading.mallocKiB, reading.mallocFreeKiB);
    };
    print(QStringLiteral("at start"), atStart);
    long steps = 0;
    int openings = 0;
    QVector<double> openMs;
    for (int task = 1; task <= tasks; ++task) {
        if (!solveOneTask(c, frames, true, &steps)) {
            std::fprintf(stderr, "bench_memory: no frame\n");
            return 1;
        }
        if (task % every != 0) {
            continue;
        }
        ++openings;
        const bool detail = openings <= detailed;
        Reading open{0, 0, 0};
        const double ms =
            openAndCloseProgress(window, progress, frames, session, detail ? &open : nullptr);
        if (ms < 0) {
            std::fprintf(stderr, "bench_memory: the Progress page did not open and close\n");
            return 1;
        }
        openMs.append(ms);
        if (detail) {
            const Reading closed = settledReading(session, frames);
            print(QStringLiteral("opening %1 (task %2), open").arg(openings).arg(task), open);
            print(QStringLiteral("opening %1, closed").arg(openings), closed);
        }
    }
    const Reading atEnd = settledReading(session, frames);
    print(QStringLiteral("after %1 tasks (%2 steps), %3 openings")
              .arg(tasks)
              .arg(steps)
              .arg(openings),
          atEnd);
    const double growthMB = (atEnd.residentKiB - atStart.residentKiB) * 1024 / 1e6;
    std::printf("  from the click to the page open with its chart: median %.0f ms, max %.0f ms\n",
                Bench::percentile(openMs, 50), Bench::percentile(openMs, 100));
    std::printf("  above the start figure: %.1f MB (%.1f MiB) (goal <= %.0f MB above the start "
                "figure): %s\n",
                growthMB, growthMB * 1e6 / (1024 * 1024), kSessionGrowthGoalMB,
                growthMB <= kSessionGrowthGoalMB ? "goal met" : "goal MISSED");
    return 0;
}

int progressSessionChild(bool quick) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("--progress")};
    if (quick) {
        arguments << QStringLiteral("--quick");
    }
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1)) {
        return 1;
    }
    std::fputs(child.readAllStandardOutput().constData(), stdout);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}
} // namespace

int main(int argc, char **argv) {
    sinceStart().start();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // A QApplication, as the program has one (its chart draws with Graphics View).
    QApplication application(argc, argv);
    if (hasArgument(argc, argv, "--bare")) {
        return bareWindow(hasArgument(argc, argv, "rectangle"));
    }
    const bool quick = Bench::quick(argc, argv);
    if (hasArgument(argc, argv, "--progress")) {
        return progressSession(quick);
    }
    const QVector<int> checkpoints =
        quick ? QVector<int>{2, 5, 10} : QVector<int>{10, 100, 300, 1000};

    ScopedWorkingDir dir;
    Session session;
    Controller *c = session.controller();
    // The pool seeded the source from the clock: the same tasks every run.
    RandomSource::seed(20270102);
    QQuickWindow *window = session.window();
    if (!c || !window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "bench_memory: no main window\n");
        return 1;
    }
    Bench::FrameTimer frames(window);
    frames.settle();
    waitForStartReading();
    const long atStart = Bench::residentKiB();
    const long bare = bareWindowKiB(false);
    const long rectangle = bareWindowKiB(true);
    const double ratio = bare > 0 ? double(atStart) / bare : 0.0;
    std::printf("bench/memory: resident memory 3 s after start, %d cores\n",
                QThread::idealThreadCount());
    std::printf("  pelomar %ld KiB, a bare Material window %ld KiB (%.2fx; goal <= %.2fx the "
                "bare window): %s\n",
                atStart, bare, ratio, kStartRatioGoal,
                bare > 0 && ratio <= kStartRatioGoal ? "goal met" : "goal MISSED");
    std::printf("  the bare window with one rectangle %ld KiB (%.2fx the bare window)\n", rectangle,
                bare > 0 ? double(rectangle) / bare : 0.0);
    c->setDifficulty(2);

    std::printf("bench/memory: resident memory by solved Hard tasks\n");
    std::printf("  %6s %7s %14s %16s\n", "tasks", "steps", "resident KiB", "malloc in use KiB");
    QVector<long> resident;
    QVector<QPointF> afterTask; // (task, resident KiB) after every task
    int tasks = 0;
    long steps = 0;
    for (const int checkpoint : checkpoints) {
        while (tasks < checkpoint) {
            if (!solveOneTask(c, frames, false, &steps)) {
                std::fprintf(stderr, "bench_memory: no frame\n");
                return 1;
            }
            ++tasks;
            afterTask.append({double(tasks), double(Bench::residentKiB())});
        }
        const Reading reading = settledReading(session, frames);
        resident.append(reading.residentKiB);
        std::printf("  %6d %7ld %14ld %16zu\n", tasks, steps, reading.residentKiB,
                    reading.mallocKiB);
    }
    const int from = checkpoints.at(1);
    const int to = checkpoints.last();
    const double pointGrowthMiB = (resident.last() - resident.at(1)) / 1024.0;
    // The resident size swings by a few MiB from one task to the next as the allocator grows
    // and returns the top of its heap, so two single readings say little; the trend over the
    // reading after every task from the first checkpoint to the last is the growth.
    QVector<QPointF> span;
    for (const QPointF &sample : afterTask) {
        if (sample.x() >= from && sample.x() <= to) {
            span.append(sample);
        }
    }
    const Bench::LineFit fit = Bench::fitLine(span);
    const double trendMiB = fit.slope * (to - from) / 1024.0;
    std::printf("  between the two readings at %d and %d tasks: %.2f MiB\n", from, to,
                pointGrowthMiB);
    std::printf("  growth from %d to %d tasks, least-squares trend of the reading after each of "
                "%d tasks (their spread around it %.2f MiB): %.2f MiB (target < 2 MiB): %s\n",
                from, to, int(span.size()), fit.residualDeviation / 1024.0, trendMiB,
                trendMiB < 2 ? "target met" : "target MISSED");
    std::fflush(stdout);
    // Goals are printed, not enforced: a missed one is a figure, not a failed run.
    return progressSessionChild(quick);
}
