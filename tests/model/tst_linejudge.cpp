// SPDX-License-Identifier: GPL-3.0-or-later
// Judging a written line: each verdict on a small equation, both ways of deciding
// equivalence, and the values that show a line is wrong.

#include "model/LineJudge.h"
#include "model/MistakeTable.h"

#include <QtTest>

using LineJudge::Method;
using LineJudge::Verdict;

// Lets a Verdict travel through the QVariant-based test table. It has to stand at global scope and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(LineJudge::Verdict)

namespace {
// An equation together with the variable to solve it for. The variable must be the object inside
// that equation, since a new one with the same name would not match.
struct Line {
    QSharedPointer<Equation> equation;
    QSharedPointer<Variable> x;
};

// The line before, read by the parser itself; the variable is the letter x.
Line current(const QString &text) {
    Line line;
    line.equation = EquationParser::read(text).equation;
    // Takes x from the equation's own letters for that reason. If there is no such letter, x stays
    // null, which verdicts() checks before it judges.
    for (const auto &v : EquationParser::letters(*line.equation)) {
        if (v->name() == QLatin1String("x"))
            line.x = v;
    }
    return line;
}

// Turns the kinds into one string, in list order, that a table column can hold. An empty list
// gives an empty string, the value expected in each row that is not a Mistake. A kind must have a
// row in MistakeTable, as the result of find() is used directly.
QString kindNames(const QVector<MistakeType> &kinds) {
    QStringList names;
    for (const MistakeType kind : kinds)
        names.append(QString::fromLatin1(MistakeTable::find(kind)->name));
    return names.join(QLatin1Char(' '));
}
} // namespace

// The tests share no fields: each one reads its own line with current() and passes that line's
// equation and x to LineJudge.
class TestLineJudge : public QObject {
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void theExampleShowsTwoValues();
    void programsStepsGoOnFromAnotherOrder();
    void solutionAndSteps();
};

void TestLineJudge::verdicts_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("written");
    QTest::addColumn<Verdict>("verdict");
    // For Mistake, the kinds found, by their names in the table.
    QTest::addColumn<QString>("kinds");
    // Whether the program can carry on from the written line. A correct line need not be
    // continuable, as the root of a difference shows.
    QTest::addColumn<bool>("continuable");

    // The rows mix − with -, : with / and b x with b·x, so the verdicts also depend on the parser
    // reading these spellings alike.
    QTest::newRow("the program's step") << "x + a = b"
                                        << "x = b − a" << Verdict::Correct << "" << true;
    QTest::newRow("sides swapped") << "x + a = b"
                                   << "b - a = x" << Verdict::Correct << "" << true;
    // Every term is divided: with a=2, b=4 and c=10 the first line gives x=3, and 3 + 4/2 equals
    // 10/2.
    QTest::newRow("dividing first") << "a·x + b = c"
                                    << "x + b/a = c/a" << Verdict::Correct << "" << true;
    QTest::newRow("two steps at once") << "a·x + b = c"
                                       << "x = (c − b) : a" << Verdict::Correct << "" << true;
    // Correct does not require x to stand alone; moving it out of the subtrahend is enough.
    QTest::newRow("x out of the subtrahend") << "a − x = b"
                                             << "a = x + b" << Verdict::Correct << "" << true;
    QTest::newRow("x out of the divisor") << "a / x = b"
                                          << "a = b x" << Verdict::Correct << "" << true;
    QTest::newRow("factors reordered") << "(x + a)·b = c"
                                       << "x + a = c/b" << Verdict::Correct << "" << true;
    QTest::newRow("square root") << "x² = a"
                                 << "x = √a" << Verdict::Correct << "" << true;
    QTest::newRow("square") << "√x = a + b"
                            << "x = (a+b)²" << Verdict::Correct << "" << true;
    // Correct, but a root over a difference is no step the program takes for positive
    // letters: it goes on from its own line.
    QTest::newRow("root of a difference") << "x² = a"
                                          << "x = √(a + b − b)" << Verdict::Correct << "" << false;
    // The program cannot solve a line with x twice: nothing says what is left to undo.
    QTest::newRow("x on both sides") << "a·x = b"
                                     << "x = b/a + x − x" << Verdict::NotCloser << "" << false;
    // NotCloser is for lines that are still true but bring x no nearer to standing alone: a plain
    // repeat, swapped summands, or the same term added to both sides.
    QTest::newRow("the same line") << "x + a = b"
                                   << "x + a = b" << Verdict::NotCloser << "" << false;
    QTest::newRow("summands swapped only") << "x + a = b"
                                           << "a + x = b" << Verdict::NotCloser << "" << false;
    QTest::newRow("true but further") << "x + a = b"
                                      << "x + a + c = b + c" << Verdict::NotCloser << "" << false;
    // With a=2 and b=5 the right value is 3, while the written line gives 7.
    QTest::newRow("added instead of subtracted")
        << "x + a = b"
        << "x = a + b" << Verdict::Mistake << "ADD_INVERSE" << false;
    QTest::newRow("divided instead of subtracted")
        << "x + a = b"
        << "x = b:a" << Verdict::Mistake << "ADD_CROSSCHANGE_OPERATOR" << false;
    QTest::newRow("sides of a mistake swapped")
        << "x − a = b"
        << "b − a = x" << Verdict::Mistake << "SUB_INVERSE" << false;
    // Dividing only one of the two summands: with a=2, b=4 and c=10 the right value is 3, but x +
    // 4 = 5 gives 1.
    QTest::newRow("divisor moved first")
        << "a·x + b = c"
        << "x + b = c/a" << Verdict::Mistake << "ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER" << false;
    // With a=1, b=2 and c=10 the right value is 4, but 2x = 9 gives 4.5.
    QTest::newRow("summand out of a bracket")
        << "(x + a)·b = c"
        << "b x = c − a" << Verdict::Mistake << "ADD_IN_MUL_DISTRIBUTIVE_LAW" << false;
    QTest::newRow("squared instead of root")
        << "x² = a"
        << "x = a^2" << Verdict::Mistake << "SQU_INVERSE" << false;
    QTest::newRow("terms of a difference swapped")
        << "x + a = b"
        << "x = a − b" << Verdict::Mistake << "ADD_SWAPPED_ORDER" << false;
    // Wrong, but matching no kind in the table: with a=2 and b=5 it gives 8 in place of 3. The
    // list of kinds therefore stays empty.
    QTest::newRow("no known mistake") << "x + a = b"
                                      << "x = 2b − a" << Verdict::NotEquivalent << "" << false;
    // Without x the written line has no value of x to compare, so verdicts() asks for no example
    // here.
    QTest::newRow("x gone") << "x + a = b"
                            << "a = b" << Verdict::NotEquivalent << "" << false;
    QTest::newRow("a letter the task lacks")
        << "x + a = b"
        << "x = b − q" << Verdict::NotEquivalent << "" << false;
    QTest::newRow("unreadable") << "x + a = b"
                                << "x = (b − a" << Verdict::Unreadable << "" << false;
}

void TestLineJudge::verdicts() {
    QFETCH(QString, before);
    QFETCH(QString, written);
    QFETCH(Verdict, verdict);
    QFETCH(QString, kinds);
    QFETCH(bool, continuable);
    const Line line = current(before);
    // A row whose first line lacks the letter x would leave this pointer null and stops here.
    QVERIFY(line.equation && line.x);

    // Both ways of deciding equivalence give the same verdict.
    for (const Method method : {Method::Model, Method::Evaluation}) {
        const LineJudge::Judgement judgement =
            LineJudge::judge(*line.equation, line.x, written, method);
        QCOMPARE(judgement.verdict, verdict);
        // Compares the whole joined list, so an additional kind fails as surely as a missing one.
        QCOMPARE(kindNames(judgement.mistakes), kinds);
        QCOMPARE(judgement.continuable, continuable);
        // A line that is wrong for no known reason must come with numbers that show it.
        if (verdict == Verdict::NotEquivalent && !judgement.variableGone)
            QVERIFY(judgement.example.found);
    }
}

void TestLineJudge::theExampleShowsTwoValues() {
    // The right solution is (c − b)/a; the line judged below forgets to divide b. With a=2, b=4
    // and c=10 that is 3 against 1.
    const Line line = current(QStringLiteral("x·a + b = c"));
    const LineJudge::Judgement judgement =
        LineJudge::judge(*line.equation, line.x, QStringLiteral("x = c/a − b"));
    QCOMPARE(judgement.verdict, Verdict::NotEquivalent);
    QVERIFY(judgement.example.found);
    // The letters a, b and c; x is not listed, since its value is what the two lines disagree on.
    QCOMPARE(judgement.example.letters.size(), 3);
    LineJudge::Point point;
    for (const auto &letter : judgement.example.letters) {
        // Small whole numbers, named in alphabetical order.
        QVERIFY(letter.second.isExact() && letter.second.denominator() == 1);
        QVERIFY(letter.second.numerator() >= 1 && letter.second.numerator() <= 12);
        for (const auto &v : EquationParser::letters(*line.equation)) {
            if (v->name() == letter.first)
                point.insert(v.data(), letter.second);
        }
    }
    QCOMPARE(judgement.example.letters.at(0).first, QStringLiteral("a"));
    // Looks a letter up by name. Both return statements have to yield double, because the lambda's
    // return type is deduced from them.
    const auto value = [&](const QString &name) {
        for (const auto &letter : judgement.example.letters) {
            if (letter.first == name)
                return double(letter.second.toLongDouble());
        }
        return 0.0;
    };
    const double a = value(QStringLiteral("a"));
    const double b = value(QStringLiteral("b"));
    const double c = value(QStringLiteral("c"));
    // Recomputes both values from the example's letters: "before" belongs to the given line and
    // "yours" to the written one. QCOMPARE allows for rounding between doubles.
    QCOMPARE(double(judgement.example.before.toLongDouble()), (c - b) / a);
    QCOMPARE(double(judgement.example.yours.toLongDouble()), c / a - b);
    // Rules out a = 1, where both formulas give c − b and the example would show nothing.
    QVERIFY(!judgement.example.before.sameAs(judgement.example.yours));
}

void TestLineJudge::programsStepsGoOnFromAnotherOrder() {
    const Line line = current(QStringLiteral("a·x + b = c"));
    const LineJudge::Judgement first =
        LineJudge::judge(*line.equation, line.x, QStringLiteral("x + b/a = c/a"));
    QCOMPARE(first.verdict, Verdict::Correct);
    QVERIFY(first.continuable);
    // The learner's line is the line before of the next step, and its x is the task's.
    const LineJudge::Judgement second =
        LineJudge::judge(*first.line, line.x, QStringLiteral("x = c/a − b/a"));
    QCOMPARE(second.verdict, Verdict::Correct);
    // isSolved() goes by identity, so this also shows that the x read from the learner's text was
    // tied to the task's variable.
    QVERIFY(second.line->isSolved(line.x));
}

void TestLineJudge::solutionAndSteps() {
    const Line line = current(QStringLiteral("(x + a)·b = c"));
    // No real count is -1, so the check for 2 below can only pass if solution() has written to it.
    int steps = -1;
    const QSharedPointer<Expression> solution =
        LineJudge::solution(*line.equation, line.x, 32, &steps);
    QVERIFY(solution);
    // This is c/b − a: first the factor b is undone, then the summand a, which makes the two steps
    // counted next. With a=1, b=2 and c=10 it gives 4, and (4 + 1)·2 is 10 again.
    QCOMPARE(solution->toString(), QStringLiteral("SUB(DIV(_c_;_b_);_a_)"));
    QCOMPARE(steps, 2);
    // x in a subtrahend moves to the other side first and takes two steps as well.
    const Line minus = current(QStringLiteral("a − x = b"));
    QVERIFY(LineJudge::solution(*minus.equation, minus.x, 32, &steps));
    QCOMPARE(steps, 2);
    const Line twice = current(QStringLiteral("x + x = a"));
    // With x occurring twice no solution is returned, and the result is null.
    QVERIFY(LineJudge::solution(*twice.equation, twice.x).isNull());
    // Too few steps allowed.
    QVERIFY(LineJudge::solution(*line.equation, line.x, 1).isNull());
}

// Creates a QCoreApplication but nothing graphical, so the tests run without a display.
QTEST_GUILESS_MAIN(TestLineJudge)
#include "tst_linejudge.moc"
