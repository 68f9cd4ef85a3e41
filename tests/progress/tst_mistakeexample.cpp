// SPDX-License-Identifier: GPL-3.0-or-later
// What the Progress page's explanation of a mistake kind shows: the learner's newest line of
// that kind from the history, and a built example of every kind.

#include "explain/EquationInfo.h"
#include "explain/MovedPart.h"
#include "model/EquationText.h"
#include "model/MistakeTable.h"
#include "progress/LatestLine.h"
#include "progress/MistakeExample.h"
#include "progress/ProgressPage.h"
#include "record/AnswerRecord.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "TestSupport.h"

#include <QtTest>

class TestMistakeExample : public QObject {
    Q_OBJECT

private slots:
    void everyKindHasAnExample();
    void newestLineOfTheKindFromTheHistory();
};

void TestMistakeExample::everyKindHasAnExample() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    const ProgressPage page(&history);
    for (const MistakeTable::Row &row : MistakeTable::kRows) {
        const char *name = row.name;
        const MistakeExample example = MistakeExample::build(row.type);
        QVERIFY2(!example.isNull(), name);
        QCOMPARE(example.wrong->mistakeType(), row.type);
        QVERIFY2(!example.right->isSolved(example.variable) ||
                     example.right->toString() != example.wrong->toString(),
                 name);
        // The page hands out these very lines, drawn with the part the kind moved.
        const QVariantMap lines = page.mistakeExample(int(row.type));
        const auto chosen = lines.value("chosen").value<QSharedPointer<Equation>>();
        QVERIFY2(chosen, name);
        QCOMPARE(EquationText::display(*chosen), EquationText::display(*example.wrong));
        const auto step = lines.value("step").value<QSharedPointer<Equation>>();
        const MovedPart::Parts parts = MovedPart::find(
            *step, *chosen, lines.value("variable").value<QSharedPointer<Variable>>());
        QCOMPARE(lines.value("chosenPart").value<QSharedPointer<Expression>>(), parts.inLine);
        // Only a root's degree, which is not drawn, moves unmarked.
        QVERIFY2(parts.inStep || parts.inLine || row.type == MistakeType::SQT_INVERSE, name);
        // Its text names the variable x, and the part after its term where the text has one.
        const QString text = page.mistakeExplanation(int(row.type));
        QVERIFY2(!text.contains(QLatin1String("%")), name);
        if (row.type != MistakeType::SQU_INVERSE && row.type != MistakeType::SQT_INVERSE) {
            const auto part = lines.value("stepPart").value<QSharedPointer<Expression>>();
            QVERIFY2(text.contains(MovedPart::html(part)), name);
        }
        QVERIFY2(lines.value("ownLine").toString().isEmpty(), name);
    }
    QVERIFY(MistakeExample::build(MistakeType::UNDEFINED_MISTAKE).isNull());
}

void TestMistakeExample::newestLineOfTheKindFromTheHistory() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    const QDateTime start(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    const auto answer = [&](int minutes, MistakeType mistake, const QString &step,
                            const QString &line) {
        AnswerRecord record;
        record.answeredAt = start.addSecs(60 * minutes);
        record.equation = step;
        record.mistake = mistake;
        record.line = line;
        QVERIFY(history.record(record));
    };
    answer(0, MistakeType::SUB_INVERSE, "x − d = c", "x = c − d");
    answer(5, MistakeType::SUB_INVERSE, "a · x − b = e", "a · x = e − b");
    answer(9, MistakeType::ADD_INVERSE, "x + b = c", "x = c + b");
    // Later, but from before the lines were kept.
    answer(12, MistakeType::SUB_INVERSE, "y − d = c", "");
    // A right answer has no mistake kind.
    answer(15, MistakeType::UNDEFINED_MISTAKE, "x − e = f", "x = f + e");

    LatestLine latest = LatestLine::find(history.database(), MistakeType::SUB_INVERSE);
    QCOMPARE(latest.step, QStringLiteral("a · x − b = e"));
    QCOMPARE(latest.line, QStringLiteral("a · x = e − b"));
    QVERIFY(LatestLine::find(history.database(), MistakeType::DIV_INVERSE).isEmpty());

    const ProgressPage page(&history);
    const QVariantMap lines = page.mistakeExample(int(MistakeType::ADD_INVERSE));
    QCOMPARE(lines.value("ownStep").toString(), QStringLiteral("x + b = c"));
    QCOMPARE(lines.value("ownLine").toString(), QStringLiteral("x = c + b"));
    // The example is drawn beside the learner's own line.
    QVERIFY(lines.value("step").value<QSharedPointer<Equation>>());
}

QTEST_GUILESS_MAIN(TestMistakeExample)
#include "tst_mistakeexample.moc"
