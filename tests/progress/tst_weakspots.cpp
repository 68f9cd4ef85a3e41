// SPDX-License-Identifier: GPL-3.0-or-later
// Practice aimed at the learner's weak spots: the choice of the next task and the weighted
// draw of mistake kinds, alone, with the task generator and in play. With the switch off a
// seeded run must offer exactly what it offered before the feature existed: the fixture holds
// such a run.

#include "explain/MistakePool.h"
#include "model/Difficulty.h"
#include "model/MistakeTable.h"
#include "model/RandomSource.h"
#include "model/TaskGenerator.h"
#include "play/Controller.h"
#include "progress/ProgressPage.h"
#include "progress/WeakSpotChooser.h"
#include "progress/WeakSpotPractice.h"
#include "record/AnswerRecord.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QFile>
#include <QMetaEnum>
#include <QtTest>

#include <algorithm>

namespace {
using Access = ControllerTestAccess;
using SolveType = SolveStrategy::SolveType;
using Mastery = HistoryStatistics::OperationMastery;
using ExprPtr = QSharedPointer<Expression>;

// Operands are taken by value and moved into the new node, so nested calls build a tree from the
// inside out: op(ADD, op(MUL, a, b), c) stands for a * b + c. The result is typed as Expression so
// that it can serve as an operand again.
ExprPtr op(OperatorType type, ExprPtr left, ExprPtr right) {
    return QSharedPointer<Operator>::create(type, std::move(left), std::move(right));
}

// Makes a new Variable object at every call, even for a name used before. The tests therefore look
// the unknown up inside the finished equation and pass on the object that sits in the tree, not a
// second letter of the same name.
ExprPtr letter(const char *name) {
    return QSharedPointer<Variable>::create(QString::fromLatin1(name));
}

// "ADD,MUL" -> {ADD, MUL}; "" -> {}.
QVector<SolveType> solveTypes(const QString &names) {
    // The names in the data rows are the enum's own keys, looked up through the meta-object
    // system, so renaming an enumerator means changing the rows as well.
    const QMetaEnum meta = QMetaEnum::fromType<SolveType>();
    QVector<SolveType> types;
    for (const QString &name : names.split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = meta.keyToValue(name.toLatin1().constData(), &ok);
        // A misspelt name in a data row stops a debug build here, before a wrong value can reach
        // the code under test.
        Q_ASSERT(ok);
        types.append(static_cast<SolveType>(value));
    }
    return types;
}

// "SUB:3+7,ADD": a subtraction step on which kinds 3 and 7 make candidates, then an addition.
QVector<WeakSpotPractice::Step> taskSteps(const QString &text) {
    QVector<WeakSpotPractice::Step> steps;
    for (const QString &part : text.split(',', Qt::SkipEmptyParts)) {
        const QStringList typeAndKinds = part.split(':');
        WeakSpotPractice::Step step;
        // The part before the colon must name one operation: first() needs a list that is not
        // empty. Only the first name would be used.
        step.type = solveTypes(typeAndKinds.first()).first();
        // value(1) gives an empty string when there is no colon, where at(1) would be out of
        // range. So "ADD" becomes a step without kinds, while "SUB:3+7" gives kinds 3 and 7.
        for (const QString &kind : typeAndKinds.value(1).split('+', Qt::SkipEmptyParts)) {
            step.mistakes.append(static_cast<MistakeType>(kind.toInt()));
        }
        steps.append(step);
    }
    return steps;
}

// kind, count, kind, count, ...
QVector<HistoryStatistics::MistakeCount> mistakeCounts(const QList<int> &pairs) {
    QVector<HistoryStatistics::MistakeCount> counts;
    // Walks in pairs and stops before an incomplete one: {8, 6, 1, 2} gives kind 8 six times and
    // kind 1 twice, and a lone last number would be ignored.
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        counts.append({static_cast<MistakeType>(pairs.at(i)), pairs.at(i + 1)});
    }
    return counts;
}

// "ADD 3/5 SUB 20/20": steps right at the first try out of steps, per operation.
QVector<Mastery> masteryTable(const QString &text) {
    QVector<Mastery> table;
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList counts = parts.at(i + 1).split('/');
        // The text has the right steps first and the total second, but the struct is filled with
        // the total first. Swapping the two would turn 5/20 into 20 right out of 5.
        const int right = counts.at(0).toInt();
        const int steps = counts.at(1).toInt();
        // Mastered takes at least 10 steps and 85 % of them right: 17/20 and 9/10 pass, 16/20
        // fails on the share, and 4/4 fails on the number of steps.
        table.append(
            {solveTypes(parts.at(i)).first(), steps, right, steps >= 10 && right >= 0.85 * steps});
    }
    return table;
}

// Shared by the transcript and by both runs of the scripted learner. The stored transcript belongs
// to this seed, so another value makes the comparison with the fixture fail.
constexpr quint32 kSeed = 160316;
// With the difficulty taken as task % 3, this gives 15 tasks at each of the levels 0, 1 and 2;
// level 3 does not occur in the transcript. The fixture's length depends on this number.
constexpr int kTranscriptTasks = 45;
// Looked for in the test's own working directory to tell whether a history has been written to
// disk.
const QString kHistoryFile = QStringLiteral("pelomar-history.sqlite");

// One line per step: difficulty, equation, unknown, the kind on each button, the correct one.
// The learner picks the first wrong button (if any), then the correct one.
QStringList seededTranscript(Controller *c) {
    // Seeding has to wait until the Controller exists, because constructing one seeds the source
    // from the clock. Seeded any earlier, the run would not repeat.
    RandomSource::seed(kSeed);
    QStringList lines;
    for (int task = 0; task < kTranscriptTasks; ++task) {
        // Set before the task is started, so that the new task is drawn at this difficulty.
        c->setDifficulty(task % 3);
        c->startANewTask();
        while (!Access::solved(c)) {
            QStringList kinds;
            const QHash<int, int> &mistakes = Access::mistakes(c);
            // Goes by button number instead of iterating the hash, whose order is unspecified and
            // may change between runs. This relies on the keys being 0 to size - 1; a missing key
            // would be written as 0.
            for (int i = 0; i < mistakes.size(); ++i) {
                kinds << QString::number(mistakes.value(i));
            }
            // The line is taken down before any button is clicked, so it shows the step as it was
            // offered. The middle arg call fills three markers in one pass, so text from the
            // equation is not searched for markers again.
            lines << QStringLiteral("%1 %2 for %3: %4 correct %5")
                         .arg(c->difficulty())
                         .arg(Access::steps(c).last()->toString(), Access::unknown(c)->name(),
                              kinds.join(','))
                         .arg(Access::correctButton(c));
            // Negative when the step offers no wrong button; then only the correct one is clicked.
            // When there is one, it must come first, since the correct answer ends the choosing
            // for this step.
            const int wrong = Access::wrongButton(c);
            if (wrong >= 0) {
                c->buttonClicked(wrong);
            }
            c->buttonClicked(Access::correctButton(c));
            // The pause's timer never fires here: no events are processed while the
            // Controller lives.
            c->displayOneMoreStep();
        }
    }
    return lines;
}

// Answers as `masteryTable` describes them, each a step of its own, answered a minute ago; the
// steps not right at the first try fell for `mistake`.
void recordFixtureHistory(HistoryDatabase *history, const QString &text, MistakeType mistake) {
    // Lies inside the recent days and, since callers take their own "now" after recording, also
    // before it. All answers of the fixture share this one time.
    const QDateTime when = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const Mastery &operation : masteryTable(text)) {
        // For "SUB 5/20" steps 0 to 4 are recorded as right and 5 to 19 with the mistake, which
        // makes 15 mistakes. The firstAnswer field keeps its default, under which a record counts
        // as a step of its own.
        for (int step = 0; step < operation.steps; ++step) {
            AnswerRecord answer;
            answer.answeredAt = when;
            answer.equation = QStringLiteral("a = b");
            answer.solveType = operation.type;
            answer.mistake =
                step < operation.rightFirstTime ? MistakeType::UNDEFINED_MISTAKE : mistake;
            // A failed check leaves only this helper; the calling test goes on but is marked as
            // failed.
            QVERIFY(history->record(answer));
        }
    }
}

// Both runs of a comparison stop after exactly this many steps, which is what allows their plain
// counts to be set against each other. The last task may be cut off half-way.
constexpr int kLearnerSteps = 300;

// The counts of one run. Steps are fixed in number but tasks are not, since longer tasks use the
// steps up sooner; that is why the task counts are compared as tasksWithFitting / tasks and not
// directly.
struct LearnerRun {
    int offered = 0;      // steps with the favourite kind among the candidates
    int fittingSteps = 0; // steps whose operation the favourite kind can be committed on
    int tasks = 0;
    int tasksWithFitting = 0;
};

// A learner who picks the favourite mistake whenever it is offered, and else the correct step,
// for kLearnerSteps steps at one difficulty, from an empty history in a folder of its own.
LearnerRun playAsScriptedLearner(bool on, MistakeType favourite, int difficulty) {
    LearnerRun run;
    // Declared before the Controller so that the history is created in this folder, and so that
    // the folder outlives the Controller, being destroyed after it.
    ScopedWorkingDir dir;
    Controller c(nullptr);
    // QVERIFY contains a plain return, which does not compile in a function that returns a value,
    // hence the void lambda. A failure leaves only the lambda, so the calling test has to ask
    // afterwards whether anything failed.
    [&] { QVERIFY(c.historyDatabase()->setWeakSpotPractice(on)); }();
    c.setDifficulty(difficulty);
    // Comes after the Controller, whose construction seeds from the clock. Both runs thus start
    // from the same random numbers and differ by the switch alone.
    RandomSource::seed(kSeed);
    int steps = 0;
    while (steps < kLearnerSteps) {
        c.startANewTask();
        ++run.tasks;
        bool fitting = false;
        // The step limit is tested here too, otherwise a task begun near the end would carry the
        // run past kLearnerSteps.
        while (!Access::solved(&c) && steps < kLearnerSteps) {
            ++steps;
            const QSharedPointer<Equation> current = Access::steps(&c).last();
            const QSharedPointer<Variable> x = Access::unknown(&c);
            // The operator at the top of the side with the unknown is the one the next step
            // undoes. In a * x + b = c for x it is the addition, not the multiplication.
            const auto side =
                containsVariable(current->left(), x) ? current->left() : current->right();
            // Null when that side is not an operator, which the condition below checks before
            // asking for the type.
            const auto top = side.objectCast<Operator>();
            // This looks at the operation only. Some kinds also need a certain shape of equation,
            // so a step counted here need not be able to offer the favourite.
            if (top && Mistake::appliesTo(favourite, top->type())) {
                ++run.fittingSteps;
                fitting = true;
            }
            // Looks from the kind back to the button, the reverse of how the hash is keyed. The -1
            // stands for "not offered"; it cannot be confused with a button, as these count from
            // 0.
            const int button = Access::mistakes(&c).key(int(favourite), -1);
            if (button >= 0) {
                ++run.offered;
                c.buttonClicked(button);
            }
            // Clicked whether or not the mistake was made first, because the task moves on only
            // after the correct answer.
            c.buttonClicked(Access::correctButton(&c));
            c.displayOneMoreStep(); // no events are processed: the pause's timer never fires
        }
        run.tasksWithFitting += fitting ? 1 : 0;
    }
    return run;
}
} // namespace

// Lets MistakeType be a column of a test table and be fetched from it, as the scripted learner's
// test does. The macro has to stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(MistakeType)

class TestWeakSpots : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and its partner runs
    // once for each row. Renaming one without the other leaves the test without its rows.
    void stepsOfATask_data();
    void stepsOfATask();
    void masteryOfAnOperation_data();
    void masteryOfAnOperation();
    void taskChoice_data();
    void taskChoice();
    void mistakeWeights_data();
    void mistakeWeights();
    void weightedDraw_data();
    void weightedDraw();
    void weightedDrawTakesOutOnlyWhatItDraws();
    void chooserReadsTheHistoryAndChoosesByTheSteps();
    void switchedOffDrawsAsBefore_data();
    void switchedOffDrawsAsBefore();
    void weakOperationComesUpMoreOften_data();
    void weakOperationComesUpMoreOften();
    void scriptedLearnerPractisesTheMistake_data();
    void scriptedLearnerPractisesTheMistake();
};

// The expected text lists the steps in solving order, from the outermost operation inwards, each
// with its kinds joined by plus signs.
void TestWeakSpots::stepsOfATask_data() {
    QTest::addColumn<QSharedPointer<Equation>>("equation");
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("steps");
    const auto equation = [](ExprPtr left, ExprPtr right) {
        return QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, left, right);
    };
    using T = OperatorType;
    // Each step with the kinds that make a candidate on it: those of a product or a quotient
    // inside a sum, of the remaining divisor, and of a difference inside a quotient or product.
    QTest::newRow("a + b = c for a")
        << equation(op(T::ADD, letter("a"), letter("b")), letter("c")) << "a"
        << "ADD:1+9+24";
    // The addition is outermost and is undone first, which leaves the product a * b for the second
    // step. Compared with the row above, kind 13 joins the addition because a product now stands
    // inside the sum.
    QTest::newRow("a * b + c = d for a")
        << equation(op(T::ADD, op(T::MUL, letter("a"), letter("b")), letter("c")), letter("d"))
        << "a"
        << "ADD:1+9+13+24,MUL:2+10+21+22";
    // The divisor is multiplied over first, then it stands as a factor.
    QTest::newRow("c = a / (b - d) for b, in the divisor")
        << equation(letter("c"), op(T::DIV, letter("a"), op(T::SUB, letter("b"), letter("d"))))
        << "b"
        << "DIV:4+8+12+20,MUL:2+10+19+21,SUB:3+11";
    // The unknown already stands alone, so there is no step to undo and the joined text is empty.
    QTest::newRow("already solved")
        << equation(letter("a"), op(T::ADD, letter("b"), letter("c"))) << "a"
        << "";
}

void TestWeakSpots::stepsOfATask() {
    QFETCH(QSharedPointer<Equation>, equation);
    QFETCH(QString, unknown);
    QFETCH(QString, steps);
    QSharedPointer<Variable> x;
    // A std::function, because the lambda calls itself and a lambda held in an auto variable
    // cannot be named within its own body. It captures by reference and so must not outlive this
    // test.
    std::function<void(const ExprPtr &)> find = [&](const ExprPtr &e) {
        if (const auto v = e.dynamicCast<Variable>(); v && v->name() == unknown) {
            // Takes the object out of the tree itself. Were the letter to occur twice, the later
            // one found would win; in the rows the unknown occurs once.
            x = v;
        } else if (const auto o = e.dynamicCast<Operator>()) {
            find(o->left());
            find(o->right());
        }
    };
    find(equation->left());
    find(equation->right());
    // Ends the row when its unknown is not in its equation, before a null pointer reaches stepsOf.
    QVERIFY(x);
    // Kept for the last comparison: stepsOf gets the equation itself and not a copy, and working
    // out the steps must not solve it in place.
    const QString before = equation->toString();
    QStringList names;
    // Steps and kinds are joined in the order stepsOf returns them, so the comparison covers the
    // order and not just the contents.
    for (const WeakSpotPractice::Step &step : WeakSpotPractice::stepsOf(equation, x)) {
        QStringList kinds;
        for (const MistakeType kind : step.mistakes) {
            kinds << QString::number(int(kind));
        }
        names << QMetaEnum::fromType<SolveType>().valueToKey(int(step.type)) + QLatin1Char(':') +
                     kinds.join('+');
    }
    QCOMPARE(names.join(','), steps);
    QCOMPARE(equation->toString(), before);
}

// The share is the right steps divided by the number of steps, but by no less than 10: 4/4 gives 4
// / 10 = 0.4, while 17/20 gives 0.85. An operation without steps has share 0, which makes it the
// weakest possible.
void TestWeakSpots::masteryOfAnOperation_data() {
    QTest::addColumn<QString>("history");
    QTest::addColumn<double>("share");
    QTest::newRow("no history") << "" << 0.0;
    QTest::newRow("no steps of it") << "ADD 0/0 SUB 20/20" << 0.0;
    QTest::newRow("few steps: the missing ones are not yet right") << "ADD 4/4" << 0.4;
    QTest::newRow("ten steps") << "ADD 9/10" << 0.9;
    QTest::newRow("a full window") << "ADD 17/20" << 0.85;
    QTest::newRow("none right") << "ADD 0/20" << 0.0;
}

void TestWeakSpots::masteryOfAnOperation() {
    QFETCH(QString, history);
    QFETCH(double, share);
    // QCOMPARE allows doubles a small relative difference, which suits shares such as 0.85.
    // Against 0.0 that allowance vanishes, so the empty cases must give exactly zero.
    QCOMPARE(WeakSpotPractice::masteryOf(SolveType::ADD, masteryTable(history)), share);
}

// The rows go through the criteria in their order of rank: the weakest operation, how many steps
// undo it, the weight of recent mistakes offered again, the fewest other steps, and last a random
// draw among equals.
void TestWeakSpots::taskChoice_data() {
    QTest::addColumn<QString>("history");
    QTest::addColumn<QList<int>>("recent"); // mistake kind, count, kind, count, ...
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QList<int>>("chosen"); // every task that may be chosen
    const QString mastered = "ADD 20/20 SUB 20/20 MUL 20/20 DIV 20/20";
    const QString subWeak = "ADD 20/20 SUB 5/20 MUL 20/20 DIV 20/20";
    const QString divWeak = "ADD 20/20 SUB 20/20 MUL 20/20 DIV 5/20";
    QTest::newRow("the one task that undoes the weak operation")
        << subWeak << QList<int>{} << QStringList{"ADD", "MUL,DIV", "ADD,SUB", "DIV"}
        << QList<int>{2};
    // Task 1 has two subtraction steps against one in the others. It wins although it is the
    // longest, since the number of other steps is looked at only later.
    QTest::newRow("more steps of the weakest operation win")
        << subWeak << QList<int>{} << QStringList{"SUB,ADD", "SUB,MUL,SUB", "SUB"} << QList<int>{1};
    // Subtraction stands at 5/20 = 0.25 and addition at 0.6. One step of the weaker operation
    // beats three of the other, so weak steps are not simply added up.
    QTest::newRow("the weakest operation counts before the number of weak steps")
        << "ADD 12/20 SUB 5/20 MUL 20/20 DIV 20/20" << QList<int>{}
        << QStringList{"ADD,ADD,ADD", "MUL,SUB"} << QList<int>{1};
    // Division is missing from the history and counts as 0, below the 0.15 of addition, so the
    // task with a division step is chosen.
    QTest::newRow("an operation never practised is the weakest")
        << "ADD 3/20 SUB 5/20 MUL 20/20" << QList<int>{} << QStringList{"ADD", "DIV,MUL", "SUB"}
        << QList<int>{1};
    // The first three tasks tie with one division step each. The counts 6 and 2 give kind 8 the
    // weight 325 and kind 1 the weight 175, so the task offering kind 8 goes ahead of the one
    // offering kind 1.
    QTest::newRow("then the steps that offer a recent mistake again")
        << divWeak << QList<int>{8, 6, 1, 2}
        << QStringList{"DIV:4+12", "DIV:4+8+12,MUL:2+10", "DIV:4+12,ADD:1+9", "ADD:1+9"}
        << QList<int>{1};
    // Kind 8 has one of the four mistakes and weighs 175, kind 20 has three and weighs 325. Task 1
    // wins through kind 20.
    QTest::newRow("the kind fallen for more often counts more")
        << divWeak << QList<int>{8, 1, 20, 3}
        << QStringList{"DIV:4+8+12,MUL:2+10", "DIV:4+12+20", "DIV:4+12"} << QList<int>{1};
    // Kind 1 has the largest weight there is, 400, and both addition tasks offer it; the
    // subtraction task still comes first.
    QTest::newRow("a recent mistake counts only after the operations")
        << subWeak << QList<int>{1, 9} << QStringList{"ADD:1+9", "SUB:3+11", "MUL:2,ADD:1"}
        << QList<int>{1};
    QTest::newRow("then the fewest other steps")
        << subWeak << QList<int>{} << QStringList{"SUB,ADD", "SUB", "MUL,SUB,DIV"} << QList<int>{1};
    // Subtraction and multiplication are equally weak at 0.25. Four tasks have one step of either
    // and one other step, so nothing separates them; task 1 has no weak step and is never drawn.
    QTest::newRow("ties are drawn among the equal ones")
        << "ADD 20/20 SUB 5/20 MUL 5/20 DIV 20/20" << QList<int>{}
        << QStringList{"SUB,ADD", "ADD", "MUL,DIV", "DIV,SUB", "MUL,ADD"} << QList<int>{0, 2, 3, 4};
    // Without a history each operation has share 0 and each step is a weakest one, so the two
    // tasks of two steps tie ahead of those with one.
    QTest::newRow("no history: the tasks with most steps, each unpractised")
        << "" << QList<int>{} << QStringList{"ADD", "SUB,MUL", "DIV", "MUL,ADD"}
        << QList<int>{1, 3};
    // Addition at 0.95 is the lowest share, so its task is taken even though it is longer than the
    // others.
    QTest::newRow("everything mastered: still the least sure step")
        << "ADD 19/20 SUB 20/20 MUL 20/20 DIV 20/20" << QList<int>{}
        << QStringList{"SUB", "DIV,ADD", "MUL"} << QList<int>{1};
    QTest::newRow("one task") << mastered << QList<int>{3, 1} << QStringList{"DIV"}
                              << QList<int>{0};
    // With nothing to choose from the result is -1, which a caller must not use as an index.
    QTest::newRow("no task") << mastered << QList<int>{} << QStringList{} << QList<int>{-1};
}

void TestWeakSpots::taskChoice() {
    QFETCH(QString, history);
    QFETCH(QList<int>, recent);
    QFETCH(QStringList, tasks);
    QFETCH(QList<int>, chosen);
    QVector<QVector<WeakSpotPractice::Step>> steps;
    for (const QString &task : tasks) {
        steps.append(taskSteps(task));
    }
    const QVector<Mastery> mastery = masteryTable(history);
    const QVector<int> weights = WeakSpotPractice::mistakeWeights(mistakeCounts(recent));

    QSet<int> seen;
    // Sixty fixed seeds are enough for each of up to four tied tasks to turn up, and being fixed
    // they give the same result at every run.
    for (quint32 seed = 1; seed <= 60; ++seed) {
        RandomSource::seed(seed);
        const int choice = WeakSpotPractice::chooseTask(steps, mastery, weights);
        QVERIFY2(chosen.contains(choice), qPrintable(QString::number(choice)));
        seen.insert(choice);
        // A choice without a tie takes nothing from the random source.
        const int next = RandomSource::next();
        // The number drawn right after the choice is compared with the first one of the same seed.
        // They agree only if the choice took nothing; after a tie they must differ, because the
        // draw has moved the source on.
        RandomSource::seed(seed);
        if (chosen.size() == 1) {
            QCOMPARE(next, RandomSource::next());
        } else {
            QVERIFY(next != RandomSource::next());
        }
    }
    // Each choice was already checked to be a permitted one, so equal sizes mean that every
    // permitted task was really chosen at least once.
    QCOMPARE(seen.size(), chosen.size());
}

// A kind weighs 100 plus 300 times its part of the recent mistakes. With 30 and 10 out of 40 that
// is 100 + 225 = 325 and 100 + 75 = 175; a kind with all of them reaches 400.
void TestWeakSpots::mistakeWeights_data() {
    QTest::addColumn<QList<int>>("recent");   // kind, count, kind, count, ...
    QTest::addColumn<QList<int>>("expected"); // kind, weight, ...; every other kind weighs 100
    QTest::newRow("no recent mistakes") << QList<int>{} << QList<int>{};
    // The counts add up to zero here, so a share of the total cannot be formed; the weights must
    // stay at 100.
    QTest::newRow("only zero counts") << QList<int>{4, 0} << QList<int>{};
    QTest::newRow("one kind, every time") << QList<int>{4, 17} << QList<int>{4, 400};
    QTest::newRow("three to one") << QList<int>{12, 30, 1, 10} << QList<int>{12, 325, 1, 175};
    QTest::newRow("three alike") << QList<int>{2, 5, 9, 5, 20, 5}
                                 << QList<int>{2, 200, 9, 200, 20, 200};
}

void TestWeakSpots::mistakeWeights() {
    QFETCH(QList<int>, recent);
    QFETCH(QList<int>, expected);
    const QVector<int> weights = WeakSpotPractice::mistakeWeights(mistakeCounts(recent));
    // The table is indexed by the kind's own value, hence one entry more than the largest. Entry 0
    // belongs to no mistake and is not compared.
    QCOMPARE(weights.size(), MistakeTable::kLargestValue + 1);
    for (int kind = 1; kind <= MistakeTable::kLargestValue; ++kind) {
        const int position = expected.indexOf(kind);
        // The list mixes kinds and weights, so a hit counts only at an even position, where the
        // kinds are; a weight that happens to equal a kind is passed over.
        const int weight = position >= 0 && position % 2 == 0 ? expected.at(position + 1) : 100;
        QCOMPARE(weights.at(kind), weight);
    }
}

void TestWeakSpots::weightedDraw_data() {
    QTest::addColumn<int>("operatorType");
    QTest::addColumn<QList<int>>("weights"); // kind, weight, ...; every other kind weighs 100
    QTest::addColumn<QList<int>>("kinds");   // the kinds that fit, and their expected shares
    QTest::addColumn<QList<double>>("shares");
    // Seven kinds fit a division: 400 + 6 * 100 = 1000, so shares of 0.4 and 0.1. Kind 2 is
    // weighted as well but does not fit, and must neither be drawn nor change the shares.
    QTest::newRow("division, its plain inverse four times")
        << int(OperatorType::DIV) << QList<int>{4, 400, 2, 400}
        << QList<int>{4, 8, 12, 18, 20, 23, 31} << QList<double>{0.4, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
    QTest::newRow("addition, alike")
        << int(OperatorType::ADD) << QList<int>{} << QList<int>{1, 9, 13, 15, 24}
        << QList<double>{0.2, 0.2, 0.2, 0.2, 0.2};
    // The weights add up to 100 + 325 + 100 + 175 + 100 = 800, which gives 325 / 800 = 0.40625,
    // 175 / 800 = 0.21875 and 0.125 for the rest.
    QTest::newRow("addition, two favoured")
        << int(OperatorType::ADD) << QList<int>{9, 325, 15, 175} << QList<int>{1, 9, 13, 15, 24}
        << QList<double>{0.125, 0.40625, 0.125, 0.21875, 0.125};
    QTest::newRow("square root, its inverse favoured")
        << int(OperatorType::SQT) << QList<int>{6, 400} << QList<int>{6, 26, 28, 30, 32}
        << QList<double>{0.5, 0.125, 0.125, 0.125, 0.125};
}

void TestWeakSpots::weightedDraw() {
    QFETCH(int, operatorType);
    QFETCH(QList<int>, weights);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<double>, shares);
    QVector<int> table(MistakeTable::kLargestValue + 1, 100);
    for (int i = 0; i + 1 < weights.size(); i += 2) {
        table[weights.at(i)] = weights.at(i + 1);
    }
    MistakePool pool;
    RandomSource::seed(99);
    constexpr int kDraws = 8000;
    QHash<int, int> drawn;
    for (int n = 0; n < kDraws; ++n) {
        // A draw takes an entry out of the pool. Refilling before each one keeps the expected
        // shares the same for all draws.
        pool.fill();
        ++drawn[int(pool.drawWeighted(static_cast<OperatorType>(operatorType), table))];
    }
    for (int i = 0; i < kinds.size(); ++i) {
        const double share = double(drawn.value(kinds.at(i))) / kDraws;
        // At 8000 draws the standard deviation of a share is below 0.006, so 0.02 leaves room for
        // chance and still tells 0.1 from 0.125 or 0.4 apart.
        QVERIFY2(qAbs(share - shares.at(i)) < 0.02,
                 qPrintable(QStringLiteral("kind %1: %2").arg(kinds.at(i)).arg(share)));
        // Kinds that have been checked are taken out, so whatever is left at the end was drawn
        // without fitting the operator.
        drawn.remove(kinds.at(i));
    }
    QVERIFY2(drawn.isEmpty(), qPrintable(QString::number(drawn.keys().first())));
}

void TestWeakSpots::weightedDrawTakesOutOnlyWhatItDraws() {
    MistakePool pool;
    pool.fill();
    const QVector<int> weights = WeakSpotPractice::mistakeWeights({{MistakeType::DIV_INVERSE, 3}});
    QSet<int> drawn;
    // Counted from the table, so the test follows when a division kind is added or removed.
    const int divisionKinds = int(std::count_if(
        std::begin(MistakeTable::kRows), std::end(MistakeTable::kRows),
        [](const MistakeTable::Row &row) { return row.appliesTo == OperatorType::DIV; }));
    for (int n = 0; n < divisionKinds; ++n) {
        const MistakeType kind = pool.drawWeighted(OperatorType::DIV, weights);
        QVERIFY(Mistake::appliesTo(kind, OperatorType::DIV));
        QVERIFY(!drawn.contains(int(kind)));
        drawn.insert(int(kind));
        // The pool holds ten entries of each kind. After n rounds n kinds are gone entirely and
        // this draw has taken one entry more; in the second round, n = 1, that is 10 * kCount -
        // 11.
        QCOMPARE(pool.entries().size(), 10 * MistakeTable::kCount - 10 * n - 1);
        // Removes the remaining nine entries of the drawn kind, so that the next round must bring
        // a different one.
        pool.removeType(kind);
    }
    // Every division kind is used up: nothing fits, and the random source is left alone.
    RandomSource::seed(7);
    const int next = RandomSource::next();
    // Seeded again so that the source stands before the value just noted; a draw by either call
    // below would show as another value at the end.
    RandomSource::seed(7);
    QCOMPARE(pool.drawWeighted(OperatorType::DIV, weights), MistakeType::UNDEFINED_MISTAKE);
    // No kind fits an undefined operator, even though the pool still holds the kinds of the other
    // operations.
    QCOMPARE(pool.drawWeighted(OperatorType::UNDEFINED, weights), MistakeType::UNDEFINED_MISTAKE);
    QCOMPARE(pool.entries().size(), 10 * (MistakeTable::kCount - divisionKinds));
    QCOMPARE(RandomSource::next(), next);
}

// The chooser takes its figures from the history, the recent mistakes of the last 30 days only,
// and picks by the steps of each task as chooseTask does.
void TestWeakSpots::chooserReadsTheHistoryAndChoosesByTheSteps() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase answers(folder);
    recordFixtureHistory(&answers, "ADD 20/20 SUB 5/20 MUL 20/20 DIV 20/20",
                         MistakeType::SUB_INVERSE);
    // Older than the recent days: its kind gains no weight.
    AnswerRecord old;
    // Forty days back is outside the 30 days that count as recent, but the answer is still in the
    // history.
    old.answeredAt = QDateTime::currentDateTimeUtc().addDays(-40);
    old.equation = QStringLiteral("a = b");
    old.solveType = SolveType::DIV;
    old.mistake = MistakeType::DIV_INVERSE;
    QVERIFY(answers.record(old));

    const WeakSpotChooser chooser(answers.database(), QDateTime::currentDateTimeUtc());
    QCOMPARE(chooser.candidateCount(), WeakSpotPractice::kCandidateTasks);
    const QVector<int> weights = chooser.mistakeWeights();
    QCOMPARE(weights.size(), MistakeTable::kLargestValue + 1);
    // All 15 recent mistakes are of this kind, so it gets the full 100 + 300. Had the old answer
    // counted, this would be lower and the division kind above 100.
    QCOMPARE(weights.at(int(MistakeType::SUB_INVERSE)), 400);
    QCOMPARE(weights.at(int(MistakeType::DIV_INVERSE)), 100);

    const auto task = [](ExprPtr left, ExprPtr right, const char *unknown) {
        Task made;
        made.equation =
            QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, left, right);
        // The unknown is searched for on the left and, failing that, on the right, so the task
        // refers to the very object in its equation.
        made.unknown = findVariable(left, QString::fromLatin1(unknown));
        if (made.unknown.isNull()) {
            made.unknown = findVariable(right, QString::fromLatin1(unknown));
        }
        return made;
    };
    using T = OperatorType;
    const QVector<Task> tasks = {
        task(op(T::ADD, letter("a"), letter("b")), letter("c"), "a"),
        task(op(T::ADD, op(T::MUL, letter("a"), letter("b")), letter("c")), letter("d"), "a"),
        // The one that undoes a subtraction, the weak operation.
        task(letter("c"), op(T::DIV, letter("a"), op(T::SUB, letter("b"), letter("d"))), "b"),
        task(op(T::MUL, letter("a"), letter("b")), letter("c"), "b"),
    };
    RandomSource::seed(11);
    const int next = RandomSource::next();
    RandomSource::seed(11);
    // Task 2 needs three steps, a division, a multiplication and a subtraction, more than the
    // others. It is chosen because it alone has the weak operation.
    QCOMPARE(chooser.choose(tasks), 2);
    // No tie, so no draw.
    QCOMPARE(RandomSource::next(), next);
    // With addition the weak operation, the two tasks of one addition step tie, ahead of the one
    // that needs a step more; one of the two is drawn.
    const WeakSpotChooser additionWeak(masteryTable("ADD 5/20 SUB 20/20 MUL 20/20 DIV 20/20"),
                                       WeakSpotPractice::mistakeWeights({}));
    // Appended at index 4. Together with index 0 it forms the tie, as both need one addition step
    // and nothing else.
    const QVector<Task> withATie =
        tasks + QVector<Task>{task(letter("c"), op(T::ADD, letter("a"), letter("b")), "b")};
    QSet<int> chosen;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        RandomSource::seed(seed);
        chosen.insert(additionWeak.choose(withATie));
    }
    QCOMPARE(chosen, (QSet<int>{0, 4}));
}

void TestWeakSpots::switchedOffDrawsAsBefore_data() {
    QTest::addColumn<bool>("withHistory");
    QTest::newRow("no history file") << false;
    QTest::newRow("a history with the switch off") << true;
}

void TestWeakSpots::switchedOffDrawsAsBefore() {
    QFETCH(bool, withHistory);
    ScopedWorkingDir dir;
    // The earlier Controller lives only in this block, so it is gone before the one under test
    // opens the same history. Turning the switch on and off again checks that a stored "off" acts
    // like one that was never set.
    if (withHistory) {
        Controller earlier(nullptr);
        recordFixtureHistory(earlier.historyDatabase(), "ADD 20/20 SUB 2/20 MUL 20/20 DIV 20/20",
                             MistakeType::SUB_INVERSE);
        QVERIFY(earlier.historyDatabase()->setWeakSpotPractice(true));
        QVERIFY(earlier.historyDatabase()->setWeakSpotPractice(false));
    }
    Controller controller(nullptr);
    // Constructing a Controller must not create the history file by itself; it exists at this
    // point only if the block above wrote it.
    QCOMPARE(QFile::exists(dir.filePath(kHistoryFile)), withHistory);
    QVERIFY(!controller.historyDatabase()->weakSpotPractice());

    const QStringList lines = seededTranscript(&controller);
    // Only ever for a change that is meant to alter seeded play.
    if (qEnvironmentVariableIsSet("PELOMAR_WRITE_TRANSCRIPT")) {
        // The variable holds the path to write to. The comparison with the stored fixture still
        // follows, so writing a new transcript does not make a differing run pass.
        QFile out(qEnvironmentVariable("PELOMAR_WRITE_TRANSCRIPT"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n').toUtf8() + '\n');
    }
    QFile fixture(QFINDTESTDATA("weakspots-off.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // Trimming drops the newline at the end of the file, which would otherwise add an empty last
    // entry and upset the count.
    const QStringList expected = QString::fromUtf8(fixture.readAll()).trimmed().split('\n');
    // The first step that differs says most.
    for (int i = 0; i < std::min(lines.size(), expected.size()); ++i) {
        QCOMPARE(lines.at(i), expected.at(i));
    }
    // The loop stops at the shorter list, so a transcript that is merely cut short or longer is
    // noticed only here.
    QCOMPARE(lines.size(), expected.size());
    // The answers were recorded all the same.
    QVERIFY(QFile::exists(dir.filePath(kHistoryFile)));
}

void TestWeakSpots::weakOperationComesUpMoreOften_data() {
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("weak");
    QTest::newRow("Easy, subtraction weak") << 0 << "ADD 20/20 SUB 4/20 MUL 20/20 DIV 18/20"
                                            << "SUB";
    QTest::newRow("Medium, multiplication weak") << 1 << "ADD 20/20 SUB 20/20 MUL 10/20 DIV 19/20"
                                                 << "MUL";
    // Division is left out of the history altogether, so its share is 0 and it ranks below
    // multiplication at 0.85.
    QTest::newRow("Hard, division never practised") << 2 << "ADD 20/20 SUB 20/20 MUL 17/20"
                                                    << "DIV";
    QTest::newRow("Expert, square roots weak")
        << 3 << "ADD 20/20 SUB 20/20 MUL 20/20 DIV 20/20 SQU 18/20 SQT 6/20"
        << "SQT";
}

// The generator with the chooser of a fixture history, against the generator alone, from the
// same seed.
void TestWeakSpots::weakOperationComesUpMoreOften() {
    QFETCH(int, difficulty);
    QFETCH(QString, history);
    QFETCH(QString, weak);
    const SolveType weakType = solveTypes(weak).first();
    constexpr int kTasks = 60;
    const TaskGenerator generator;
    // Indexed by the switch: 0 holds the tasks drawn with it off, 1 those drawn with it on.
    int withWeakStep[2] = {0, 0};
    for (const bool on : {false, true}) {
        ScopedWorkingDir dir;
        ScoreFolder folder;
        HistoryDatabase answers(folder);
        // The wrong steps of the fixture all carry an addition mistake, whatever their operation.
        // The recent weight thus does not point to the weak operation, which must come up through
        // its low share.
        recordFixtureHistory(&answers, history, MistakeType::ADD_INVERSE);
        // Switched as the Progress page switches it; play asks the history.
        ProgressPage progress(&answers);
        progress.setWeakSpotPractice(on);
        QCOMPARE(answers.weakSpotPractice(), on);
        const WeakSpotChooser chooser(answers.database(), QDateTime::currentDateTimeUtc());
        // Seeded again in each round, once the objects are built, so both rounds begin with the
        // same random numbers.
        RandomSource::seed(4242);
        for (int task = 0; task < kTasks; ++task) {
            const auto level = static_cast<Difficulty>(difficulty);
            const Task next = answers.weakSpotPractice() ? generator.generate(level, chooser)
                                                         : generator.generate(level);
            const QVector<WeakSpotPractice::Step> steps =
                WeakSpotPractice::stepsOf(next.equation, next.unknown);
            QVERIFY(!steps.isEmpty());
            const bool hasWeakStep =
                std::any_of(steps.cbegin(), steps.cend(),
                            [weakType](const auto &step) { return step.type == weakType; });
            // Adds one per task however many weak steps it has, so the figure can be compared with
            // kTasks.
            withWeakStep[on] += hasWeakStep ? 1 : 0;
        }
    }
    qInfo().noquote() << QStringLiteral("%1: tasks with a %2 step of %3, off %4, on %5")
                             .arg(QTest::currentDataTag(), weak)
                             .arg(kTasks)
                             .arg(withWeakStep[0])
                             .arg(withWeakStep[1]);
    QVERIFY(withWeakStep[1] >= 0.9 * kTasks);
    // At most 60 tasks can have a weak step, so this can hold only if the generator alone gives 40
    // or fewer; both conditions matter.
    QVERIFY(withWeakStep[1] >= 1.5 * withWeakStep[0]);
}

void TestWeakSpots::scriptedLearnerPractisesTheMistake_data() {
    QTest::addColumn<MistakeType>("favourite");
    QTest::addColumn<int>("difficulty");
    QTest::newRow("dividing instead of multiplying, Medium") << MistakeType::DIV_INVERSE << 1;
    // Kinds that only some equations allow need tasks of the right shape as well.
    QTest::newRow("the remaining divisor, Hard") << MistakeType::DIV_INVERSE_THE_REMAINING << 2;
    QTest::newRow("squaring to undo a square, Expert") << MistakeType::SQU_INVERSE << 3;
}

// Both runs begin with an empty history that the learner's own answers fill, so with the switch on
// the practice has to find the favourite mistake during play.
void TestWeakSpots::scriptedLearnerPractisesTheMistake() {
    QFETCH(MistakeType, favourite);
    QFETCH(int, difficulty);
    const LearnerRun off = playAsScriptedLearner(false, favourite, difficulty);
    const LearnerRun on = playAsScriptedLearner(true, favourite, difficulty);
    // A failed check inside the helper does not end this test by itself, so it is asked for before
    // the counts are used.
    QVERIFY(!QTest::currentTestFailed());
    qInfo().noquote() << QStringLiteral("%1 steps, %2 offered: off %3 times (%4 steps of its "
                                        "operation, in %5 of %6 tasks), on %7 times (%8 steps, in "
                                        "%9 of %10 tasks)")
                             .arg(kLearnerSteps)
                             .arg(QMetaEnum::fromType<MistakeType>().valueToKey(int(favourite)))
                             .arg(off.offered)
                             .arg(off.fittingSteps)
                             .arg(off.tasksWithFitting)
                             .arg(off.tasks)
                             .arg(on.offered)
                             .arg(on.fittingSteps)
                             .arg(on.tasksWithFitting)
                             .arg(on.tasks);
    // Without this, two runs that never offered the mistake would satisfy the next check as 0 >= 2
    // * 0.
    QVERIFY(off.offered > 0);
    QVERIFY2(on.offered >= 2 * off.offered, "the mistake is not practised twice as often");
    // The operation it is committed on, now the weakest, comes up in more of the tasks.
    QVERIFY(double(on.tasksWithFitting) / on.tasks > double(off.tasksWithFitting) / off.tasks);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestWeakSpots)
#include "tst_weakspots.moc"
