// Time to show a new step: displayOneMoreStep after a correct answer on Hard tasks, from the
// call to the swap of the frame that shows it, beside the floor of creating and showing as
// many plain items from one ready component.
//   bench_step [--quick] [--samples N]
#include "BenchSupport.h"
#include "ControllerAccess.h"

#include "app/Controller.h"
#include "app/RandomSource.h"
#include "app/Session.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {
using Access = ControllerTestAccess;

// The items the renderer made for the step rows and the candidates now on display.
int drawnItems(QQuickWindow *window) {
    int count = 0;
    QQuickItem *rows = window->findChild<QQuickItem *>(QStringLiteral("stepRepeater"));
    if (rows) {
        const int n = rows->property("count").toInt();
        for (int i = 0; i < n; ++i) {
            QQuickItem *row = nullptr;
            QMetaObject::invokeMethod(rows, "itemAt", Q_RETURN_ARG(QQuickItem *, row),
                                      Q_ARG(int, i));
            count += Bench::countDescendants(row);
        }
    }
    QQuickItem *choices = window->findChild<QQuickItem *>(QStringLiteral("choiceOfFour"));
    if (choices) {
        for (const char *name : {"eq0Loader", "eq1Loader", "eq2Loader", "eq3Loader"}) {
            count += Bench::countDescendants(
                qobject_cast<QQuickItem *>(choices->property(name).value<QObject *>()));
        }
    }
    return count;
}

struct Figures {
    QVector<double> ms;
    void print(const char *what) const {
        std::printf("  %-34s n=%4d  median %7.3f ms  p95 %7.3f ms  max %7.3f ms\n", what,
                    int(ms.size()), Bench::percentile(ms, 50), Bench::percentile(ms, 95),
                    Bench::percentile(ms, 100));
    }
};

int samplesWanted(int argc, char **argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--samples") == 0) {
            return std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return Bench::quick(argc, argv) ? 5 : 200;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);
    const int wanted = samplesWanted(argc, argv);

    Bench::WorkingDir dir;
    Session session;
    Controller *c = session.controller();
    // The pool seeded the source from the clock: the same tasks every run.
    RandomSource::seed(20270101);
    QQuickWindow *window = session.window();
    if (!c || !window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "bench_step: no main window\n");
        return 1;
    }
    Bench::FrameTimer frames(window);

    // The floor: plain rectangles from one ready component, in a layer of the same window.
    QQmlComponent plain(session.engine());
    plain.setData("import QtQuick 2.9\nRectangle { width: 6; height: 6; color: \"steelblue\" }",
                  QUrl());
    QQuickItem layer(window->contentItem());
    layer.setZ(100);

    Figures deepest, deepestCall, allSteps, floorDeepest;
    QVector<double> itemsDeepest;
    c->setDifficulty(2);
    int tasks = 0;
    while (deepest.ms.size() < wanted) {
        c->startANewTask();
        ++tasks;
        frames.settle();
        double lastOpenMs = -1;
        double lastOpenCallMs = 0;
        int lastOpenItems = 0;
        while (!Access::solved(c)) {
            Access::answerCorrectly(c);
            QElapsedTimer call;
            frames.start();
            call.start();
            c->displayOneMoreStep();
            const double callMs = call.nsecsElapsed() / 1e6;
            const double ms = frames.waitForFrame();
            const int items = drawnItems(window);
            frames.settle();
            if (ms < 0) {
                std::fprintf(stderr, "bench_step: no frame after a step\n");
                return 1;
            }
            allSteps.ms.append(ms);
            if (!Access::solved(c)) {
                lastOpenMs = ms;
                lastOpenCallMs = callMs;
                lastOpenItems = items;
            }
        }
        if (lastOpenMs < 0) {
            continue; // solved in one step: no open step beyond the first
        }
        deepest.ms.append(lastOpenMs);
        deepestCall.ms.append(lastOpenCallMs);
        itemsDeepest.append(lastOpenItems);

        // The same number of plain items, created and shown in one go.
        QList<QQuickItem *> made;
        frames.start();
        for (int i = 0; i < lastOpenItems; ++i) {
            auto *item = qobject_cast<QQuickItem *>(plain.create());
            item->setParentItem(&layer);
            item->setPosition(QPointF(5 + (i % 60) * 8, 5 + (i / 60) * 8));
            made.append(item);
        }
        const double floorMs = frames.waitForFrame();
        qDeleteAll(made);
        frames.settle();
        floorDeepest.ms.append(floorMs);
    }

    const double median = Bench::percentile(deepest.ms, 50);
    const double floor = Bench::percentile(floorDeepest.ms, 50);
    std::printf("bench/step: %d Hard tasks, %d cores\n", tasks, QThread::idealThreadCount());
    std::printf("  items drawn at the deepest open step: median %.0f, max %.0f\n",
                Bench::percentile(itemsDeepest, 50), Bench::percentile(itemsDeepest, 100));
    deepest.print("step (deepest open step)");
    deepestCall.print("  of which the call itself");
    floorDeepest.print("floor (as many plain items)");
    allSteps.print("every step of these tasks");
    std::printf("  median / floor median = %.2f (target <= 2), median %.3f ms (target < 16.7 ms): "
                "%s\n",
                floor > 0 ? median / floor : 0.0, median,
                median <= 2 * floor && median < 16.7 ? "target met" : "target MISSED");
    return 0;
}
