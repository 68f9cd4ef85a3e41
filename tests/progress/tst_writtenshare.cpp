// SPDX-License-Identifier: GPL-3.0-or-later
// The share of written steps and the first-try shares of written and chosen steps, from a
// small history and on the Progress page.
#include "progress/HistoryStatistics.h"
#include "progress/ProgressPage.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "TestSupport.h"

#include <QtTest>

namespace {
void add(HistoryDatabase &history, AnswerRecord::Way way, int mistake, bool first) {
    AnswerRecord answer;
    answer.answeredAt = QDateTime::currentDateTimeUtc();
    answer.equation = QStringLiteral("x + a = b");
    answer.solveType = SolveStrategy::SolveType::ADD;
    answer.mistake = static_cast<MistakeType>(mistake);
    answer.firstAnswer = first;
    answer.way = way;
    answer.line = way == AnswerRecord::Way::Written ? QStringLiteral("x = b - a") : QString();
    QVERIFY(history.record(answer));
}
} // namespace

class TestWrittenShare : public QObject {
    Q_OBJECT
private slots:
    void stepsCountByTheirFirstAnswer();
    void emptyHistory();
};

void TestWrittenShare::stepsCountByTheirFirstAnswer() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    using Way = AnswerRecord::Way;
    // Chosen: three steps, two right at the first try; a second answer does not count.
    CHECKED(add(history, Way::Chosen, 0, true));
    CHECKED(add(history, Way::Chosen, 0, true));
    CHECKED(add(history, Way::Chosen, 3, true));
    CHECKED(add(history, Way::Chosen, 0, false));
    // Written: three steps, one right; a wrong line of no known kind is wrong all the same.
    CHECKED(add(history, Way::Written, 0, true));
    CHECKED(add(history, Way::Written, 1, true));
    CHECKED(add(history, Way::Written, -1, true));
    CHECKED(add(history, Way::Written, 0, false));
    // A step first written, then chosen, is a written step.
    CHECKED(add(history, Way::Written, 2, true));
    CHECKED(add(history, Way::Chosen, 0, false));

    const HistoryStatistics::Ways ways = HistoryStatistics::ways(history.database());
    QCOMPARE(ways.chosenSteps, 3);
    QCOMPARE(ways.chosenRightFirstTime, 2);
    QCOMPARE(ways.writtenSteps, 4);
    QCOMPARE(ways.writtenRightFirstTime, 1);

    ProgressPage page(&history);
    page.refresh();
    const QVariantMap shown = page.ways();
    QCOMPARE(shown.value("writtenSteps").toInt(), 4);
    QCOMPARE(shown.value("writtenShare").toInt(), 57);
    QCOMPARE(shown.value("writtenPercent").toInt(), 25);
    QCOMPARE(shown.value("chosenSteps").toInt(), 3);
    QCOMPARE(shown.value("chosenPercent").toInt(), 67);
}

void TestWrittenShare::emptyHistory() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    ProgressPage page(&history);
    page.refresh();
    QCOMPARE(page.ways().value("writtenSteps").toInt(), 0);
    QCOMPARE(page.ways().value("writtenShare").toInt(), 0);
    QCOMPARE(page.ways().value("chosenPercent").toInt(), 0);
}

QTEST_GUILESS_MAIN(TestWrittenShare)
#include "tst_writtenshare.moc"
