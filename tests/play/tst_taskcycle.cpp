// SPDX-License-Identifier: GPL-3.0-or-later
// The task and step cycle without a window: the Controller's slots, and what its models then
// hold for the window to show.
#include "model/Equation.h"
#include "model/MistakeTable.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using Access = ControllerTestAccess;

namespace {
// The pause between a correct answer and its step, and how late it may end on a busy machine;
// a pause of 2 s still fails.
constexpr qint64 kPauseMs = 1300;
// With the pause this allows up to 1300 + 400 = 1700 ms, which leaves 300 ms between the latest
// accepted step and a 2000 ms pause.
constexpr qint64 kPauseLateness = 400;

// The counts are JSON strings, not numbers, in the same form the tests read back with toString().
// A JSON number would come back from toString() as an empty text.
const QByteArray kZeroScores = R"({"triedSteps0":"0","successfulSteps0":"0","triedSteps1":"0",
    "successfulSteps1":"0","triedSteps2":"0","successfulSteps2":"0"})";

// A file that can't be opened or parsed gives an empty object, so a lookup yields an empty text
// and the comparison with an expected count such as "1" fails.
QJsonObject readScoreFile(const ScopedWorkingDir &dir) {
    QFile file(dir.filePath("score.json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

// What the model holds in that row for the role.
QVariant shown(const QAbstractItemModel *model, int row, int role) {
    return model->data(model->index(row, 0), role);
}

QString equationIn(const QAbstractItemModel *model, int row) {
    const auto equation =
        shown(model, row, StepModel::EquationRole).value<QSharedPointer<Equation>>();
    // A row without an equation gives a readable text, so a failed comparison shows which row was
    // empty and no null pointer is followed.
    return equation ? equation->toString() : QStringLiteral("(none)");
}

// The text of every step row, in order.
QStringList rowsOf(const StepModel *steps) {
    QStringList texts;
    for (int row = 0; row < steps->rowCount(); ++row) {
        texts << equationIn(steps, row);
    }
    return texts;
}

// The counterpart of rowsOf() for the Controller's own list. Comparing the two string lists checks
// the number of steps, their order and their text at once.
QStringList textsOf(const QList<QSharedPointer<Equation>> &steps) {
    QStringList texts;
    for (const QSharedPointer<Equation> &step : steps) {
        texts << step->toString();
    }
    return texts;
}

// The mark of each of the four answer buttons.
QVector<ChoiceModel::Mark> marksOf(const ChoiceModel *choices) {
    QVector<ChoiceModel::Mark> marks;
    // The tests compare the result with vectors of exactly 4 marks, so a different kButtons makes
    // those comparisons fail on size alone.
    for (int button = 0; button < ChoiceModel::kButtons; ++button) {
        marks << ChoiceModel::Mark(shown(choices, button, ChoiceModel::MarkRole).toInt());
    }
    return marks;
}

// A fresh Easy task that one correct step solves (a task such as a - b = c solved for b
// takes two).
void startTaskSolvedInOneStep(Controller *c) {
    c->setDifficulty(0);
    for (int attempt = 0; attempt < 100; ++attempt) {
        c->startANewTask();
        // solve() changes the equation it is called on, so the trial runs on a clone and the step
        // on display stays unsolved for the test to answer.
        const QSharedPointer<Equation> next = Access::steps(c).last()->clone();
        next->solve(Access::unknown(c));
        if (next->isSolved(Access::unknown(c))) {
            return;
        }
    }
    QFAIL("no Easy task solved in one step");
}

// A fresh task whose first step has at least one wrong candidate.
void startTaskWithWrongCandidate(Controller *c) {
    // A negative button index means that no wrong candidate is on offer. If the current task
    // already has one, the loop doesn't run and that task is kept. After 100 attempts it ends
    // without a failure of its own, which is why marksFollowTheAnswers checks the index again.
    for (int attempt = 0; attempt < 100 && Access::wrongButton(c) < 0; ++attempt) {
        c->startANewTask();
    }
}
} // namespace

// Drives the Controller through its slots and checks the outcome in the step and choice models,
// the score file and the state that ControllerTestAccess exposes. QtTest runs init() and cleanup()
// around each test function, so no test sees the counters or steps of another. A test gets past
// the pause after a correct answer in one of two ways: it lets the event loop run until the step
// arrives, or it calls displayOneMoreStep() itself.
class TestTaskCycle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void candidatesOfAStep();
    void modelsShowTheTask();
    void stepIsAddedAsARowAndTakesTheHint();
    void marksFollowTheAnswers();
    void correctAnswerWaitsThenAppendsTheStep();
    void wrongThenCorrectCountsTwoTriedOneSuccessful();
    void easyTaskIsSolvedInOneStep();
    void difficultyChangeKeepsTheTaskButCountsUnderTheNewOne();
    void solvedStepIsNotExtendedAgain();
    void everyTaskOfEveryDifficultyCanBeSolved();

private:
    // Declared before the Controller because members are destroyed in reverse order: even without
    // cleanup() the directory would outlive the Controller.
    std::unique_ptr<ScopedWorkingDir> dir;
    std::unique_ptr<Controller> controller;
    // Not owned: it points into controller and is valid only from init() to cleanup().
    Controller *c = nullptr;
};

// The cast gives null because QTEST_GUILESS_MAIN creates a plain QCoreApplication. Under a main
// that creates a QGuiApplication this check fails, before any test could come to depend on a GUI.
void TestTaskCycle::initTestCase() {
    // Only the models reach the window; the Controller needs none.
    QVERIFY(!qobject_cast<QGuiApplication *>(QCoreApplication::instance()));
}

void TestTaskCycle::init() {
    dir = std::make_unique<ScopedWorkingDir>();
    QFile file(dir->filePath("score.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kZeroScores);
    // QFile buffers its writes. Closing here puts the zero counts on disk before the Controller is
    // built, while the destructor would do so only at the end of init().
    file.close();
    controller = std::make_unique<Controller>();
    c = controller.get();
    // The mistake pool seeded the source from the clock; the same tasks every run.
    RandomSource::seed(20261231);
}

// Takes down in the reverse order of init(): the Controller goes first, while its working
// directory is still held.
void TestTaskCycle::cleanup() {
    c = nullptr;
    controller.reset();
    dir.reset();
}

// Thirty tasks with task % 3 give ten for each of the difficulties 0, 1 and 2.
void TestTaskCycle::candidatesOfAStep() {
    for (int task = 0; task < 30; ++task) {
        c->setDifficulty(task % 3);
        c->startANewTask();
        const QHash<int, int> mistakes = Access::mistakes(c);
        const int correct = Access::correctButton(c);
        QVERIFY(mistakes.size() >= 1 && mistakes.size() <= 4);
        QVERIFY(correct >= 0 && correct < mistakes.size());
        for (int i = 0; i < mistakes.size(); ++i) {
            // Together with the size this proves that the buttons are numbered without gaps: with
            // three candidates the keys must be exactly 0, 1 and 2. The correct one carries the
            // mistake number 0, and the others need an entry in the table and a text to explain
            // them.
            QVERIFY(mistakes.contains(i));
            if (i == correct) {
                QCOMPARE(mistakes.value(i), 0);
            } else {
                QVERIFY(MistakeTable::find(static_cast<MistakeType>(mistakes.value(i))));
                QVERIFY(!c->mistakeInfoContent(i).isEmpty());
            }
        }
        QCOMPARE(Access::steps(c).size(), 1);
        QVERIFY(!Access::steps(c).first()->isSolved(Access::unknown(c)));
        QVERIFY(!c->solveStrategyInfoContent().isEmpty());
    }
}

void TestTaskCycle::modelsShowTheTask() {
    const StepModel *steps = c->stepModel();
    const ChoiceModel *choices = c->choiceModel();
    // QML delegates bind to roles by these names, and no compiler checks them, so a renamed role
    // would otherwise go unnoticed until the view runs.
    QCOMPARE(steps->roleNames().value(StepModel::EquationRole), QByteArray("equation"));
    QCOMPARE(choices->roleNames().value(ChoiceModel::MarkRole), QByteArray("mark"));
    for (int task = 0; task < 20; ++task) {
        c->setDifficulty(task % 4);
        c->startANewTask();
        const QSharedPointer<Variable> unknown = Access::unknown(c);
        QCOMPARE(rowsOf(steps), textsOf(Access::steps(c)));
        QCOMPARE(shown(steps, 0, StepModel::VariableRole).value<QSharedPointer<Variable>>(),
                 unknown);
        QCOMPARE(shown(steps, 0, StepModel::HintRole).toBool(), true);

        // Always four buttons; those beyond the candidates offer nothing.
        const QHash<int, int> mistakes = Access::mistakes(c);
        QCOMPARE(choices->rowCount(), 4);
        QCOMPARE(choices->candidateCount(), mistakes.size());
        // The expected answer is worked out independently of the candidates: one solve() on a
        // clone of the last step, leaving the Controller's own step as it is.
        QSharedPointer<Equation> expected = Access::steps(c).last()->clone();
        expected->solve(unknown);
        for (int button = 0; button < 4; ++button) {
            const bool offered = button < mistakes.size();
            QCOMPARE(shown(choices, button, ChoiceModel::OfferedRole).toBool(), offered);
            QCOMPARE(shown(choices, button, ChoiceModel::EquationRole).isValid(), offered);
            // Both the correct button and a button without a candidate show 0 here. With three
            // candidates, button 3 has mistake 0 just like the right answer, so only OfferedRole
            // tells them apart.
            QCOMPARE(shown(choices, button, ChoiceModel::MistakeRole).toInt(),
                     mistakes.value(button, 0));
            QCOMPARE(
                shown(choices, button, ChoiceModel::VariableRole).value<QSharedPointer<Variable>>(),
                unknown);
        }
        QCOMPARE(equationIn(choices, Access::correctButton(c)), expected->toString());
        QCOMPARE(marksOf(choices), QVector<ChoiceModel::Mark>(4, ChoiceModel::Mark::NONE));
    }
}

void TestTaskCycle::stepIsAddedAsARowAndTakesTheHint() {
    c->setDifficulty(2);
    // Looks for a task that one correct step does not solve, so that the second row is an
    // unfinished step that can take over the hint.
    for (int attempt = 0; attempt < 100 && Access::steps(c).size() == 1; ++attempt) {
        c->startANewTask();
        QSharedPointer<Equation> next = Access::steps(c).last()->clone();
        next->solve(Access::unknown(c));
        if (!next->isSolved(Access::unknown(c))) {
            break;
        }
    }
    StepModel *steps = c->stepModel();
    // The spies are set up after the search, because starting a task resets the model and would
    // spoil the counts below.
    QSignalSpy reset(steps, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(steps, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(steps, &QAbstractItemModel::dataChanged);
    const QString first = equationIn(steps, 0);

    Access::answerCorrectly(c);
    // Called directly, so the row arrives without running the event loop and waiting for the
    // pause.
    c->displayOneMoreStep();
    // One row more at the end; the first row keeps its step and only gives up the hint.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 1);
    // The arguments of rowsInserted are parent, first and last: 1 to 1 is a single new row after
    // row 0.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 0);
    // The role list names the hint alone, so a view need not fetch the equation of the first row
    // again.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{StepModel::HintRole});
    QCOMPARE(steps->count(), 2);
    QCOMPARE(equationIn(steps, 0), first);
    QCOMPARE(rowsOf(steps), textsOf(Access::steps(c)));
    QCOMPARE(shown(steps, 0, StepModel::HintRole).toBool(), false);
    QCOMPARE(shown(steps, 1, StepModel::HintRole).toBool(), true);

    // A new task starts the rows afresh.
    c->startANewTask();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(steps->count(), 1);
    QCOMPARE(rowsOf(steps), textsOf(Access::steps(c)));
}

void TestTaskCycle::marksFollowTheAnswers() {
    startTaskWithWrongCandidate(c);
    const ChoiceModel *choices = c->choiceModel();
    const int wrong = Access::wrongButton(c);
    const int correct = Access::correctButton(c);
    QVERIFY(wrong >= 0);
    QSignalSpy changed(choices, &QAbstractItemModel::dataChanged);

    c->buttonClicked(wrong);
    QVector<ChoiceModel::Mark> expected(4, ChoiceModel::Mark::NONE);
    expected[wrong] = ChoiceModel::Mark::WRONG;
    QCOMPARE(marksOf(choices), expected);
    // Only that button changes, and only its mark.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), wrong);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{ChoiceModel::MarkRole});

    c->buttonClicked(correct);
    expected[correct] = ChoiceModel::Mark::CORRECT;
    QCOMPARE(marksOf(choices), expected);

    // The next step comes with its own candidates, all unmarked; a solved task offers none.
    c->displayOneMoreStep();
    QCOMPARE(marksOf(choices), QVector<ChoiceModel::Mark>(4, ChoiceModel::Mark::NONE));
    // Compares two truth values, so it holds in both directions: a solved task must offer nothing,
    // and an unsolved one must offer something.
    QCOMPARE(choices->candidateCount() == 0, Access::solved(c));
}

void TestTaskCycle::correctAnswerWaitsThenAppendsTheStep() {
    c->setDifficulty(2);
    c->startANewTask();
    const QSharedPointer<Equation> first = Access::steps(c).first();
    const QString firstText = first->toString();
    const int correct = Access::correctButton(c);

    QElapsedTimer sinceClick;
    // Started before the click, so the time measured can't come out shorter than the pause.
    // Starting it afterwards would leave out the time spent in buttonClicked() and could make a
    // correct pause look too short.
    sinceClick.start();
    c->buttonClicked(correct);
    QVERIFY(Access::waiting(c));
    QCOMPARE(c->triedSteps(), 1);
    QCOMPARE(c->successfulSteps(), 1);
    // The score is already on disk while the step is still pending; saving doesn't wait for the
    // pause.
    QCOMPARE(readScoreFile(*dir).value("triedSteps2").toString(), QStringLiteral("1"));

    // While the step is pending, neither answers nor a new task get through.
    for (int button = 0; button < 4; ++button) {
        c->buttonClicked(button);
    }
    c->startANewTask();
    QCOMPARE(c->triedSteps(), 1);
    // Compares the pointers, not the texts, so even a new task that happened to read the same
    // would be noticed.
    QCOMPARE(Access::steps(c).first(), first);

    // The step comes when the pause is over, not a moment earlier.
    const qint64 shownAfter = TestTime::msUntil(
        sinceClick, [this] { return Access::steps(c).size() == 2; }, 5000);
    QVERIFY2(TestTime::lasted(shownAfter, kPauseMs, kPauseLateness),
             qPrintable(QStringLiteral("the step came after %1 ms").arg(shownAfter)));
    QVERIFY(!Access::waiting(c));
    // The next step must be made from a copy: solving the displayed equation in place would change
    // the first row as well.
    QCOMPARE(first->toString(), firstText);
    const QSharedPointer<Equation> expected = first->clone();
    expected->solve(Access::unknown(c));
    QCOMPARE(Access::steps(c).last()->toString(), expected->toString());
}

void TestTaskCycle::wrongThenCorrectCountsTwoTriedOneSuccessful() {
    startTaskWithWrongCandidate(c);
    const int wrong = Access::wrongButton(c);
    QVERIFY(wrong >= 0);
    c->buttonClicked(wrong);
    // A wrong answer starts no pause, so the correct one can follow at once and still count.
    QVERIFY(!Access::waiting(c));
    QCOMPARE(c->triedSteps(), 1);
    QCOMPARE(c->successfulSteps(), 0);
    c->buttonClicked(Access::correctButton(c));
    QCOMPARE(c->triedSteps(), 2);
    QCOMPARE(c->successfulSteps(), 1);
    QCOMPARE(readScoreFile(*dir).value("triedSteps0").toString(), QStringLiteral("2"));
    QCOMPARE(readScoreFile(*dir).value("successfulSteps0").toString(), QStringLiteral("1"));
}

void TestTaskCycle::easyTaskIsSolvedInOneStep() {
    startTaskSolvedInOneStep(c);
    QVERIFY(!c->solved());
    QSignalSpy solved(c, &Controller::solvedEquationsChanged);

    // The solved state changes with the click, but the second step is added only after the pause,
    // hence the wait before the steps are counted.
    c->buttonClicked(Access::correctButton(c));
    // The celebration starts with the click.
    QVERIFY(c->solved());
    QTRY_VERIFY_WITH_TIMEOUT(!Access::waiting(c), 5000);
    QCOMPARE(Access::steps(c).size(), 2);
    QVERIFY(Access::steps(c).last()->isSolved(Access::unknown(c)));
    QCOMPARE(c->solvedEquations(), 1);
    QCOMPARE(solved.count(), 1);
    // No answer is left to choose.
    QCOMPARE(c->choiceModel()->candidateCount(), 0);
    for (int button = 0; button < 4; ++button) {
        QVERIFY(!shown(c->choiceModel(), button, ChoiceModel::OfferedRole).toBool());
    }

    c->startANewTask();
    QVERIFY(!c->solved());
    QCOMPARE(Access::steps(c).size(), 1);
}

void TestTaskCycle::difficultyChangeKeepsTheTaskButCountsUnderTheNewOne() {
    startTaskWithWrongCandidate(c);
    const QSharedPointer<Equation> task = Access::steps(c).first();
    c->setDifficulty(1);
    // The same object is still the first step, so changing the difficulty starts no new task. The
    // wrong answer that follows is then saved under index 1, and the count under index 0 stays at
    // 0.
    QCOMPARE(Access::steps(c).first(), task);
    c->buttonClicked(Access::wrongButton(c));
    QCOMPARE(c->triedSteps(), 1);
    const QJsonObject saved = readScoreFile(*dir);
    QCOMPARE(saved.value("triedSteps1").toString(), QStringLiteral("1"));
    QCOMPARE(saved.value("triedSteps0").toString(), QStringLiteral("0"));
}

void TestTaskCycle::solvedStepIsNotExtendedAgain() {
    startTaskSolvedInOneStep(c);
    c->buttonClicked(Access::correctButton(c));
    QTRY_VERIFY_WITH_TIMEOUT(!Access::waiting(c), 5000);
    QCOMPARE(Access::steps(c).size(), 2);

    // ignoreMessage() also works as an expectation: the test fails if the message never comes. A
    // disabled category prints nothing, so its debug output is switched on first. Filter rules
    // hold for the whole process, hence the second call after the step.
    QLoggingCategory::setFilterRules(QStringLiteral("pelomar.task.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, "we shouldn't come along here");
    c->displayOneMoreStep();
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(Access::steps(c).size(), 2);
    QCOMPARE(c->solvedEquations(), 1);
}

void TestTaskCycle::everyTaskOfEveryDifficultyCanBeSolved() {
    // Answer correctly and show the step at once, until the task is solved. The pending
    // timers never fire: no event is processed before the Controller is gone.
    for (int task = 0; task < 60; ++task) {
        c->setDifficulty(task % 3);
        c->startANewTask();
        int answered = 0;
        while (!Access::steps(c).last()->isSolved(Access::unknown(c))) {
            // Bounds the loop: a task that is still unsolved after ten answers fails with its
            // first equation as the message, instead of running forever.
            QVERIFY2(++answered <= 10, qPrintable(Access::steps(c).first()->toString()));
            c->buttonClicked(Access::correctButton(c));
            QVERIFY(Access::waiting(c));
            c->displayOneMoreStep();
            QVERIFY(!Access::waiting(c));
        }
        // The task itself is the first step and each answer adds one: two answers must leave three
        // steps.
        QCOMPARE(Access::steps(c).size(), answered + 1);
    }
    // Twenty tasks from each of three difficulties make 60, so the counter runs on across changes
    // of difficulty and counts each solved task once.
    QCOMPARE(c->solvedEquations(), 60);
}

QTEST_GUILESS_MAIN(TestTaskCycle)
#include "tst_taskcycle.moc"
