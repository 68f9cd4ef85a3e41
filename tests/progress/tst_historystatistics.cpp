// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/HistoryStatistics.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "TestSupport.h"

#include <QtTest>

#include <ctime>
#include <memory>

// The statistics of a small fixture history, in a time zone three hours ahead of UTC so that
// a learner's day and the UTC day differ.
using Type = SolveStrategy::SolveType;

namespace {
const QDateTime kNow = QDateTime::fromString("2026-12-31T12:00:00.000Z", Qt::ISODateWithMs);

struct Fixture {
    ScopedWorkingDir dir;
    std::unique_ptr<ScoreFolder> folder;
    std::unique_ptr<HistoryDatabase> history;
    HistoryStatistics::Totals expected{0, 0, 0, 0};

    Fixture() {
        folder = std::make_unique<ScoreFolder>();
        history = std::make_unique<HistoryDatabase>(*folder);
    }
    void add(const char *utc, int difficulty, Type type, int mistake, bool first,
             bool hint = false) {
        AnswerRecord answer;
        answer.answeredAt = QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODateWithMs);
        QVERIFY(answer.answeredAt.isValid());
        answer.difficulty = difficulty;
        answer.equation = QStringLiteral("a + b = c");
        answer.solveType = type;
        answer.mistake = static_cast<MistakeType>(mistake);
        answer.firstAnswer = first;
        answer.hintOpened = hint;
        QVERIFY(history->record(answer));
        expected.answers += 1;
        expected.steps += first ? 1 : 0;
        expected.rightFirstTime += first && mistake == 0 ? 1 : 0;
        expected.hintsOpened += hint && mistake == 0 ? 1 : 0;
    }
    // Steps of one operation long before the last 30 days, oldest first: 'R' right at the
    // first try; 'W' a wrong first answer (mistake 9), then the right one.
    void steps(Type type, const char *results) {
        for (const char *r = results; *r; ++r) {
            add("2026-10-01T08:00:00.000Z", 1, type, *r == 'R' ? 0 : 9, true);
            if (*r == 'W') {
                add("2026-10-01T08:00:05.000Z", 1, type, 0, false, true);
            }
        }
    }
};
} // namespace

class TestHistoryStatistics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mastery_data();
    void mastery();
    void frequentMistakesAndDailySharesAndTotals();
    void emptyHistory();
    void dayWhoseMidnightIsSkipped();

private:
    std::unique_ptr<Fixture> fixture;
};

void TestHistoryStatistics::initTestCase() {
    // A zone of its own rules, without DST, so the fixture's days are fixed.
    qputenv("TZ", "<+03>-3");
    tzset();
    QCOMPARE(QDateTime(QDate(2026, 12, 31), QTime(1, 30), Qt::LocalTime).toUTC(),
             QDateTime::fromString("2026-12-30T22:30:00.000Z", Qt::ISODateWithMs));

    fixture = std::make_unique<Fixture>();
    Fixture &f = *fixture;
    f.steps(Type::ADD, "RRRWRRRRRRRR");
    f.steps(Type::SUB, "RRRRRRRRR");
    f.steps(Type::MUL, "WWWWWRRRWRRRRRRRRWRRRRRR"); // five wrong ones before the last 19
    f.steps(Type::DIV, "RRRRWRRRRRWRRRRWRRRW");
    f.steps(Type::SQT, "RRRRWRRRRR");
    // The last 30 local days: Dec 2 to Dec 31 (local), i.e. from 2026-12-01T21:00Z.
    f.add("2026-12-31T10:00:00.000Z", 0, Type::ADD, 0, true);  // Dec 31
    f.add("2026-12-30T22:30:00.000Z", 0, Type::ADD, 2, true);  // Dec 31, 01:30 local
    f.add("2026-12-30T22:30:04.000Z", 0, Type::ADD, 7, false); //   not a step
    f.add("2026-12-30T22:30:09.000Z", 0, Type::ADD, 0, false, true);
    f.add("2026-12-30T20:00:00.000Z", 1, Type::DIV, 0, true, true); // Dec 30, 23:00 local
    f.add("2026-12-30T20:01:00.000Z", 3, Type::SQU, 7, true);
    f.add("2026-12-30T20:01:30.000Z", 3, Type::SQU, 2, false);
    f.add("2026-12-30T20:02:00.000Z", 3, Type::SQU, 0, false);
    f.add("2026-12-10T09:00:00.000Z", 2, Type::MUL, 4, true);
    f.add("2026-12-10T09:00:10.000Z", 2, Type::MUL, 4, false);
    f.add("2026-12-10T09:00:20.000Z", 2, Type::MUL, 12, false);
    f.add("2026-12-10T09:00:30.000Z", 2, Type::MUL, 2, false);
    f.add("2026-12-10T09:00:40.000Z", 2, Type::MUL, 7, false);
    f.add("2026-12-10T09:00:50.000Z", 2, Type::MUL, 0, false);
    f.add("2026-12-01T21:30:00.000Z", 2, Type::SUB, 0, true);  // Dec 2, 00:30 local
    f.add("2026-12-01T20:30:00.000Z", 2, Type::SUB, 0, true);  // Dec 1: too old
    f.add("2026-12-01T11:00:00.000Z", 2, Type::SUB, 12, true); // before the 30 days
    f.add("2026-12-31T21:30:00.000Z", 0, Type::SUB, 0, true);  // Jan 1, after today
}

void TestHistoryStatistics::mastery_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("mastered");
    // The old steps and the recent ones of each operation, newest first.
    QTest::newRow("ADD 1 of 2 recent, 11 of 12 old")
        << 20 << 0 << int(Type::ADD) << 14 << 12 << true;
    QTest::newRow("SUB 3 of 4 recent, 9 of 9 old") << 20 << 1 << int(Type::SUB) << 13 << 12 << true;
    QTest::newRow("MUL 0 of 1 recent, 17 of the last 19 old: 85 %")
        << 20 << 2 << int(Type::MUL) << 20 << 17 << true;
    QTest::newRow("DIV 1 of 1 recent, 15 of the last 19 old: 80 %")
        << 20 << 3 << int(Type::DIV) << 20 << 16 << false;
    QTest::newRow("SQU one wrong step") << 20 << 4 << int(Type::SQU) << 1 << 0 << false;
    QTest::newRow("SQT 9 of 10") << 20 << 5 << int(Type::SQT) << 10 << 9 << true;
    QTest::newRow("SQT in a window of 9: too few steps")
        << 9 << 5 << int(Type::SQT) << 9 << 8 << false;
}

void TestHistoryStatistics::mastery() {
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(int, steps);
    QFETCH(int, right);
    QFETCH(bool, mastered);
    QFETCH(int, window);
    const auto all = HistoryStatistics::mastery(fixture->history->database(), window);
    QCOMPARE(all.size(), 6);
    const HistoryStatistics::OperationMastery &m = all.at(index);
    QCOMPARE(int(m.type), type);
    QCOMPARE(m.steps, steps);
    QCOMPARE(m.rightFirstTime, right);
    QCOMPARE(m.mastered, mastered);
}

void TestHistoryStatistics::frequentMistakesAndDailySharesAndTotals() {
    const QSqlDatabase db = fixture->history->database();
    // In the 30 days before now: 2 and 7 three times each, 4 twice, 12 once; 9 only earlier.
    const auto mistakes = HistoryStatistics::frequentMistakes(db, kNow);
    QCOMPARE(mistakes.size(), 3);
    const QVector<QPair<int, int>> expected{{2, 3}, {7, 3}, {4, 2}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE((QPair<int, int>(int(mistakes.at(i).mistake), mistakes.at(i).count)),
                 expected.at(i));
    }
    QCOMPARE(HistoryStatistics::frequentMistakes(db, kNow, 30, 10).size(), 4);
    // Over 100 days the old wrong steps come in: mistake 9, once in ADD, 7 times in MUL, 4 in
    // DIV and once in SQT.
    const auto longer = HistoryStatistics::frequentMistakes(db, kNow, 100, 1);
    QCOMPARE(longer.size(), 1);
    QCOMPARE(int(longer.at(0).mistake), 9);
    QCOMPARE(longer.at(0).count, 13);

    const auto shares = HistoryStatistics::dailyShares(db, kNow);
    QStringList got;
    for (const auto &share : shares) {
        got.append(QStringLiteral("%1 %2: %3/%4")
                       .arg(share.day.toString(Qt::ISODate))
                       .arg(share.difficulty)
                       .arg(share.rightFirstTime)
                       .arg(share.steps));
    }
    QCOMPARE(got, (QStringList{"2026-12-02 2: 1/1", "2026-12-10 2: 0/1", "2026-12-30 1: 1/1",
                               "2026-12-30 3: 0/1", "2026-12-31 0: 1/2"}));
    QCOMPARE(HistoryStatistics::dailyShares(db, kNow, 1).size(), 1);

    const HistoryStatistics::Totals totals = HistoryStatistics::totals(db);
    QCOMPARE(totals.answers, fixture->expected.answers);
    QCOMPARE(totals.steps, fixture->expected.steps);
    QCOMPARE(totals.rightFirstTime, fixture->expected.rightFirstTime);
    QCOMPARE(totals.hintsOpened, fixture->expected.hintsOpened);
    QVERIFY(totals.hintsOpened > 0 && totals.rightFirstTime < totals.steps);
}

void TestHistoryStatistics::emptyHistory() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    QVERIFY(history.setWeakSpotPractice(false)); // a history with tables and no answer
    const QSqlDatabase db = history.database();
    for (const auto &m : HistoryStatistics::mastery(db)) {
        QVERIFY(m.steps == 0 && m.rightFirstTime == 0 && !m.mastered);
    }
    QVERIFY(HistoryStatistics::frequentMistakes(db, kNow).isEmpty());
    QVERIFY(HistoryStatistics::dailyShares(db, kNow).isEmpty());
    QCOMPARE(HistoryStatistics::totals(db).answers, 0);
}

void TestHistoryStatistics::dayWhoseMidnightIsSkipped() {
    // As in Chile: the clocks go from Saturday 24:00 (UTC-4) straight to Sunday 01:00 (UTC-3),
    // so 6 September 2026 begins at 04:00 UTC; an answer at 21:00 local the evening before
    // belongs to the 5th.
    qputenv("TZ", "<-04>4<-03>,M9.1.6/24,M4.1.6/24");
    tzset();
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    for (const char *utc : {"2026-09-06T01:00:00.000Z", "2026-09-06T05:00:00.000Z"}) {
        AnswerRecord answer;
        answer.answeredAt = QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODateWithMs);
        answer.equation = QStringLiteral("a + b = c");
        answer.solveType = Type::ADD;
        QVERIFY(history.record(answer));
    }
    const QDateTime now = QDateTime::fromString("2026-09-10T12:00:00.000Z", Qt::ISODateWithMs);
    QStringList got;
    for (const auto &share : HistoryStatistics::dailyShares(history.database(), now)) {
        got.append(QStringLiteral("%1: %2").arg(share.day.toString(Qt::ISODate)).arg(share.steps));
    }
    qputenv("TZ", "<+03>-3");
    tzset();
    QCOMPARE(got, (QStringList{"2026-09-05: 1", "2026-09-06: 1"}));
}

QTEST_GUILESS_MAIN(TestHistoryStatistics)
#include "tst_historystatistics.moc"
