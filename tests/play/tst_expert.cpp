// SPDX-License-Identifier: GPL-3.0-or-later
// The Expert difficulty: its tasks, solved by the correct steps, keep their solution at every
// step for positive letters, and its wrong candidates do not. The other difficulties draw the
// same tasks and candidates from a seed as they always did.
#include "model/Difficulty.h"
#include "model/EquationText.h"
#include "model/MistakeTable.h"
#include "model/Positivity.h"
#include "model/RandomSource.h"
#include "model/TaskGenerator.h"
#include "play/Controller.h"

#include "../model/TreeBuilder.h"
#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <cmath>
#include <memory>
#include <random>

namespace {
using Access = ControllerTestAccess;
using EqPtr = QSharedPointer<Equation>;
using Values = QHash<const Expression *, double>;

// Whether a square or square root lies on the way from the top of the tree to v.
bool squareOrRootAbove(const QSharedPointer<Expression> &e, const QSharedPointer<Variable> &v) {
    const auto op = e.dynamicCast<Operator>();
    if (op.isNull() || !containsVariable(e, v))
        return false;
    if (op->type() == OperatorType::SQU || op->type() == OperatorType::SQT)
        return true;
    return squareOrRootAbove(op->left(), v) || squareOrRootAbove(op->right(), v);
}

// Every exponent and root degree is the number 2, and nothing else is a number.
bool numbersAreOnlyTheTwos(const QSharedPointer<Expression> &e, bool degree = false) {
    if (isConstant(e.data()))
        return degree && e.staticCast<Constant>()->value() == 2;
    const auto op = e.dynamicCast<Operator>();
    if (op.isNull())
        return isVariable(e.data()) && !degree;
    const bool power = op->type() == OperatorType::SQU || op->type() == OperatorType::SQT;
    return numbersAreOnlyTheTwos(op->left()) && numbersAreOnlyTheTwos(op->right(), power);
}

bool holds(const EqPtr &equation, const Values &values) {
    const double l = TreeBuilder::evaluate(equation->left(), values);
    const double r = TreeBuilder::evaluate(equation->right(), values);
    return std::isfinite(l) && std::isfinite(r) &&
           std::abs(l - r) <= 1e-9 * std::max({1.0, std::abs(l), std::abs(r)});
}

// One line per step of a task played with correct answers only: the step, then the button of
// the correct candidate and every candidate with its mistake kind.
QStringList transcript(Controller *c, quint32 seed) {
    RandomSource::seed(seed);
    c->startANewTask();
    QStringList lines;
    for (int step = 0; step < 12; ++step) {
        const QList<QSharedPointer<Equation>> &steps = Access::steps(c);
        QString line = QStringLiteral("%1 [%2] %3 |")
                           .arg(seed)
                           .arg(Access::unknown(c)->name(), steps.last()->toString());
        if (Access::solved(c)) {
            lines << line;
            break;
        }
        line += QStringLiteral(" correct %1").arg(Access::correctButton(c));
        const QHash<int, int> &kinds = Access::mistakes(c);
        for (int button = 0; button < kinds.size(); ++button) {
            line += QStringLiteral(" | %1").arg(kinds.value(button));
        }
        lines << line;
        Access::answerCorrectly(c);
        c->displayOneMoreStep();
    }
    return lines;
}

constexpr int kExpertTasks = 3000;
constexpr quint32 kFirstExpertSeed = 100000;

QStringList transcripts(Controller *c) {
    QStringList lines;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        c->setDifficulty(difficulty);
        lines << QStringLiteral("difficulty %1").arg(difficulty);
        for (quint32 seed = 1; seed <= 12; ++seed) {
            lines << transcript(c, seed * 7919u + quint32(difficulty));
        }
    }
    return lines;
}
} // namespace

class TestExpert : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void seededTasksOfTheOtherDifficultiesAreAsBefore();
    void soundSteps_data();
    void soundSteps();
    void expertTasksHaveTheirShape();
    void expertTasksKeepTheirSolutionAtEveryStep();
    void expertGenerationRate();

private:
    std::unique_ptr<ScopedWorkingDir> dir;
    std::unique_ptr<Controller> controller;
};

void TestExpert::init() {
    dir = std::make_unique<ScopedWorkingDir>();
    controller = std::make_unique<Controller>(nullptr);
}

void TestExpert::cleanup() {
    controller.reset();
    dir.reset();
}

// The transcript of seeded play as recorded; PELOMAR_RECORD_TASKS=path writes it anew. At Medium
// and Hard the equations and their correct steps must be those the generator gave before Easy
// changed and the candidates were chosen anew (seeded-steps.txt): not one draw may have been
// added to their path.
void TestExpert::seededTasksOfTheOtherDifficultiesAreAsBefore() {
    const QStringList lines = transcripts(controller.get());
    const QString record = qEnvironmentVariable("PELOMAR_RECORD_TASKS");
    if (!record.isEmpty()) {
        QFile out(record);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n').toUtf8() + '\n');
    }
    QFile file(QFINDTESTDATA("seeded-tasks.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(file.readAll()).trimmed().split('\n');
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i), expected.at(i));
    }

    QFile stepsFile(QFINDTESTDATA("seeded-steps.txt"));
    QVERIFY(stepsFile.open(QIODevice::ReadOnly));
    const QStringList before = QString::fromUtf8(stepsFile.readAll()).trimmed().split('\n');
    QStringList steps;
    const int mediumStart = int(lines.indexOf(QStringLiteral("difficulty 1")));
    QVERIFY(mediumStart > 0);
    for (int i = mediumStart; i < lines.size(); ++i)
        steps << lines.at(i).section(QStringLiteral(" |"), 0, 0);
    QCOMPARE(steps, before);
}

void TestExpert::soundSteps_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<bool>("sound");
    QTest::newRow("a square undone") << "x^2=a+b" << true;
    QTest::newRow("a root undone") << "sqrt(x*a)=b/c" << true;
    QTest::newRow("the variable in a divisor") << "a/x^2=b" << true;
    QTest::newRow("a square of a square root's sum") << "(sqrt(x)*a)^2=b" << true;
    QTest::newRow("the other side a difference") << "x^2=a-b" << false;
    // The sum's summand goes over as a difference, of which the root is taken.
    QTest::newRow("a sum around a square") << "x^2+a=b" << false;
    QTest::newRow("a square of a difference") << "(x-a)^2=b" << false;
    // √x = √b − a: the right side is squared though it may be negative.
    QTest::newRow("a root left with a difference") << "(sqrt(x)+a)^2=b" << false;
    QTest::newRow("a difference under a root elsewhere") << "x*sqrt(a-b)=c" << false;
    QTest::newRow("no square at all") << "x-a=b" << true;
}

// Which tasks the generator may keep: every step right for every positive value of the letters.
void TestExpert::soundSteps() {
    QFETCH(QString, equation);
    QFETCH(bool, sound);
    TreeBuilder::Letters letters;
    QCOMPARE(Positivity::solvesSoundly(letters.equation(equation), letters["x"], 20), sound);
}

// The generator's Expert tasks, from the seeds the next test plays: Hard's letters, a square or
// a square root on the way to the variable, and no number but the twos of the squares and roots.
void TestExpert::expertTasksHaveTheirShape() {
    const TaskGenerator generator;
    for (int task = 0; task < kExpertTasks; ++task) {
        RandomSource::seed(quint32(kFirstExpertSeed + task));
        const Task generated = generator.generate(Difficulty::Expert);
        const EqPtr first = generated.equation;
        const QSharedPointer<Variable> x = generated.unknown;
        const QString where = QString::number(task) + QStringLiteral(": ") + first->toString();
        // Hard's size: six to eight letters, each once, the variable among them.
        QSet<QString> letters;
        int leaves = 0;
        bool variableIsALeaf = false;
        for (const auto *leaf :
             TreeBuilder::leafNodes(first->left()) + TreeBuilder::leafNodes(first->right()))
            if (isVariable(leaf)) {
                letters.insert(static_cast<const Variable *>(leaf)->name());
                ++leaves;
                variableIsALeaf = variableIsALeaf || leaf == x.data();
            }
        QVERIFY2(letters.size() == leaves && leaves >= 6 && leaves <= 8, qPrintable(where));
        QVERIFY2(variableIsALeaf, qPrintable(where));
        QVERIFY2(squareOrRootAbove(first->left(), x) || squareOrRootAbove(first->right(), x),
                 qPrintable(where));
        QVERIFY2(numbersAreOnlyTheTwos(first->left()) && numbersAreOnlyTheTwos(first->right()),
                 qPrintable(where));
    }
}

// Thousands of seeded tasks of every difficulty, played to the end with correct answers. At
// random positive values of the other letters the variable's value is computed from the last
// step; every step of the task must hold with it, and no wrong candidate may hold with it. No
// candidate reads like another of its step or has the variable on another side than the correct
// one, a square or root step offers three buttons at least, and every mistake kind is offered.
void TestExpert::expertTasksKeepTheirSolutionAtEveryStep() {
    constexpr int kTasks = kExpertTasks;
    constexpr int kSamples = 6;
    std::mt19937 random(2027);
    std::uniform_real_distribution<double> logValue(-1.0, 1.5);
    QSet<int> kinds;
    for (int difficulty = 0; difficulty <= int(Difficulty::Expert); ++difficulty) {
        controller->setDifficulty(difficulty);
        int steps = 0;
        int squareOrRootSteps = 0;
        int candidates = 0;
        int lookAlikes = 0;
        int otherSide = 0;
        int keptByWrong = 0;
        int tasksWithoutPositiveSolution = 0;
        for (int task = 0; task < kTasks; ++task) {
            RandomSource::seed(quint32(kFirstExpertSeed + task));
            controller->startANewTask();
            const EqPtr first = Access::steps(controller.get()).first();
            const QSharedPointer<Variable> x = Access::unknown(controller.get());
            const QString where = QString::number(task) + QStringLiteral(": ") + first->toString();

            QList<EqPtr> wrong;
            for (int step = 0; step < 20 && !Access::solved(controller.get()); ++step) {
                const EqPtr current = Access::steps(controller.get()).last();
                const ChoiceModel *choices = controller->choiceModel();
                const QSharedPointer<Expression> side =
                    containsVariable(current->left(), x) ? current->left() : current->right();
                const auto op = side.dynamicCast<Operator>();
                QVERIFY2(op, qPrintable(where));
                // The hint names the operation this step undoes.
                const QSharedPointer<SolveStrategy> hint = controller->currentSolveStrategy();
                QVERIFY2(hint && hint->variable() == x, qPrintable(where));
                SolveStrategy expected;
                expected.setSolveTypeFromOperator(op->type());
                QVERIFY2(hint->solveType() == expected.solveType(), qPrintable(where));

                const EqPtr correct = choices->candidate(Access::correctButton(controller.get()));
                QVERIFY2(correct && correct->mistakeType() == MistakeType::UNDEFINED_MISTAKE,
                         qPrintable(where));
                QSet<QString> texts;
                for (int button = 0; button < choices->candidateCount(); ++button) {
                    const EqPtr candidate = choices->candidate(button);
                    if (button != Access::correctButton(controller.get())) {
                        const auto kind = candidate->mistakeType();
                        QVERIFY2(Mistake::appliesTo(kind, op->type()), qPrintable(where));
                        wrong.append(candidate);
                        kinds.insert(int(kind));
                    }
                    texts.insert(EquationText::display(*candidate));
                    if (containsVariable(candidate->left(), x) !=
                            containsVariable(correct->left(), x) ||
                        containsVariable(candidate->right(), x) !=
                            containsVariable(correct->right(), x))
                        ++otherSide;
                }
                if (op->type() == OperatorType::SQU || op->type() == OperatorType::SQT) {
                    ++squareOrRootSteps;
                    QVERIFY2(choices->candidateCount() >= 3,
                             qPrintable(where + QStringLiteral(" at ") + current->toString()));
                }
                candidates += choices->candidateCount();
                lookAlikes += choices->candidateCount() - texts.size();
                Access::answerCorrectly(controller.get());
                controller->displayOneMoreStep();
                ++steps;
            }
            QVERIFY2(Access::solved(controller.get()), qPrintable(where));

            const QList<EqPtr> &chain = Access::steps(controller.get());
            const EqPtr last = chain.last();
            const QSharedPointer<Expression> solution =
                isSameVariable(last->left().data(), x) ? last->right() : last->left();
            QVector<int> wrongHeld(wrong.size(), 0);
            int valid = 0;
            for (int sample = 0; sample < kSamples; ++sample) {
                Values values;
                for (const auto *leaf :
                     TreeBuilder::leafNodes(first->left()) + TreeBuilder::leafNodes(first->right()))
                    if (isVariable(leaf) && leaf != x.data())
                        values.insert(leaf, std::exp(logValue(random)));
                const double xValue = TreeBuilder::evaluate(solution, values);
                // Letters are positive: values without a positive solution say nothing.
                if (!(std::isfinite(xValue) && xValue > 0))
                    continue;
                values.insert(x.data(), xValue);
                ++valid;
                for (const EqPtr &step : chain)
                    QVERIFY2(holds(step, values),
                             qPrintable(where + QStringLiteral(" at ") + step->toString()));
                for (int i = 0; i < wrong.size(); ++i)
                    wrongHeld[i] += holds(wrong.at(i), values) ? 1 : 0;
            }
            if (valid == 0) {
                ++tasksWithoutPositiveSolution;
                continue;
            }
            for (int i = 0; i < wrong.size(); ++i)
                if (wrongHeld.at(i) == valid) {
                    ++keptByWrong;
                    qWarning("a wrong candidate keeps the solution: %s (task %s)",
                             qPrintable(wrong.at(i)->toString()), qPrintable(where));
                }
        }
        qInfo("difficulty %d: %d tasks, %d steps (%d undo a square or root), %d candidates, %d "
              "that read like another of their step, %d with the variable elsewhere, %d tasks "
              "without a positive solution, %d wrong candidates that keep the solution",
              difficulty, kTasks, steps, squareOrRootSteps, candidates, lookAlikes, otherSide,
              tasksWithoutPositiveSolution, keptByWrong);
        QCOMPARE(keptByWrong, 0);
        QCOMPARE(lookAlikes, 0);
        QCOMPARE(otherSide, 0);
        // Most tasks have positive solutions to check with.
        QVERIFY(tasksWithoutPositiveSolution * 10 < kTasks);
    }
    // Every kind of mistake is offered somewhere.
    for (const MistakeTable::Row &row : MistakeTable::kRows)
        QVERIFY2(kinds.contains(int(row.type)), row.name);
}

// How fast the rejection of unsound shapes leaves the generator: printed, not judged.
void TestExpert::expertGenerationRate() {
    constexpr int kTasks = 2000;
    const TaskGenerator generator;
    RandomSource::seed(4242);
    QElapsedTimer timer;
    timer.start();
    int sound = 0;
    for (int i = 0; i < kTasks; ++i) {
        const Task task = generator.generate(Difficulty::Expert);
        sound += Positivity::solvesSoundly(task.equation, task.unknown, 20) ? 1 : 0;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    qInfo("%d Expert equations in %.3f s: %.0f per second", kTasks, seconds, kTasks / seconds);
    QCOMPARE(sound, kTasks);
}

QTEST_GUILESS_MAIN(TestExpert)
#include "tst_expert.moc"
