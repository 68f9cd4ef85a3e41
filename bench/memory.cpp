// Resident memory over a long session: after 10, 100 and 1,000 solved Hard tasks in one
// process (and after 300, the figure of a long day), every step drawn and shown in the real
// window. Beside it the bytes malloc holds for the program, where a leak shows without the
// noise of pages the allocator keeps.
//   bench_memory [--quick]
#include "BenchSupport.h"
#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include "app/Controller.h"
#include "app/Session.h"
#include "model/RandomSource.h"

#include <QGuiApplication>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <cstdio>

#include <malloc.h>

int main(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);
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
    c->setDifficulty(2);

    std::printf("bench/memory: resident memory by solved Hard tasks, %d cores\n",
                QThread::idealThreadCount());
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
