// SPDX-License-Identifier: GPL-3.0-or-later
// Time to show a new step: displayOneMoreStep after a correct answer (marked as a click marks
// it), at the deepest open step of Hard and of Expert tasks, from the call to the swap of the
// frame that shows it, beside the floor of creating and showing one plain item from one ready
// component for every part of the formulas on display (each letter, sign, bar, bracket pair
// and root: the least a drawing of one item per part would make). Both wait, as every change
// of the window does, the few milliseconds the platform gathers changes for before it asks
// for the frame. The phases of the frame show where the time goes; a last run repeats the
// Hard measurement with the shadows of the answer buttons hidden, to show what they cost
// (that run is not what the program draws).
//   bench_step [--quick] [--samples N]
#include "BenchSupport.h"
#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include "app/Session.h"
#include "formula/FormulaItem.h"
#include "model/RandomSource.h"
#include "play/ChoiceModel.h"
#include "play/Controller.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {
using Access = ControllerTestAccess;

// The four answer buttons.
QList<QQuickItem *> answerButtons(QQuickWindow *window) {
    QList<QQuickItem *> buttons;
    for (int i = 0; i < 4; ++i) {
        buttons.append(TestUi::findItem(window, QStringLiteral("button%1").arg(i)));
    }
    return buttons;
}

// The parts of the formulas of the step rows and of the candidates now on display.
int formulaParts(QQuickItem *formula) {
    auto *item = qobject_cast<FormulaItem *>(formula);
    if (!item)
        return 0;
    int parts = 0;
    item->layoutInItem().visit([&parts](const FormulaBox &box) {
        if (box.kind != FormulaBox::Kind::Row && box.kind != FormulaBox::Kind::Power)
            ++parts;
    });
    return parts;
}

int drawnItems(QQuickWindow *window) {
    int count = 0;
    QQuickItem *repeater = TestUi::findItem(window, QStringLiteral("stepRepeater"));
    const int rows = repeater ? repeater->property("count").toInt() : 0;
    for (int i = 0; i < rows; ++i) {
        QQuickItem *row = TestUi::stepRow(window, i);
        count +=
            formulaParts(row ? row->findChild<QQuickItem *>(QStringLiteral("formula")) : nullptr);
    }
    for (QQuickItem *button : answerButtons(window)) {
        if (button && button->isVisible())
            count += formulaParts(button->findChild<QQuickItem *>(QStringLiteral("formula")));
    }
    return count;
}

// Hides the shadow drawn beneath the face of each answer button.
int hideAnswerButtonShadows(QQuickWindow *window) {
    int hidden = 0;
    for (QQuickItem *button : answerButtons(window)) {
        auto *background =
            button ? qobject_cast<QQuickItem *>(button->property("background").value<QObject *>())
                   : nullptr;
        if (!background) {
            continue;
        }
        for (QQuickItem *child : background->childItems()) {
            if (child->objectName() == QLatin1String("shadow")) {
                child->setVisible(false);
                ++hidden;
            }
        }
    }
    return hidden;
}

struct Figures {
    QVector<double> ms;
    void add(double value) { ms.append(value); }
    double median() const { return Bench::percentile(ms, 50); }
    void print(const char *what) const {
        std::printf("  %-40s n=%4d  median %7.3f ms  p95 %7.3f ms  max %7.3f ms\n", what,
                    int(ms.size()), Bench::percentile(ms, 50), Bench::percentile(ms, 95),
                    Bench::percentile(ms, 100));
    }
};

// The deepest open step of each task: the call, the phases of its frame, and the floor.
struct Run {
    int tasks = 0;
    Figures step, call, untilSync, sync, render, swap, floor, floorUntilSync, floorRender,
        unchangedRender, allSteps;
    QVector<double> items;
};

int samplesWanted(int argc, char **argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--samples") == 0) {
            return std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return Bench::quick(argc, argv) ? 5 : 200;
}

class StepBench {
public:
    StepBench(Session &session, QQuickWindow *window)
        : c(session.controller()), window(window), frames(window), plain(session.engine()),
          layer(window->contentItem()) {
        // The floor: plain rectangles from one ready component, in a layer of the same window.
        plain.setData("import QtQuick 2.9\nRectangle { width: 6; height: 6; color: \"steelblue\" }",
                      QUrl());
        layer.setZ(100);
    }

    // Plays tasks of the difficulty until `wanted` of them had an open step after the first.
    bool measure(int difficulty, int wanted, Run &run) {
        c->setDifficulty(difficulty);
        while (run.step.ms.size() < wanted) {
            c->startANewTask();
            ++run.tasks;
            frames.settle();
            double lastOpen = -1;
            double lastOpenCall = 0;
            int lastOpenItems = 0;
            Bench::FramePhases lastOpenPhases;
            while (!Access::solved(c)) {
                // As a click does: the answer is marked correct and drawn so, and the step
                // follows later (1.3 s in the program), its first change clearing the mark.
                Access::answerCorrectly(c);
                c->choiceModel()->mark(Access::correctButton(c), ChoiceModel::Mark::CORRECT);
                frames.settle();
                QElapsedTimer call;
                frames.start();
                call.start();
                c->displayOneMoreStep();
                const double callMs = call.nsecsElapsed() / 1e6;
                const double ms = frames.waitForFrame();
                const Bench::FramePhases phases = frames.lastPhases();
                const int items = drawnItems(window);
                frames.settle();
                if (ms < 0) {
                    std::fprintf(stderr, "bench_step: no frame after a step\n");
                    return false;
                }
                run.allSteps.add(ms);
                if (!Access::solved(c)) {
                    lastOpen = ms;
                    lastOpenCall = callMs;
                    lastOpenItems = items;
                    lastOpenPhases = phases;
                }
            }
            if (lastOpen < 0) {
                continue; // solved in one step: no open step beyond the first
            }
            run.step.add(lastOpen);
            run.call.add(lastOpenCall);
            run.untilSync.add(lastOpenPhases.syncStart - lastOpenCall);
            run.sync.add(lastOpenPhases.syncEnd - lastOpenPhases.syncStart);
            run.render.add(lastOpenPhases.renderEnd - lastOpenPhases.syncEnd);
            run.swap.add(lastOpenPhases.swapped - lastOpenPhases.renderEnd);
            run.items.append(lastOpenItems);

            // The same window once more with nothing changed.
            frames.start();
            if (frames.waitForFrame() < 0) {
                std::fprintf(stderr, "bench_step: no frame without a change\n");
                return false;
            }
            const Bench::FramePhases unchanged = frames.lastPhases();
            run.unchangedRender.add(unchanged.renderEnd - unchanged.syncEnd);
            frames.settle();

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
            const Bench::FramePhases floorPhases = frames.lastPhases();
            run.floorUntilSync.add(floorPhases.syncStart);
            run.floorRender.add(floorPhases.renderEnd - floorPhases.syncEnd);
            qDeleteAll(made);
            frames.settle();
            run.floor.add(floorMs);
        }
        return true;
    }

private:
    Controller *c;
    QQuickWindow *window;
    Bench::FrameTimer frames;
    QQmlComponent plain;
    QQuickItem layer;
};

void printRatio(const Run &run, bool verdict) {
    const double median = run.step.median();
    const double p95 = Bench::percentile(run.step.ms, 95);
    const double floor = run.floor.median();
    std::printf("  median / floor median = %.2f (target <= 1.0), median %.3f ms, p95 %.3f ms "
                "(target < 8 ms)",
                floor > 0 ? median / floor : 0.0, median, p95);
    if (verdict) {
        std::printf(": %s", median <= floor && median < 8 ? "target met" : "target MISSED");
    }
    std::printf("\n");
}

void printRun(const char *difficulty, const Run &run) {
    std::printf("bench/step: %d %s tasks, %d cores\n", run.tasks, difficulty,
                QThread::idealThreadCount());
    std::printf("  formula parts on display at the deepest open step: median %.0f, max %.0f\n",
                Bench::percentile(run.items, 50), Bench::percentile(run.items, 100));
    run.step.print("step (deepest open step)");
    run.call.print("  the call itself");
    run.untilSync.print("  then until the frame's sync");
    run.sync.print("  sync");
    run.render.print("  render");
    run.swap.print("  swap");
    run.unchangedRender.print("render of the same window unchanged");
    run.floor.print("floor (a plain item per part)");
    run.floorUntilSync.print("  from their making to the frame's sync");
    run.floorRender.print("  render");
    run.allSteps.print("every step of these tasks");
    printRatio(run, true);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);
    const int wanted = samplesWanted(argc, argv);

    ScopedWorkingDir dir;
    Session session;
    // The pool seeded the source from the clock: the same tasks every run.
    const quint32 seed = 20270101;
    RandomSource::seed(seed);
    QQuickWindow *window = session.window();
    if (!session.controller() || !window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "bench_step: no main window\n");
        return 1;
    }
    StepBench bench(session, window);

    Run hard;
    if (!bench.measure(2, wanted, hard)) {
        return 1;
    }
    printRun("Hard", hard);
    Run expert;
    if (!bench.measure(3, wanted, expert)) {
        return 1;
    }
    printRun("Expert", expert);

    // Reference only: how much of the step is the shadow of the four answer buttons.
    if (hideAnswerButtonShadows(window) != 4) {
        std::fprintf(stderr, "bench_step: the answer buttons' shadows were not found\n");
        return 1;
    }
    // The same tasks again, from their start.
    RandomSource::seed(seed);
    Run flat;
    if (!bench.measure(2, std::max(1, wanted / 2), flat)) {
        return 1;
    }
    std::printf("reference, not what the program draws: answer buttons without their "
                "shadows, the first %d of the same Hard tasks\n",
                flat.tasks);
    flat.step.print("step (deepest open step)");
    flat.call.print("  the call itself");
    flat.render.print("  render");
    flat.floor.print("floor (a plain item per part)");
    printRatio(flat, false);
    return 0;
}
