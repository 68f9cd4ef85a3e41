// SPDX-License-Identifier: GPL-3.0-or-later
// Every wrong step the program can offer, over thousands of its own generated tasks: each
// mistake kind that fits the operator being undone either makes a candidate stamped with its
// kind or leaves the equation as it was, and no candidate of a step looks like another one.
// Played through the Controller, the candidates shown leave a guesser who looks only at their
// surface no better off than one who picks at random.

#include "model/Difficulty.h"
#include "model/Mistake.h"
#include "model/RandomSource.h"
#include "model/TaskGenerator.h"
#include "play/Controller.h"

#include "ControllerTestAccess.h"
#include "SurfaceGuessers.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QMetaEnum>
#include <QtTest>

#include <memory>

class TestCandidates : public QObject {
    Q_OBJECT
private slots:
    void everyApplicableKindOverGeneratedTasks_data();
    void everyApplicableKindOverGeneratedTasks();
    void surfaceGivesNothingAway_data();
    void surfaceGivesNothingAway();
};

void TestCandidates::everyApplicableKindOverGeneratedTasks_data() {
    QTest::addColumn<int>("leftDepth");
    QTest::addColumn<int>("rightDepth");
    QTest::newRow("Easy") << 1 << 1;
    QTest::newRow("Medium") << 2 << 1;
    QTest::newRow("Hard") << 2 << 2;
}

void TestCandidates::everyApplicableKindOverGeneratedTasks() {
    QFETCH(int, leftDepth);
    QFETCH(int, rightDepth);
    const TaskGenerator generator;
    RandomSource::seed(4711);

    constexpr int kTasks = 2000;
    int steps = 0;
    QMap<int, QPair<int, int>> madeOfTried;
    const QMetaEnum kinds = QMetaEnum::fromType<Mistake::MistakeType>();

    for (int task = 0; task < kTasks; ++task) {
        const Task generated = generator.letterTask(leftDepth, rightDepth);
        QSharedPointer<Equation> current = generated.equation;
        const QString taskText = current->toString();
        const QSharedPointer<Variable> x = generated.unknown;
        int chain = 0;
        while (!current->isSolved(x)) {
            QVERIFY2(++chain <= 2 * (leftDepth + rightDepth) + 2, qPrintable(current->toString()));
            ++steps;
            const QSharedPointer<Expression> side =
                containsVariable(current->left(), x) ? current->left() : current->right();
            const QSharedPointer<Operator> op = side.objectCast<Operator>();
            QVERIFY(op);

            QSharedPointer<Equation> correct = current->clone();
            QVERIFY(correct->solve(x));
            const QString before = current->toString();
            const QString correctText = correct->toString();
            // A candidate printed like the correct step or like another one would give the
            // learner two buttons that cannot be told apart.
            QHash<QString, MistakeType> kindByText;
            for (int k = 0; k < kinds.keyCount(); ++k) {
                const auto kind = static_cast<MistakeType>(kinds.value(k));
                if (!Mistake::appliesTo(kind, op->type())) {
                    continue;
                }
                QSharedPointer<Equation> candidate = current->clone();
                ++madeOfTried[int(kind)].second;
                if (candidate->solveWrong(x, kind)) {
                    ++madeOfTried[int(kind)].first;
                    QCOMPARE(candidate->mistakeType(), kind);
                    const QString text = candidate->toString();
                    const QString where = QStringLiteral("task %1, step %2, %3")
                                              .arg(taskText, before, kinds.valueToKey(int(kind)));
                    QVERIFY2(text != correctText,
                             qPrintable(where + " gives the correct step " + text));
                    QVERIFY2(!kindByText.contains(text),
                             qPrintable(where + " gives " + text + " like " +
                                        kinds.valueToKey(int(kindByText.value(text)))));
                    kindByText.insert(text, kind);
                } else {
                    QCOMPARE(candidate->toString(), before);
                    QCOMPARE(candidate->mistakeType(), MistakeType::UNDEFINED_MISTAKE);
                }
                QCOMPARE(current->toString(), before);
            }
            current = correct;
        }
    }

    QStringList perKind;
    for (auto it = madeOfTried.cbegin(); it != madeOfTried.cend(); ++it) {
        perKind << QStringLiteral("%1:%2/%3").arg(it.key()).arg(it->first).arg(it->second);
    }
    qInfo().noquote() << QStringLiteral("depths %1/%2: %3 tasks, %4 steps; candidates made/tried "
                                        "per kind %5")
                             .arg(leftDepth)
                             .arg(rightDepth)
                             .arg(kTasks)
                             .arg(steps)
                             .arg(perKind.join(' '));
}

namespace {
// The operator the step undoes and whether the other side is a single letter, for the
// breakdown of the guessers' hits.
QString stepKind(const Equation &current, const QSharedPointer<Variable> &x) {
    const bool left = containsVariable(current.left(), x);
    const auto op = (left ? current.left() : current.right()).dynamicCast<Operator>();
    const auto other = (left ? current.right() : current.left()).dynamicCast<Operator>();
    const QMetaEnum types = QMetaEnum::fromType<OperatorType>();
    QString kind =
        op.isNull() ? QStringLiteral("none") : QString(types.valueToKey(int(op->type())));
    kind += other.isNull() ? QStringLiteral(" of a letter")
                           : QStringLiteral(" of ") + types.valueToKey(int(other->type()));
    return kind;
}
} // namespace

void TestCandidates::surfaceGivesNothingAway_data() {
    QTest::addColumn<int>("difficulty");
    QTest::newRow("Easy") << int(Difficulty::Easy);
    QTest::newRow("Medium") << int(Difficulty::Medium);
    QTest::newRow("Hard") << int(Difficulty::Hard);
    QTest::newRow("Expert") << int(Difficulty::Expert);
}

// Thousands of seeded tasks played to the end; at every step each guesser of the table picks
// among the buttons shown. The best of them may beat the chance of a blind pick (the mean of
// one over the number of buttons) by five points at most. PELOMAR_GUESSER_TASKS sets how many
// tasks are played; the leading guessers and, by kind of step, where they gain are printed.
void TestCandidates::surfaceGivesNothingAway() {
    QFETCH(int, difficulty);
    const int tasks = qEnvironmentVariableIsSet("PELOMAR_GUESSER_TASKS")
                          ? qEnvironmentVariableIntValue("PELOMAR_GUESSER_TASKS")
                          : 10000;
    const ScopedWorkingDir dir;
    Controller controller;
    controller.setDifficulty(difficulty);
    SurfaceGuessers::Table table;
    QElapsedTimer timer;
    timer.start();
    for (int task = 0; task < tasks; ++task) {
        RandomSource::seed(quint32(900000 + task));
        controller.startANewTask();
        const QSharedPointer<Variable> x = ControllerTestAccess::unknown(&controller);
        for (int step = 0; step < 20 && !ControllerTestAccess::solved(&controller); ++step) {
            QList<QSharedPointer<Equation>> shown;
            for (int button = 0; button < controller.choiceModel()->candidateCount(); ++button)
                shown.append(controller.choiceModel()->candidate(button));
            table.addStep(shown, ControllerTestAccess::correctButton(&controller), x,
                          stepKind(*ControllerTestAccess::steps(&controller).last(), x));
            ControllerTestAccess::answerCorrectly(&controller);
            controller.displayOneMoreStep();
        }
    }
    qInfo("%d tasks, %d steps, %.2f buttons per step: chance %.1f %%, best guesser %.1f %% (%s); "
          "%.1f s",
          tasks, table.steps(), table.buttons(), 100 * table.chance(), 100 * table.best(),
          qPrintable(table.bestName()), double(timer.elapsed()) / 1000);
    for (const QString &line : table.leaders(5))
        qInfo().noquote() << "  leader:" << line;
    for (const QString &line : table.breakdown())
        qInfo().noquote() << "  " << line;
    QVERIFY(table.steps() >= tasks);
    QVERIFY2(table.best() <= table.chance() + 0.05, qPrintable(table.bestName()));
}

QTEST_GUILESS_MAIN(TestCandidates)
#include "tst_candidates.moc"
