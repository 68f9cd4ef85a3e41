// SPDX-License-Identifier: GPL-3.0-or-later
// Judging a written line and drawing its preview. The judge: parse, equivalence and every
// applicable mistake kind, for lines of seeded Hard and Expert tasks (the correct step and each
// kind's wrong line, as the program prints them), median and 95th percentile beside the goal of
// 5 ms. The preview: one key stroke in the window's field, from the key to the swap of the frame
// that shows the redrawn formula, beside the goal of 16 ms.
//   bench_judge [--quick]
#include "BenchSupport.h"
#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include "app/Session.h"
#include "model/EquationText.h"
#include "model/LineJudge.h"
#include "model/MistakeTable.h"
#include "model/RandomSource.h"
#include "model/TaskGenerator.h"
#include "play/Controller.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <random>

namespace {
struct Line {
    QSharedPointer<Equation> current;
    QSharedPointer<Variable> x;
    QString text;
};

// Lines of seeded tasks of the difficulty, step by step, until there are `wanted` of them.
QVector<Line> linesOf(Difficulty difficulty, int wanted) {
    QVector<Line> lines;
    std::mt19937 draws(int(difficulty) * 1000 + 7);
    const TaskGenerator generator([&draws] { return int(draws() % 1000000); });
    while (lines.size() < wanted) {
        const Task task = generator.generate(difficulty);
        QSharedPointer<Equation> current = task.equation;
        while (!current->isSolved(task.unknown) && lines.size() < wanted) {
            QSharedPointer<Equation> next = current->clone();
            next->solve(task.unknown);
            lines.append({current, task.unknown, EquationText::display(*next)});
            const QSharedPointer<Expression> side = containsVariable(current->left(), task.unknown)
                                                        ? current->left()
                                                        : current->right();
            const OperatorType undone = side.staticCast<Operator>()->type();
            for (const MistakeTable::Row &row : MistakeTable::kRows) {
                QSharedPointer<Equation> wrong = current->clone();
                if (lines.size() < wanted && Mistake::appliesTo(row.type, undone) &&
                    wrong->solveWrong(task.unknown, row.type))
                    lines.append({current, task.unknown, EquationText::display(*wrong)});
            }
            current = next;
        }
    }
    return lines;
}

void report(const char *what, const QVector<double> &ms, double goal) {
    const double median = Bench::percentile(ms, 50);
    const double p95 = Bench::percentile(ms, 95);
    std::printf(
        "  %-34s n=%5d  median %7.3f ms  p95 %7.3f ms  max %7.3f ms  (goal < %.0f ms: %s)\n", what,
        int(ms.size()), median, p95, Bench::percentile(ms, 100), goal,
        p95 < goal ? "met" : "MISSED");
}

bool judgeBench(int wanted) {
    std::printf("bench/judge: judging a written line, %d cores\n", QThread::idealThreadCount());
    for (const Difficulty difficulty : {Difficulty::Hard, Difficulty::Expert}) {
        const QVector<Line> lines = linesOf(difficulty, wanted);
        QVector<double> ms;
        int verdicts[5] = {};
        for (const Line &line : lines) {
            QElapsedTimer clock;
            clock.start();
            const LineJudge::Judgement judgement =
                LineJudge::judge(*line.current, line.x, line.text);
            ms.append(clock.nsecsElapsed() / 1e6);
            ++verdicts[int(judgement.verdict)];
        }
        std::printf("  %s: %d correct, %d mistakes named, %d other, %d unreadable\n",
                    difficulty == Difficulty::Hard ? "Hard" : "Expert",
                    verdicts[int(LineJudge::Verdict::Correct)],
                    verdicts[int(LineJudge::Verdict::Mistake)],
                    verdicts[int(LineJudge::Verdict::NotEquivalent)] +
                        verdicts[int(LineJudge::Verdict::NotCloser)],
                    verdicts[int(LineJudge::Verdict::Unreadable)]);
        report(difficulty == Difficulty::Hard ? "judge, Hard" : "judge, Expert", ms, 5);
        if (verdicts[int(LineJudge::Verdict::Correct)] == 0 ||
            verdicts[int(LineJudge::Verdict::Unreadable)] > 0)
            return false;
    }
    return true;
}

bool previewBench(int wanted) {
    ScopedWorkingDir dir;
    Session session;
    RandomSource::seed(20270101);
    QQuickWindow *window = session.window();
    Controller *c = session.controller();
    if (!c || !window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "bench_judge: no main window\n");
        return false;
    }
    c->setDifficulty(3);
    c->setWriting(true);
    Bench::FrameTimer frames(window);
    // The key's events are handled at once: the text changes, the line is read and the formula
    // item builds its drawing, all before keyClick returns. The frame follows at the next
    // vertical blank.
    QVector<double> redraw;
    QVector<double> ms;
    while (ms.size() < wanted) {
        c->startANewTask();
        frames.settle();
        QQuickItem *field = TestUi::findItem(window, QStringLiteral("writeField"));
        if (!field) {
            std::fprintf(stderr, "bench_judge: no field\n");
            return false;
        }
        field->forceActiveFocus();
        QSharedPointer<Equation> next = ControllerTestAccess::steps(c).last()->clone();
        next->solve(ControllerTestAccess::unknown(c));
        QString text = EquationText::display(*next);
        text.replace(QStringLiteral("·"), QStringLiteral("*"));
        text.replace(QStringLiteral("−"), QStringLiteral("-"));
        text.replace(QStringLiteral("√"), QStringLiteral("sqrt"));
        text.replace(QStringLiteral("²"), QStringLiteral("^2"));
        for (const QChar ch : text) {
            if (ms.size() >= wanted)
                break;
            frames.start();
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(window, ch.toLatin1());
            redraw.append(clock.nsecsElapsed() / 1e6);
            const double took = frames.waitForFrame();
            if (took < 0) {
                std::fprintf(stderr, "bench_judge: no frame after a key\n");
                return false;
            }
            ms.append(took);
            frames.settle(10, 500);
        }
    }
    std::printf("bench/judge: the preview, from a key stroke to the frame that shows it (Expert "
                "lines)\n");
    report("preview redrawn per key stroke", redraw, 16);
    std::printf(
        "  for reference, with the wait for the next frame (at 60 Hz up to 16.7 ms more):\n");
    report("key stroke to the frame shown", ms, 33); // two frames at 60 Hz
    return true;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);
    const bool quick = Bench::quick(argc, argv);
    if (!judgeBench(quick ? 100 : 1000))
        return 1;
    return previewBench(quick ? 20 : 300) ? 0 : 1;
}
