// SPDX-License-Identifier: GPL-3.0-or-later
// Reading typed lines: the spellings a pupil uses, the lines that cannot be read with the
// place of the problem, and every line read printing back to the same reading.

#include "model/EquationParser.h"
#include "model/EquationText.h"
#include "model/SameReading.h"

#include <QtTest>

using EquationParser::Problem;

// Runs the equation parser over tables of typed lines and checks both what it reads and how it
// refuses. Qt Test calls accepted and rejected once for each row of the data function that shares
// their name, and each run fetches its columns by name. An accepted line must give the expected
// tree, then survive being printed and read again; a rejected one must give no equation, and a
// problem with its position and length. The remaining tests need no table and cover shared
// variables, the messages and the comparison that the round trip relies on. Problem is registered
// as a metatype here, at global scope and ahead of its use as a column type.
Q_DECLARE_METATYPE(EquationParser::Problem)

class TestEquationParser : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the table by the suffix: accepted takes its rows from accepted_data. Renaming
    // only one of a pair leaves the other's QFETCH without data.
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void knownLettersAreTheTasksObjects();
    void everyProblemHasAMessage();
    void sameReadingTellsTreesApart();
};

// Values are streamed in the order of the columns: typed line first, expected tree second. The
// literals are decoded as UTF-8, so the file must stay saved in that encoding for the signs beyond
// ASCII to match.
void TestEquationParser::accepted_data() {
    QTest::addColumn<QString>("text");
    // The tree as Equation::toString writes it: every node with its children, in order.
    QTest::addColumn<QString>("tree");

    QTest::newRow("plain") << "x+a=b"
                           << "ADD(_x_;_a_) = _b_";
    QTest::newRow("blanks") << "  x  +  a =  b "
                            << "ADD(_x_;_a_) = _b_";
    QTest::newRow("ascii minus") << "x=b-a"
                                 << "_x_ = SUB(_b_;_a_)";
    QTest::newRow("unicode minus") << "x = b − a"
                                   << "_x_ = SUB(_b_;_a_)";
    QTest::newRow("dash") << "x = b – a"
                          << "_x_ = SUB(_b_;_a_)";
    QTest::newRow("left to right") << "a-b+c=x"
                                   << "ADD(SUB(_a_;_b_);_c_) = _x_";
    QTest::newRow("star") << "x*a=b"
                          << "MUL(_x_;_a_) = _b_";
    QTest::newRow("middle dot") << "x·a=b"
                                << "MUL(_x_;_a_) = _b_";
    QTest::newRow("cross") << "x×a=b"
                           << "MUL(_x_;_a_) = _b_";
    QTest::newRow("slash") << "x=b/a"
                           << "_x_ = DIV(_b_;_a_)";
    QTest::newRow("colon") << "x=b:a"
                           << "_x_ = DIV(_b_;_a_)";
    QTest::newRow("division sign") << "x=b÷a"
                                   << "_x_ = DIV(_b_;_a_)";
    QTest::newRow("product before sum") << "x=a+b*c"
                                        << "_x_ = ADD(_a_;MUL(_b_;_c_))";
    QTest::newRow("brackets") << "x=(a+b)*c"
                              << "_x_ = MUL(ADD(_a_;_b_);_c_)";
    QTest::newRow("nested brackets") << "x=((a))"
                                     << "_x_ = _a_";
    QTest::newRow("number and letter") << "2a=x"
                                       << "MUL(2;_a_) = _x_";
    QTest::newRow("two letters") << "ab=x"
                                 << "MUL(_a_;_b_) = _x_";
    QTest::newRow("letter and bracket") << "a(b+c)=x"
                                        << "MUL(_a_;ADD(_b_;_c_)) = _x_";
    QTest::newRow("two brackets") << "(a+b)(c+d)=x"
                                  << "MUL(ADD(_a_;_b_);ADD(_c_;_d_)) = _x_";
    QTest::newRow("bracket and letter") << "(a+b)c=x"
                                        << "MUL(ADD(_a_;_b_);_c_) = _x_";
    // Letters written side by side group before the division, unlike the written sign in the next
    // row. With a=12, b=3, c=2 this line gives 12/6 = 2, while a/b*c gives 4*2 = 8.
    QTest::newRow("juxtaposed binds closer") << "x=a/bc"
                                             << "_x_ = DIV(_a_;MUL(_b_;_c_))";
    QTest::newRow("written sign left to right") << "x=a/b*c"
                                                << "_x_ = MUL(DIV(_a_;_b_);_c_)";
    // Capitals fold to lower case, so the expected tree holds _x_ and not _X_.
    QTest::newRow("capitals") << "X=A+B"
                              << "_x_ = ADD(_a_;_b_)";
    QTest::newRow("sqrt word") << "x=sqrt(a+b)"
                               << "_x_ = SQT(ADD(_a_;_b_);2)";
    QTest::newRow("root sign") << "x=√a"
                               << "_x_ = SQT(_a_;2)";
    QTest::newRow("root before bracket") << "x=√(a·b)"
                                         << "_x_ = SQT(MUL(_a_;_b_);2)";
    // Without brackets the root covers a alone: for a=4 and b=9 the result is 2*9 = 18, not the
    // root of 36.
    QTest::newRow("root takes one term") << "x=√a·b"
                                         << "_x_ = MUL(SQT(_a_;2);_b_)";
    // The root is formed first and the square wraps it, so SQU is the outer node.
    QTest::newRow("root then square") << "x=√a²"
                                      << "_x_ = SQU(SQT(_a_;2);2)";
    QTest::newRow("number before root") << "x=2√a"
                                        << "_x_ = MUL(2;SQT(_a_;2))";
    QTest::newRow("caret") << "x^2=a"
                           << "SQU(_x_;2) = _a_";
    QTest::newRow("superscript") << "x²=a"
                                 << "SQU(_x_;2) = _a_";
    QTest::newRow("square of bracket") << "(x+a)²=b"
                                       << "SQU(ADD(_x_;_a_);2) = _b_";
    // The exponent belongs to b only: a=2, b=3 gives 2*9 = 18, not 6² = 36.
    QTest::newRow("square binds closest") << "ab²=x"
                                          << "MUL(_a_;SQU(_b_;2)) = _x_";
    QTest::newRow("other superscript") << "x³=a"
                                       << "SQU(_x_;3) = _a_";
    QTest::newRow("caret bracket") << "x^(a+b)=c"
                                   << "SQU(_x_;ADD(_a_;_b_)) = _c_";
    QTest::newRow("decimal point") << "x=2.5a"
                                   << "_x_ = MUL(2.5;_a_)";
    QTest::newRow("decimal comma") << "x=0,25"
                                   << "_x_ = 0.25";
    // U+0095 is a control character without a glyph, so the escape keeps it visible in the source.
    // It has to read as a multiplication sign, like the star, dot and cross above.
    QTest::newRow("program's own sign") << QString("x\u0095a=b") << "MUL(_x_;_a_) = _b_";
}

// The checks go from problem to pointer to tree. A failed check leaves the function, so the
// equation is not dereferenced when the reading failed, and the report names the problem first.
void TestEquationParser::accepted() {
    QFETCH(QString, text);
    QFETCH(QString, tree);
    const EquationParser::Reading reading = EquationParser::read(text);
    QCOMPARE(reading.problem, Problem::None);
    QVERIFY(reading.equation);
    QCOMPARE(reading.equation->toString(), tree);

    // The program prints the line back in its own spelling, which reads as the same tree.
    const QString printed = EquationText::display(*reading.equation);
    // Handing over the first reading's letters makes the second reading reuse the same Variable
    // objects instead of making its own.
    const EquationParser::Reading again =
        EquationParser::read(printed, EquationParser::letters(*reading.equation));
    QVERIFY2(again.equation, qPrintable(printed));
    // Compared with SameReading and not by toString, because printing may drop brackets inside a
    // chain and so regroup the tree without changing how the line reads.
    QVERIFY2(SameReading::equal(*again.equation, *reading.equation), qPrintable(printed));
}

// Position is a zero-based index into the typed text, blanks included, and length is how many
// characters are marked. In "x = a % b" the sign stands at 6. Characters are counted, not UTF-8
// bytes, so − and · count as one.
void TestEquationParser::rejected_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");

    QTest::newRow("empty") << "" << Problem::Empty << 0 << 0;
    QTest::newRow("blanks only") << "   " << Problem::Empty << 0 << 0;
    QTest::newRow("unknown sign") << "x = a % b" << Problem::UnknownSign << 6 << 1;
    QTest::newRow("umlaut") << "x = ä" << Problem::UnknownSign << 4 << 1;
    QTest::newRow("relation") << "x < a" << Problem::UnknownSign << 2 << 1;
    QTest::newRow("bracket never closed") << "x = (a + b" << Problem::UnclosedBracket << 4 << 1;
    // The only closing bracket pairs with the one at 5, which leaves the outer one at 4 open and
    // marked.
    QTest::newRow("inner bracket never closed")
        << "x = ((a + b) · c" << Problem::UnclosedBracket << 4 << 1;
    QTest::newRow("bracket before equals") << "(x + a = b" << Problem::UnclosedBracket << 0 << 1;
    QTest::newRow("open bracket at end") << "x = a · (" << Problem::UnclosedBracket << 8 << 1;
    QTest::newRow("bracket never opened") << "x = a + b)" << Problem::UnopenedBracket << 9 << 1;
    // Brackets do not pair across the equals sign. Both sides are wrong here, and the earlier
    // place, at 1, is the one reported.
    QTest::newRow("bracket closed before opened")
        << "x) = (a" << Problem::UnopenedBracket << 1 << 1;
    QTest::newRow("empty brackets") << "x = a()" << Problem::EmptyBrackets << 5 << 1;
    // Nothing single is to blame, so the whole line is marked: 0 to 5.
    QTest::newRow("equals missing") << "x + a" << Problem::MissingEquals << 0 << 5;
    // The dangling sign takes precedence over the missing equals sign.
    QTest::newRow("unreadable without equals") << "x + " << Problem::OperatorAtEnd << 2 << 1;
    QTest::newRow("two equals") << "x = a = b" << Problem::TwoEquals << 6 << 1;
    // An empty side has no character to mark, so the equals sign is marked instead.
    QTest::newRow("equals at start") << "= a" << Problem::EmptySide << 0 << 1;
    QTest::newRow("equals at end") << "x + a =" << Problem::EmptySide << 6 << 1;
    QTest::newRow("operator at end") << "x = b −" << Problem::OperatorAtEnd << 6 << 1;
    QTest::newRow("root at end") << "x = √" << Problem::OperatorAtEnd << 4 << 1;
    QTest::newRow("caret at end") << "x = a^" << Problem::OperatorAtEnd << 5 << 1;
    // A sign lacking its right operand is MissingTermAfter when more text follows, and
    // OperatorAtEnd when the line stops there.
    QTest::newRow("sign before equals") << "x + = b" << Problem::MissingTermAfter << 2 << 1;
    QTest::newRow("sign before bracket") << "x = (a −) · b" << Problem::MissingTermAfter << 7 << 1;
    QTest::newRow("sign at start") << "+ x = b" << Problem::MissingTermBefore << 0 << 1;
    // A leading minus is not read as a negative number; it counts as a sign without a left
    // operand.
    QTest::newRow("minus for a negative") << "x = −a + b" << Problem::MissingTermBefore << 4 << 1;
    QTest::newRow("sign after bracket") << "x = (· a)" << Problem::MissingTermBefore << 5 << 1;
    QTest::newRow("square without base") << "x = ²" << Problem::MissingTermBefore << 4 << 1;
    QTest::newRow("two signs") << "x = a + · b" << Problem::TwoSigns << 8 << 1;
    // Order matters: "2a" is accepted as a product, but a number after a letter needs a written
    // sign.
    QTest::newRow("number after letter") << "x = a2" << Problem::MissingSign << 5 << 1;
    QTest::newRow("two numbers") << "x = 2 3" << Problem::MissingSign << 6 << 1;
    // The mark covers the five digits and not the letter behind them.
    QTest::newRow("long number") << "x = 12345a" << Problem::LongNumber << 4 << 5;
    QTest::newRow("many decimals") << "x = 0.125" << Problem::LongNumber << 4 << 5;
    // The line has 4 + 250 = 254 characters. The mark starts at 200 and covers the remaining 54,
    // and the length is reported ahead of the unclosed brackets.
    QTest::newRow("too long") << "x = " + QString(250, QLatin1Char('(')) << Problem::TooLong << 200
                              << 54;
}

void TestEquationParser::rejected() {
    QFETCH(QString, text);
    QFETCH(Problem, problem);
    QFETCH(int, position);
    QFETCH(int, length);
    const EquationParser::Reading reading = EquationParser::read(text);
    QVERIFY(reading.equation.isNull());
    QCOMPARE(reading.problem, problem);
    QCOMPARE(reading.position, position);
    QCOMPARE(reading.length, length);
}

void TestEquationParser::knownLettersAreTheTasksObjects() {
    const auto x = QSharedPointer<Variable>::create(QStringLiteral("x"));
    const auto a = QSharedPointer<Variable>::create(QStringLiteral("a"));
    const EquationParser::Reading reading =
        EquationParser::read(QStringLiteral("x·q = a + q"), {x, a});
    QVERIFY(reading.equation);
    // Letters come in order of first appearance, each once: x, q, a, although q is typed twice.
    const QVector<QSharedPointer<Variable>> letters = EquationParser::letters(*reading.equation);
    QCOMPARE(letters.size(), 3);
    // Comparing the shared pointers tests for the same object, so an equal name would not be
    // enough.
    QCOMPARE(letters.at(0), x);
    QCOMPARE(letters.at(2), a);
    // A letter the task does not have is a new variable, one object for both places.
    QCOMPARE(letters.at(1)->name(), QStringLiteral("q"));
    QVERIFY(letters.at(1) != x && letters.at(1) != a);
    QVERIFY(reading.equation->isSolved(x) == false);
}

void TestEquationParser::everyProblemHasAMessage() {
    QVERIFY(EquationParser::message(Problem::None).isEmpty());
    QSet<QString> texts;
    // The loop relies on the enumerators being consecutive, with Empty first and TooLong last. A
    // problem added after TooLong would not be visited.
    for (int p = int(Problem::Empty); p <= int(Problem::TooLong); ++p) {
        const QString text = EquationParser::message(Problem(p));
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(p)));
        // Short enough to stand under the field in one line or two.
        QVERIFY2(text.size() <= 50, qPrintable(text));
        texts.insert(text);
    }
    // The set merges equal texts, so two problems sharing a message would make the count fall
    // short. The expected number holds because Empty is 1.
    QCOMPARE(texts.size(), int(Problem::TooLong));
}

void TestEquationParser::sameReadingTellsTreesApart() {
    // The literals contain − and ·, hence the explicit UTF-8 decoding.
    const auto read = [](const char *text) {
        return EquationParser::read(QString::fromUtf8(text)).equation;
    };
    // The chains the printed text leaves without brackets read the same...
    QVERIFY(SameReading::equal(*read("x = a + (b − c)"), *read("x = a + b − c")));
    QVERIFY(SameReading::equal(*read("x = a · (b · c)"), *read("x = a · b · c")));
    // ...but a subtrahend, a divisor, another order or the sides swapped do not.
    QVERIFY(!SameReading::equal(*read("x = a − (b − c)"), *read("x = a − b − c")));
    // With a=12, b=6, c=2 the left line gives 12/3 = 4 and the right one 2/2 = 1.
    QVERIFY(!SameReading::equal(*read("x = a / (b / c)"), *read("x = a / b / c")));
    // Equal in value is not enough: the order of the operands counts as part of the reading.
    QVERIFY(!SameReading::equal(*read("x = a + b"), *read("x = b + a")));
    QVERIFY(!SameReading::equal(*read("x = a"), *read("a = x")));
    QVERIFY(!SameReading::equal(*read("x = 2"), *read("x = 3")));
}

// Runs on a QCoreApplication, so no display is needed. The moc include has to follow because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestEquationParser)
#include "tst_equationparser.moc"
