// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory right after start, beside that of a bare Material window in a process of
// its own, then over a long session: after 10, 100 and 1,000 solved Hard tasks in one
// process (and after 300, the figure of a long day), every step drawn and shown in the real
// window. Beside it the bytes malloc holds for the program, where a leak shows without the
// noise of pages the allocator keeps.
//   bench_memory [--quick]
//   bench_memory --bare       (the bare window: prints its resident KiB after its first frame)
#include "BenchSupport.h"
#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include "app/Session.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include <QGuiApplication>
#include <QPointF>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>

#include <malloc.h>

namespace {
// A bare Material window, shown: its resident memory after the first frame.
int bareWindow() {
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.9\nimport QtQuick.Controls 2.4\n"
                    "ApplicationWindow { visible: true; width: 500; height: 800 }");
    auto *window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        return 1;
    }
    Bench::FrameTimer frames(window);
    frames.settle();
    std::printf("%ld\n", Bench::residentKiB());
    return 0;
}

long bareWindowKiB() {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        return -1;
    }
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLong();
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) {
        return bareWindow();
    }
    const bool quick = Bench::quick(argc, argv);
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
    const long atStart = Bench::residentKiB();
    const long bare = bareWindowKiB();
    std::printf("bench/memory: resident memory right after start, %d cores\n",
                QThread::idealThreadCount());
    std::printf("  pelomar %ld KiB, a bare Material window %ld KiB (%.2fx)\n", atStart, bare,
                bare > 0 ? double(atStart) / bare : 0.0);
    c->setDifficulty(2);

    std::printf("bench/memory: resident memory by solved Hard tasks\n");
    std::printf("  %6s %7s %14s %16s\n", "tasks", "steps", "resident KiB", "malloc in use KiB");
    QVector<long> resident;
    QVector<QPointF> afterTask; // (task, resident KiB) after every task
    int tasks = 0;
    long steps = 0;
    for (const int checkpoint : checkpoints) {
        while (tasks < checkpoint) {
            c->startANewTask();
            frames.start();
            if (frames.waitForFrame() < 0) {
                std::fprintf(stderr, "bench_memory: no frame\n");
                return 1;
            }
            while (!ControllerTestAccess::solved(c)) {
                ControllerTestAccess::answerCorrectly(c);
                frames.start();
                c->displayOneMoreStep();
                if (frames.waitForFrame() < 0) {
                    std::fprintf(stderr, "bench_memory: no frame\n");
                    return 1;
                }
                ++steps;
            }
            ++tasks;
            afterTask.append({double(tasks), double(Bench::residentKiB())});
        }
        // Settled: the script engine's garbage collected and the dropped items deleted, so the
        // figure does not depend on when the collector last ran.
        frames.settle();
        session.engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frames.settle();
        const long kib = Bench::residentKiB();
        const struct mallinfo2 heap = mallinfo2();
        resident.append(kib);
        std::printf("  %6d %7ld %14ld %16zu\n", tasks, steps, kib,
                    (heap.uordblks + heap.hblkhd) / 1024);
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
    return 0;
}
