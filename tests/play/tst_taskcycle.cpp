// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using Access = ControllerTestAccess;

namespace {
// The pause between a correct answer and its step, and how late it may end on a busy machine;
// a pause of 2 s still fails.
constexpr qint64 kPauseMs = 1300;
constexpr qint64 kPauseLateness = 400;

const QByteArray kZeroScores = R"({"triedSteps0":"0","successfulSteps0":"0","triedSteps1":"0",
    "successfulSteps1":"0","triedSteps2":"0","successfulSteps2":"0"})";

QJsonObject readScoreFile(const ScopedWorkingDir &dir) {
    QFile file(dir.filePath("score.json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

bool solvedVisible(Session &session) {
    QQuickItem *solved = TestUi::findItem(session.window(), QStringLiteral("solvedRepeater"));
    return solved && solved->property("contentVisible").toBool();
}

// A fresh Easy task that one correct step solves (a task such as a - b = c solved for b
// takes two).
void startTaskSolvedInOneStep(Controller *c) {
    c->setDifficulty(0);
    for (int attempt = 0; attempt < 100; ++attempt) {
        c->startANewTask();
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
    for (int attempt = 0; attempt < 100 && Access::wrongButton(c) < 0; ++attempt) {
        c->startANewTask();
    }
}
} // namespace

class TestTaskCycle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void candidatesOfAStep();
    void correctAnswerWaitsThenAppendsTheStep();
    void wrongThenCorrectCountsTwoTriedOneSuccessful();
    void easyTaskIsSolvedInOneStep();
    void difficultyChangeKeepsTheTaskButCountsUnderTheNewOne();
    void solvedStepIsNotExtendedAgain();
    void everyTaskOfEveryDifficultyCanBeSolved();

private:
    std::unique_ptr<ScopedWorkingDir> dir;
    std::unique_ptr<Session> session;
    Controller *c = nullptr;
};

void TestTaskCycle::initTestCase() {
    QmlWarningGuard::install();
}

void TestTaskCycle::init() {
    dir = std::make_unique<ScopedWorkingDir>();
    QFile file(dir->filePath("score.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kZeroScores);
    file.close();
    QmlWarningGuard::clear();
    session = std::make_unique<Session>();
    c = session->controller();
    QVERIFY(c);
    // The mistake pool seeded the source from the clock; the same tasks every run.
    RandomSource::seed(20261231);
    QVERIFY(QTest::qWaitForWindowExposed(session->window(), 30000));
}

void TestTaskCycle::cleanup() {
    const QStringList warnings = QmlWarningGuard::warnings();
    session.reset();
    dir.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestTaskCycle::candidatesOfAStep() {
    for (int task = 0; task < 30; ++task) {
        c->setDifficulty(task % 3);
        c->startANewTask();
        const QHash<int, int> mistakes = Access::mistakes(c);
        const int correct = Access::correctButton(c);
        QVERIFY(mistakes.size() >= 1 && mistakes.size() <= 4);
        QVERIFY(correct >= 0 && correct < mistakes.size());
        for (int i = 0; i < mistakes.size(); ++i) {
            QVERIFY(mistakes.contains(i));
            if (i == correct) {
                QCOMPARE(mistakes.value(i), 0);
            } else {
                QVERIFY(mistakes.value(i) >= 1 && mistakes.value(i) <= 20);
                QVERIFY(!c->mistakeInfoContent(i).isEmpty());
            }
        }
        QCOMPARE(Access::steps(c).size(), 1);
        QVERIFY(!Access::steps(c).first()->isSolved(Access::unknown(c)));
        QVERIFY(!c->solveStrategyInfoContent().isEmpty());
    }
}

void TestTaskCycle::correctAnswerWaitsThenAppendsTheStep() {
    c->setDifficulty(2);
    c->startANewTask();
    const QSharedPointer<Equation> first = Access::steps(c).first();
    const QString firstText = first->toString();
    const int correct = Access::correctButton(c);

    QElapsedTimer sinceClick;
    sinceClick.start();
    c->buttonClicked(correct);
    QVERIFY(Access::waiting(c));
    QCOMPARE(c->triedSteps(), 1);
    QCOMPARE(c->successfulSteps(), 1);
    QCOMPARE(readScoreFile(*dir).value("triedSteps2").toString(), QStringLiteral("1"));

    // While the step is pending, neither answers nor a new task get through.
    for (int button = 0; button < 4; ++button) {
        c->buttonClicked(button);
    }
    c->startANewTask();
    QCOMPARE(c->triedSteps(), 1);
    QCOMPARE(Access::steps(c).first(), first);

    // The step comes when the pause is over, not a moment earlier.
    const qint64 shownAfter = TestTime::msUntil(
        sinceClick, [this] { return Access::steps(c).size() == 2; }, 5000);
    QVERIFY2(TestTime::lasted(shownAfter, kPauseMs, kPauseLateness),
             qPrintable(QStringLiteral("the step came after %1 ms").arg(shownAfter)));
    QVERIFY(!Access::waiting(c));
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
    QVERIFY(!solvedVisible(*session));
    QSignalSpy solved(c, &Controller::solvedEquationsChanged);

    c->buttonClicked(Access::correctButton(c));
    // The celebration starts with the click.
    QVERIFY(solvedVisible(*session));
    QTRY_VERIFY_WITH_TIMEOUT(!Access::waiting(c), 5000);
    QCOMPARE(Access::steps(c).size(), 2);
    QVERIFY(Access::steps(c).last()->isSolved(Access::unknown(c)));
    QCOMPARE(c->solvedEquations(), 1);
    QCOMPARE(solved.count(), 1);

    c->startANewTask();
    QVERIFY(!solvedVisible(*session));
    QCOMPARE(Access::steps(c).size(), 1);
}

void TestTaskCycle::difficultyChangeKeepsTheTaskButCountsUnderTheNewOne() {
    startTaskWithWrongCandidate(c);
    const QSharedPointer<Equation> task = Access::steps(c).first();
    c->setDifficulty(1);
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
            QVERIFY2(++answered <= 10, qPrintable(Access::steps(c).first()->toString()));
            c->buttonClicked(Access::correctButton(c));
            QVERIFY(Access::waiting(c));
            c->displayOneMoreStep();
            QVERIFY(!Access::waiting(c));
        }
        QCOMPARE(Access::steps(c).size(), answered + 1);
    }
    QCOMPARE(c->solvedEquations(), 60);
}

QTEST_MAIN(TestTaskCycle)
#include "tst_taskcycle.moc"
