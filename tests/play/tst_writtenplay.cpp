// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the next line in the task cycle: what is counted and recorded, the setting that
// keeps the way of answering, and tasks solved to the end by written lines, in the program's
// order and in another one.

#include "explain/EquationInfo.h"
#include "model/EquationText.h"
#include "model/LineJudge.h"
#include "model/MistakeTable.h"
#include "model/Positivity.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QSqlQuery>
#include <QtTest>

using Access = ControllerTestAccess;

namespace {
QSharedPointer<Equation> programsNextLine(const Controller &c) {
    QSharedPointer<Equation> next = Access::steps(&c).last()->clone();
    next->solve(Access::unknown(&c));
    return next;
}

// The rows the history holds, oldest first: way, line, mistake, first answer.
QList<QVariantList> answers(Controller &c) {
    QList<QVariantList> rows;
    const QSqlDatabase db = c.historyDatabase()->database();
    if (!db.isOpen())
        return rows;
    QSqlQuery query(db);
    if (query.exec(
            QStringLiteral("SELECT way, line, mistake, first_answer FROM answers ORDER BY id"))) {
        while (query.next())
            rows.append({query.value(0), query.value(1), query.value(2), query.value(3)});
    }
    return rows;
}

// A task of at least `steps` steps at the difficulty.
void startTaskOf(Controller &c, int difficulty, int steps) {
    c.setDifficulty(difficulty);
    for (int attempt = 0; attempt < 200; ++attempt) {
        c.startANewTask();
        QSharedPointer<Equation> line = Access::steps(&c).last()->clone();
        int n = 0;
        while (!line->isSolved(Access::unknown(&c)) && line->solve(Access::unknown(&c)))
            ++n;
        if (n >= steps)
            return;
    }
    QFAIL("no task that long");
}
} // namespace

class TestWrittenPlay : public QObject {
    Q_OBJECT

private slots:
    void answersAreCountedAndRecordedAsWritten();
    void wayOfAnsweringIsKept();
    void writingDrawsNothingFromTheRandomSource();
    void twoStepsAtOnceAndOnToTheEnd();
    void aCorrectLineTheStepsCannotGoOnFrom();
};

void TestWrittenPlay::answersAreCountedAndRecordedAsWritten() {
    ScopedWorkingDir dir;
    Controller c;
    startTaskOf(c, 1, 2);
    const QString x = Access::unknown(&c)->name();
    const QSharedPointer<Equation> current = Access::steps(&c).last();

    // Neither an unreadable line nor the line itself is an answer.
    c.writeLine(QStringLiteral("x = (a"));
    QCOMPARE(c.writtenAnswer()->outcome(), WrittenAnswer::Outcome::UNREADABLE);
    c.writeLine(EquationText::display(*current));
    QCOMPARE(c.writtenAnswer()->outcome(), WrittenAnswer::Outcome::NOT_CLOSER);
    QVERIFY(c.writtenAnswer()->feedback().contains(x));
    QCOMPARE(c.triedSteps(), 0);
    QVERIFY(answers(c).isEmpty());

    // A known mistake: counted as tried, named, explained by its kind's text.
    MistakeType kind = MistakeType::UNDEFINED_MISTAKE;
    QSharedPointer<Equation> wrong;
    const QSharedPointer<Operator> undone =
        (containsVariable(current->left(), Access::unknown(&c)) ? current->left()
                                                                : current->right())
            .objectCast<Operator>();
    for (const MistakeTable::Row &row : MistakeTable::kRows) {
        wrong = current->clone();
        if (Mistake::appliesTo(row.type, undone->type()) &&
            wrong->solveWrong(Access::unknown(&c), row.type)) {
            kind = row.type;
            break;
        }
    }
    QVERIFY(kind != MistakeType::UNDEFINED_MISTAKE);
    c.writeLine(EquationText::display(*wrong));
    QCOMPARE(c.writtenAnswer()->outcome(), WrittenAnswer::Outcome::MISTAKE);
    QCOMPARE(MistakeType(c.writtenAnswer()->mistake()), kind);
    QCOMPARE(c.mistakeInfoContent(Controller::kWrittenLine), EquationInfo::mistakeText(kind, x));

    // Not equivalent, no known kind: an example shows it.
    c.writeLine(x + QStringLiteral(" = ") + x + QStringLiteral(" + ") + x);
    QCOMPARE(c.writtenAnswer()->outcome(), WrittenAnswer::Outcome::WRONG);

    // The correct line, typed with extra blanks.
    const QString right = QStringLiteral("  ") + EquationText::display(*programsNextLine(c));
    c.writeLine(right);
    QCOMPARE(c.writtenAnswer()->outcome(), WrittenAnswer::Outcome::CORRECT);
    QVERIFY(Access::waiting(&c));
    const int tried = 3;
    QCOMPARE(c.triedSteps(), tried);
    QCOMPARE(c.successfulSteps(), 1);
    // Ignored while the step is pending.
    c.writeLine(right);
    QCOMPARE(c.triedSteps(), tried);

    const QList<QVariantList> rows = answers(c);
    QCOMPARE(rows.size(), tried);
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i][0].toInt(), int(AnswerRecord::Way::Written));
        QCOMPARE(rows[i][3].toBool(), i == 0);
    }
    QCOMPARE(rows[0][2].toInt(), int(kind));
    QCOMPARE(rows[rows.size() - 2][2].toInt(), Controller::kUnknownMistake);
    QCOMPARE(rows.last()[2].toInt(), 0);
    QCOMPARE(rows.last()[1].toString(), right.simplified());

    c.displayOneMoreStep();
    QCOMPARE(Access::stepCount(&c), 2);
    QCOMPARE(c.writtenAnswer()->outcome(), WrittenAnswer::Outcome::NONE);
}

void TestWrittenPlay::wayOfAnsweringIsKept() {
    ScopedWorkingDir dir;
    {
        Controller c;
        QVERIFY(!c.writing());
        QSignalSpy changed(&c, &Controller::writingChanged);
        c.setWriting(true);
        QCOMPARE(changed.count(), 1);
    }
    {
        Controller c;
        QVERIFY(c.writing());
        c.setWriting(false);
    }
    Controller c;
    QVERIFY(!c.writing());
}

void TestWrittenPlay::writingDrawsNothingFromTheRandomSource() {
    // The same seed gives the same tasks and the same positions of the correct button,
    // whether the steps are chosen or written.
    QStringList seen[2];
    for (int way = 0; way < 2; ++way) {
        ScopedWorkingDir dir;
        Controller c;
        // After the Controller: its pool seeds the source from the clock.
        RandomSource::seed(2026);
        c.setDifficulty(2);
        c.startANewTask();
        for (int task = 0; task < 5; ++task) {
            while (!Access::solved(&c)) {
                seen[way].append(EquationText::display(*Access::steps(&c).last()) +
                                 QStringLiteral(" @%1").arg(Access::correctButton(&c)));
                if (way == 0)
                    c.buttonClicked(Access::correctButton(&c));
                else
                    c.writeLine(EquationText::display(*programsNextLine(c)));
                QVERIFY(Access::waiting(&c));
                c.displayOneMoreStep();
            }
            c.startANewTask();
        }
    }
    QCOMPARE(seen[1], seen[0]);
}

void TestWrittenPlay::twoStepsAtOnceAndOnToTheEnd() {
    ScopedWorkingDir dir;
    Controller c;
    for (const int difficulty : {1, 2, 3}) {
        startTaskOf(c, difficulty, 3);
        const QSharedPointer<Variable> x = Access::unknown(&c);
        QSharedPointer<Equation> ahead = Access::steps(&c).last()->clone();
        ahead->solve(x);
        ahead->solve(x);
        const int before = Access::stepCount(&c);
        const int solved = c.solvedEquations();
        c.writeLine(EquationText::display(*ahead));
        QCOMPARE(c.writtenAnswer()->outcome(), WrittenAnswer::Outcome::CORRECT);
        c.displayOneMoreStep();
        // The learner's line is the next step, two of the program's steps on.
        QCOMPARE(Access::stepCount(&c), before + 1);
        QCOMPARE(EquationText::display(*Access::steps(&c).last()), EquationText::display(*ahead));
        for (int step = 0; !Access::solved(&c); ++step) {
            QVERIFY(step < 20);
            c.writeLine(EquationText::display(*programsNextLine(c)));
            QCOMPARE(c.writtenAnswer()->outcome(), WrittenAnswer::Outcome::CORRECT);
            c.displayOneMoreStep();
        }
        QCOMPARE(c.solvedEquations(), solved + 1);
        QVERIFY(c.solved());
    }
}

void TestWrittenPlay::aCorrectLineTheStepsCannotGoOnFrom() {
    ScopedWorkingDir dir;
    Controller c;
    QSharedPointer<Variable> x;
    QSharedPointer<Equation> last;
    QSharedPointer<Expression> value;
    // Go to the last step of a task whose solution is positive for all positive letters
    // (only then is the square root of its square the solution itself), then write its
    // solution under a root of a difference: correct, but a root over a difference is no
    // step the program takes.
    for (int attempt = 0; attempt < 200; ++attempt) {
        startTaskOf(c, 1, 1);
        x = Access::unknown(&c);
        while (true) {
            const QSharedPointer<Equation> next = programsNextLine(c);
            if (next->isSolved(x))
                break;
            c.writeLine(EquationText::display(*next));
            c.displayOneMoreStep();
        }
        last = programsNextLine(c);
        value = isSameVariable(last->left().data(), x) ? last->right() : last->left();
        if (Positivity::isPositive(value))
            break;
    }
    QVERIFY(Positivity::isPositive(value));
    QString other;
    for (const auto &letter : EquationParser::letters(*last)) {
        if (letter != x)
            other = letter->name();
    }
    c.writeLine(QStringLiteral("%1 = √((%2)² + %3 − %3)")
                    .arg(x->name(), EquationText::display(value.data()), other));
    QVERIFY2(c.writtenAnswer()->outcome() == WrittenAnswer::Outcome::CORRECT,
             qPrintable(c.writtenAnswer()->feedback()));
    QVERIFY(c.writtenAnswer()->feedback() != QObject::tr("Correct!"));
    c.displayOneMoreStep();
    // The program's own line follows, and the task is solved.
    QCOMPARE(EquationText::display(*Access::steps(&c).last()), EquationText::display(*last));
    QVERIFY(Access::solved(&c));
}

QTEST_MAIN(TestWrittenPlay)
#include "tst_writtenplay.moc"
