// SPDX-License-Identifier: GPL-3.0-or-later
// The Controller's help beyond the hint text: the sentence of what to do, the shown step and
// what the history and the counters make of them, and the lines of an explanation over
// generated tasks.

#include "explain/MovedPart.h"
#include "model/EquationText.h"
#include "model/RandomSource.h"
#include "play/Controller.h"
#include "progress/HistoryStatistics.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QSqlQuery>
#include <QtTest>

using Access = ControllerTestAccess;

namespace {

struct Row {
    int mistake = -1;
    bool firstAnswer = false;
    bool hintOpened = false;
    int hintLevel = -1;
    QString line;
};

// The newest answer the history holds.
Row lastAnswer(Controller &c) {
    Row row;
    QSqlQuery query(c.historyDatabase()->database());
    if (query.exec(QStringLiteral("SELECT mistake, first_answer, hint_opened, hint_level, line"
                                  " FROM answers ORDER BY id DESC LIMIT 1")) &&
        query.next()) {
        row = {query.value(0).toInt(), query.value(1).toBool(), query.value(2).toBool(),
               query.value(3).toInt(), query.value(4).toString()};
    }
    return row;
}

QSharedPointer<Equation> equationIn(const QVariantMap &map, const char *key) {
    return map.value(QLatin1String(key)).value<QSharedPointer<Equation>>();
}

QSharedPointer<Expression> partIn(const QVariantMap &map, const char *key) {
    return map.value(QLatin1String(key)).value<QSharedPointer<Expression>>();
}

// A task with a wrong candidate on display.
void startTaskWithAWrongCandidate(Controller &c, quint32 seed) {
    RandomSource::seed(seed);
    for (int attempt = 0; attempt < 100 && Access::wrongButton(&c) < 0; ++attempt)
        c.startANewTask();
    QVERIFY(Access::wrongButton(&c) >= 0);
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void shownStepIsAnAnswerWithHelp();
    void sentenceLevelGoesWithTheNextAnswer();
    void explanationLinesOverGeneratedTasks();
};

void TestHelp::shownStepIsAnAnswerWithHelp() {
    ScopedWorkingDir dir;
    Controller c;
    CHECKED(startTaskWithAWrongCandidate(c, 3));
    const QSharedPointer<Equation> step = Access::steps(&c).last();
    const QSharedPointer<Equation> correct = c.choiceModel()->candidate(Access::correctButton(&c));
    const int tried = c.triedSteps();
    const int successful = c.successfulSteps();

    QVERIFY(!c.solveStrategyInfoContent().isEmpty());
    QVERIFY(!c.hintSentence().isEmpty());
    const QVariantMap shown = c.showStep();
    QCOMPARE(equationIn(shown, "step"), step);
    QCOMPARE(equationIn(shown, "correct"), correct);
    QVERIFY(!shown.contains(QStringLiteral("chosen")));
    const MovedPart::Parts parts = MovedPart::find(*step, *correct, Access::unknown(&c));
    QCOMPARE(partIn(shown, "stepPart"), parts.inStep);
    QCOMPARE(partIn(shown, "correctPart"), parts.inLine);

    // Tried, not right; the right button is marked and the next step comes as after a right
    // answer; a second call while it comes does nothing.
    QCOMPARE(c.triedSteps(), tried + 1);
    QCOMPARE(c.successfulSteps(), successful);
    QCOMPARE(c.choiceModel()->markOf(Access::correctButton(&c)), ChoiceModel::Mark::CORRECT);
    QVERIFY(Access::waiting(&c));
    QVERIFY(c.showStep().isEmpty());
    QCOMPARE(c.triedSteps(), tried + 1);

    const Row row = lastAnswer(c);
    QCOMPARE(row.mistake, 0);
    QVERIFY(row.firstAnswer);
    QVERIFY(row.hintOpened);
    QCOMPARE(row.hintLevel, Controller::kShownStepLevel);
    QCOMPARE(row.line, EquationText::display(*correct));

    // On the Progress page: a step, not right at the first try, answered after the hint.
    HistoryStatistics::Totals totals = HistoryStatistics::totals(c.historyDatabase()->database());
    QCOMPARE(totals.steps, 1);
    QCOMPARE(totals.rightFirstTime, 0);
    QCOMPARE(totals.hintsOpened, 1);
    const auto mastery = HistoryStatistics::mastery(c.historyDatabase()->database(), 20);
    for (const auto &entry : mastery)
        QCOMPARE(entry.rightFirstTime, 0);
    const auto days = HistoryStatistics::dailyShares(c.historyDatabase()->database(),
                                                     QDateTime::currentDateTime(), 30);
    QCOMPARE(days.size(), 1);
    QCOMPARE(days.first().steps, 1);
    QCOMPARE(days.first().rightFirstTime, 0);

    QTRY_COMPARE(Access::stepCount(&c), 2);
    // The next step starts without help: a right answer there is right at the first try.
    if (!Access::solved(&c)) {
        c.buttonClicked(Access::correctButton(&c));
        QCOMPARE(lastAnswer(c).hintLevel, 0);
        totals = HistoryStatistics::totals(c.historyDatabase()->database());
        QCOMPARE(totals.steps, 2);
        QCOMPARE(totals.rightFirstTime, 1);
        QCOMPARE(totals.hintsOpened, 1);
    }
}

void TestHelp::sentenceLevelGoesWithTheNextAnswer() {
    ScopedWorkingDir dir;
    Controller c;
    CHECKED(startTaskWithAWrongCandidate(c, 5));
    QVERIFY(!c.hintSentence().isEmpty());
    c.buttonClicked(Access::wrongButton(&c));
    Row row = lastAnswer(c);
    QVERIFY(row.hintOpened);
    QCOMPARE(row.hintLevel, 2);
    // Level 1 after level 2 keeps the higher level.
    c.solveStrategyInfoContent();
    c.buttonClicked(Access::correctButton(&c));
    row = lastAnswer(c);
    QCOMPARE(row.mistake, 0);
    QCOMPARE(row.hintLevel, 2);
    QVERIFY(!row.firstAnswer);
}

void TestHelp::explanationLinesOverGeneratedTasks() {
    ScopedWorkingDir dir;
    Controller c;
    QSet<int> kinds;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        for (int difficulty = 0; difficulty < 4; ++difficulty) {
            c.setDifficulty(difficulty);
            RandomSource::seed(seed);
            c.startANewTask();
            const QSharedPointer<Equation> step = Access::steps(&c).last();
            const int right = Access::correctButton(&c);
            QVERIFY(c.mistakeLines(right).isEmpty());
            for (int button = 0; button < c.choiceModel()->candidateCount(); ++button) {
                if (button == right)
                    continue;
                const QSharedPointer<Equation> chosen = c.choiceModel()->candidate(button);
                const QVariantMap lines = c.mistakeLines(button);
                QCOMPARE(equationIn(lines, "step"), step);
                QCOMPARE(equationIn(lines, "chosen"), chosen);
                QCOMPARE(equationIn(lines, "correct"), c.choiceModel()->candidate(right));
                const MovedPart::Parts parts = MovedPart::find(*step, *chosen, Access::unknown(&c));
                QCOMPARE(partIn(lines, "stepPart"), parts.inStep);
                QCOMPARE(partIn(lines, "chosenPart"), parts.inLine);
                // The text names the part after its term, where the kind's text has a term.
                const MistakeType kind = c.choiceModel()->mistake(button);
                kinds.insert(int(kind));
                if (kind != MistakeType::SQU_INVERSE && kind != MistakeType::SQT_INVERSE)
                    QVERIFY2(c.mistakeInfoContent(button).contains(MovedPart::html(parts.inStep)),
                             qPrintable(EquationText::display(*chosen)));
            }
        }
    }
    QVERIFY2(kinds.size() >= 15, qPrintable(QString::number(kinds.size())));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
