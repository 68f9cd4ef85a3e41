// SPDX-License-Identifier: GPL-3.0-or-later
// The correct solving step and the SolveStrategy it returns.

#include "TestSupport.h"
#include "TreeBuilder.h"

#include <QMetaType>
#include <QVariant>
#include <QtTest>

#include <random>

using namespace TreeBuilder;

// Checks one solving step on an equation and the SolveStrategy that step returns. Fixed rows give
// an equation, the text expected after one solve() call and the solve type. Further cases pin
// which nodes a step reuses and which equations give no step. The last test chains steps on random
// equations until x stands alone, then evaluates every equation of the chain with numbers. solve()
// changes the equation it is called on, so tests that need the earlier state work on a clone.
Q_DECLARE_METATYPE(SolveStrategy::SolveType)

namespace {

// Translates by key name, not by number: 1 becomes "ADD", which becomes SolveType::ADD. The two
// enums may therefore be compared without assuming that their numbers agree; the raw numbers are
// pinned separately in solveTypeFromOperator_data().
SolveStrategy::SolveType solveTypeNamed(OperatorType type) {
    const QMetaEnum operators = QMetaEnum::fromType<OperatorType>();
    const QMetaEnum solveTypes = QMetaEnum::fromType<SolveStrategy::SolveType>();
    return static_cast<SolveStrategy::SolveType>(
        solveTypes.keyToValue(operators.valueToKey(int(type))));
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds each test from the slot of the
// same name with _data appended. Renaming one of a pair without the other leaves the test without
// its rows.
class TestSolve : public QObject {
    Q_OBJECT

private slots:
    void newStrategyIsEmpty();
    void solveTypeFromOperator_data();
    void solveTypeFromOperator();
    void unknownOperatorKeepsTheSolveType();
    void strategyMetaType();

    void workedSteps_data();
    void workedSteps();
    void stepReusesSubtreesAndLeavesTheSourceAlone();
    void variableMovedToTheRightIsSolvedNext();
    void noStep_data();
    void noStep();

    void solvingRandomEquationsAlwaysEnds();
};

void TestSolve::newStrategyIsEmpty() {
    const auto s = QSharedPointer<SolveStrategy>::create();
    QCOMPARE(s->solveType(), SolveStrategy::SolveType::UNDEFINED);
    QVERIFY(s->variable().isNull());
    QVERIFY(s->parent() == nullptr);
}

// Both columns are plain ints, so renumbering either enum fails here even if the key names still
// match.
void TestSolve::solveTypeFromOperator_data() {
    QTest::addColumn<int>("operatorType");
    QTest::addColumn<int>("solveType");
    QTest::newRow("UNDEFINED") << 0 << 0;
    QTest::newRow("ADD") << 1 << 1;
    QTest::newRow("SUB") << 2 << 2;
    QTest::newRow("MUL") << 3 << 3;
    QTest::newRow("DIV") << 4 << 4;
    // Square and root carry one numbering: the solve type the history stores is the
    // operator's number.
    QTest::newRow("SQU") << 5 << 5;
    QTest::newRow("SQT") << 6 << 6;
}

void TestSolve::solveTypeFromOperator() {
    QFETCH(int, operatorType);
    QFETCH(int, solveType);
    SolveStrategy s;
    // DIV is set first so that the UNDEFINED row means something: 0 has to overwrite DIV, while on
    // a fresh strategy an ignored call would look the same.
    s.setSolveTypeFromOperator(OperatorType::DIV);
    s.setSolveTypeFromOperator(static_cast<OperatorType>(operatorType));
    QCOMPARE(int(s.solveType()), solveType);
    QCOMPARE(s.solveType(), solveTypeNamed(static_cast<OperatorType>(operatorType)));
}

void TestSolve::unknownOperatorKeepsTheSolveType() {
    SolveStrategy s;
    s.setSolveTypeFromOperator(OperatorType::SQT);
    // The known operators are 0 to 6, so 7 is the first value above the range and -1 the first
    // below it. Starting from SQT shows that an unknown value neither resets the type nor is
    // stored.
    for (int unknown : {7, 8, 100, -1}) {
        s.setSolveTypeFromOperator(static_cast<OperatorType>(unknown));
        QCOMPARE(s.solveType(), SolveStrategy::SolveType::SQT);
    }
    SolveStrategy fresh;
    fresh.setSolveTypeFromOperator(static_cast<OperatorType>(7));
    QCOMPARE(fresh.solveType(), SolveStrategy::SolveType::UNDEFINED);
}

void TestSolve::strategyMetaType() {
    SolveStrategy::registerMetaType();
    SolveStrategy::registerMetaType(); // a second call is harmless

    // The lookup by name works at run time and finds only registered types, so it has to follow
    // registerMetaType(). The spelling of the string must match the registered name.
    const int id = QMetaType::type("QSharedPointer<SolveStrategy>");
    QVERIFY(id != QMetaType::UnknownType);
    QCOMPARE(id, qMetaTypeId<QSharedPointer<SolveStrategy>>());
    // This converter is what lets a QVariant holding the shared pointer be read as a plain QObject
    // pointer below.
    QVERIFY(QMetaType::hasRegisteredConverterFunction(id, QMetaType::QObjectStar));

    const auto strategy = QSharedPointer<SolveStrategy>::create();
    const QVariant value = QVariant::fromValue(strategy);
    QCOMPARE(value.userType(), id);
    QVERIFY(value.canConvert<QObject *>());
    // The raw pointer does not own the object; the local strategy and the variant keep it alive
    // during the comparison.
    QCOMPARE(value.value<QObject *>(), static_cast<QObject *>(strategy.data()));
    QCOMPARE(value.value<QSharedPointer<SolveStrategy>>(), strategy);
}

void TestSolve::workedSteps_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("result");
    // A column of this enum type needs the Q_DECLARE_METATYPE at the top of the file.
    QTest::addColumn<SolveStrategy::SolveType>("solveType");
    using T = SolveStrategy::SolveType;

    // Addition and multiplication move the operand without x; x stays on its side.
    QTest::newRow("x+a=b") << "x+a=b"
                           << "x=b-a" << T::ADD;
    QTest::newRow("a+x=b") << "a+x=b"
                           << "x=b-a" << T::ADD;
    // With x on the right the result is built on the left, and the sides are not swapped.
    QTest::newRow("b=x*a") << "b=x*a"
                           << "b/a=x" << T::MUL;
    QTest::newRow("b=a+x") << "b=a+x"
                           << "b-a=x" << T::ADD;
    QTest::newRow("2*x=6") << "2*x=6"
                           << "x=6/2" << T::MUL;
    QTest::newRow("(x+a)*b=c") << "(x+a)*b=c"
                               << "x+a=c/b" << T::MUL;
    // Both operands contain x, so the left one wins and the right x moves across. The result still
    // has x on both sides.
    QTest::newRow("x+x=a: left operand kept") << "x+x=a"
                                              << "x=a-x" << T::ADD;
    QTest::newRow("relation kept") << "x+a<b"
                                   << "x<b-a" << T::ADD;

    // Subtraction and division always move the right operand.
    QTest::newRow("x-a=b") << "x-a=b"
                           << "x=b+a" << T::SUB;
    // The right operand is x itself, so x changes sides and an ADD step has to follow;
    // variableMovedToTheRightIsSolvedNext() takes that second step.
    QTest::newRow("a-x=b") << "a-x=b"
                           << "a=b+x" << T::SUB;
    QTest::newRow("a/x=b") << "a/x=b"
                           << "a=b*x" << T::DIV;
    QTest::newRow("b=x/a") << "b=x/a"
                           << "b*a=x" << T::DIV;

    // The simplifications after an addition or multiplication step.
    QTest::newRow("x*(a/b)=c") << "x*(a/b)=c"
                               << "x=(c*b)/a" << T::MUL;
    // Dividing c/d by a/b gives one fraction: with c=8, d=2, a=2, b=3 both 4/(2/3) and (8*3)/(2*2)
    // are 6.
    QTest::newRow("x*(a/b)=c/d") << "x*(a/b)=c/d"
                                 << "x=(c*b)/(d*a)" << T::MUL;
    QTest::newRow("(a/b)*x=c") << "(a/b)*x=c"
                               << "x=(c*b)/a" << T::MUL;
    // The subtracted difference is opened, adding b before taking a away: with c=10, a=5, b=2 both
    // 10-(5-2) and (10+2)-5 are 7.
    QTest::newRow("x+(a-b)=c") << "x+(a-b)=c"
                               << "x=(c+b)-a" << T::ADD;
    // When the other side is already a difference, a is taken away first and b added last. With
    // c=10, d=1, a=5, b=2 both (10-1)-(5-2) and ((10-1)-5)+2 are 6.
    QTest::newRow("x+(a-b)=c-d") << "x+(a-b)=c-d"
                                 << "x=((c-d)-a)+b" << T::ADD;
    QTest::newRow("(x-a)+(b-c)=d") << "(x-a)+(b-c)=d"
                                   << "x-a=(d+c)-b" << T::ADD;
    // A double fraction on x's own side is simplified there, and the other side is not.
    QTest::newRow("((x/a)/b)*(c/d)=e") << "((x/a)/b)*(c/d)=e"
                                       << "x/(a*b)=e/(c/d)" << T::MUL;
    // The difference on x's side is opened as well, although the step itself only moved d.
    QTest::newRow("((x-a)-(b-c))*d=e") << "((x-a)-(b-c))*d=e"
                                       << "((x-a)-b)+c=e/d" << T::MUL;
    // Both rules may act on the same step, each on one side.
    QTest::newRow("(a/(b/x))+(c-d)=e") << "(a/(b/x))+(c-d)=e"
                                       << "(a*x)/b=(e+d)-c" << T::ADD;

    // Subtraction, division, roots and powers leave the sides as the step made them.
    QTest::newRow("x/(a/b)=c") << "x/(a/b)=c"
                               << "x=c*(a/b)" << T::DIV;
    QTest::newRow("x-(a-b)=c") << "x-(a-b)=c"
                               << "x=c+(a-b)" << T::SUB;
    // The double fraction (x/a)/b stays because the step was a subtraction; after the
    // multiplication step above, the same shape became x/(a*b).
    QTest::newRow("((x/a)/b)-c=d") << "((x/a)/b)-c=d"
                                   << "(x/a)/b=d+c" << T::SUB;
    QTest::newRow("(x/a)/b=c: a plain division step") << "(x/a)/b=c"
                                                      << "x/a=c*b" << T::DIV;

    // Root and power: the base or radicand always goes to the left.
    QTest::newRow("c=x^2") << "c=x^2"
                           << "x=sqrt(c;2)" << T::SQU;
    QTest::newRow("x^2=c") << "x^2=c"
                           << "x=sqrt(c;2)" << T::SQU;
    QTest::newRow("sqrt(x)=c") << "sqrt(x)=c"
                               << "x=c^2" << T::SQT;
    // The degree of the root becomes the exponent, here 3; the plain sqrt(x) above gives 2.
    QTest::newRow("c=sqrt(x+a;3)") << "c=sqrt(x+a;3)"
                                   << "x+a=c^3" << T::SQT;
    QTest::newRow("((x/a)/b)^2=c/(d/e)") << "((x/a)/b)^2=c/(d/e)"
                                         << "(x/a)/b=sqrt(c/(d/e);2)" << T::SQU;
}

void TestSolve::workedSteps() {
    QFETCH(QString, equation);
    QFETCH(QString, result);
    QFETCH(SolveStrategy::SolveType, solveType);

    Letters l;
    // x has to come from the same Letters as the equation. The variable is matched by identity,
    // and another one named "x" gives no step, as noStep() shows.
    const VarPtr x = l["x"];
    const EqPtr e = l.equation(equation);
    // Starts after parsing, so that only messages from solve() and what follows are collected.
    const MessageCapture messages;
    const QSharedPointer<SolveStrategy> strategy = e->solve(x);

    QVERIFY(!strategy.isNull());
    QCOMPARE(e->toString(), l.text(result));
    QCOMPARE(strategy->solveType(), solveType);
    QCOMPARE(strategy->variable(), x);
    QCOMPARE(messages.lines(), QStringList());
}

void TestSolve::stepReusesSubtreesAndLeavesTheSourceAlone() {
    Letters l;
    const VarPtr x = l["x"];
    const EqPtr source = l.equation("(x-a)+(b*c) = d*e");
    const QString sourceText = source->toString();

    const EqPtr step = source->clone();
    // The subtrees are held before solve() replaces the sides. The shared pointers also keep the
    // nodes alive, so the address comparisons below cannot match a reused address.
    const OpPtr top = asOperator(step->left());
    const ExprPtr kept = top->left();
    const ExprPtr moved = top->right();
    const ExprPtr other = step->right();
    QVERIFY(!step->solve(x).isNull());

    // Kept and moved subtrees are the very nodes of the copy; one new node joins them.
    QCOMPARE(step->left().data(), kept.data());
    const OpPtr made = asOperator(step->right());
    QVERIFY(!made.isNull());
    QCOMPARE(made->type(), OperatorType::SUB);
    QCOMPARE(made->left().data(), other.data());
    QCOMPARE(made->right().data(), moved.data());

    QCOMPARE(source->toString(), sourceText);
    QCOMPARE(step->toString(), l.text("x-a = (d*e)-(b*c)"));
    // The clone copies the operators but shares the variable, which is why solve(x) finds x in a
    // copy at all.
    QCOMPARE(leafNodes(step->left()).first(), static_cast<Expression *>(x.data()));
}

void TestSolve::variableMovedToTheRightIsSolvedNext() {
    Letters l;
    const VarPtr x = l["x"];
    const EqPtr first = l.equation("a-x=b");
    const EqPtr second = first->clone();
    QCOMPARE(second->solve(x)->solveType(), SolveStrategy::SolveType::SUB);
    QCOMPARE(second->toString(), l.text("a=b+x"));
    // x stands inside b+x, so the equation counts as unsolved even though the step succeeded.
    QVERIFY(!second->isSolved(x));

    const EqPtr third = second->clone();
    QCOMPARE(third->solve(x)->solveType(), SolveStrategy::SolveType::ADD);
    QCOMPARE(third->toString(), l.text("a-b=x"));
    QVERIFY(third->isSolved(x));
    // A solved equation yields a null strategy, which callers must check before using it.
    QVERIFY(third->clone()->solve(x).isNull());

    QCOMPARE(first->toString(), l.text("a-x=b"));
    QCOMPARE(second->toString(), l.text("a=b+x"));
}

void TestSolve::noStep_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<bool>("foreignX");
    // A type forced onto the top node of x's side; -1000 keeps the parsed one.
    QTest::addColumn<int>("forcedType");
    QTest::addColumn<QStringList>("debugLines");

    // The marker lies far from the forced values because -1 is itself a case under test.
    const int keep = -1000;
    QTest::newRow("x=5") << "x=5" << false << keep << QStringList();
    QTest::newRow("5=x") << "5=x" << false << keep << QStringList();
    // The left side is already the bare x, and the second x on the right does not bring about a
    // step.
    QTest::newRow("x=a+x") << "x=a+x" << false << keep << QStringList();
    QTest::newRow("no x") << "a+b=c*d" << false << keep << QStringList();
    QTest::newRow("another variable named x") << "x+a=b" << true << keep << QStringList();
    QTest::newRow("UNDEFINED") << "x+a=b" << false << 0 << QStringList();
    // 7 and -1 are no operator types at all, whereas 0 above is the valid value UNDEFINED.
    QTest::newRow("7") << "x+a=b" << false << 7 << QStringList();
    QTest::newRow("-1") << "b=x*a" << false << -1 << QStringList();
    // For a power or root only the first operand can be solved for. An x in the second one gives
    // no step but leaves this debug line, the only message expected in the table.
    QTest::newRow("x only in an exponent")
        << "a^x=b" << false << keep << QStringList{"solveSquOrSqt returns false"};
    QTest::newRow("x only in a degree")
        << "b=sqrt(a;x)" << false << keep << QStringList{"solveSquOrSqt returns false"};
}

void TestSolve::noStep() {
    QFETCH(QString, equation);
    QFETCH(bool, foreignX);
    QFETCH(int, forcedType);
    QFETCH(QStringList, debugLines);

    Letters l;
    // A second variable named "x" is not the one in the equation.
    const VarPtr x = foreignX ? variable("x") : l["x"];
    const EqPtr e = l.equation(equation);
    if (forcedType != -1000) {
        // Must run before the snapshots below, since changing the type changes the tree they
        // record.
        const ExprPtr xSide = containsVariable(e->left(), x) ? e->left() : e->right();
        asOperator(xSide)->setType(static_cast<OperatorType>(forcedType));
    }

    const QString before = e->toString();
    // Equal text alone would also pass if a side had been rebuilt, so the nodes themselves are
    // compared too.
    const ExprPtr left = e->left();
    const ExprPtr right = e->right();
    const MessageCapture messages;
    QVERIFY(e->solve(x).isNull());
    QCOMPARE(messages.lines(), debugLines);
    QCOMPARE(e->toString(), before);
    QCOMPARE(e->left().data(), left.data());
    QCOMPARE(e->right().data(), right.data());
}

// Random equations over distinct letters, as the task generator makes them: solving
// step after step must end in the solved form, and every step must keep the equation
// true for the same values.
void TestSolve::solvingRandomEquationsAlwaysEnds() {
    // The fixed seed makes a failure repeatable. The generator's numbers are the same everywhere,
    // but the distributions may differ between standard libraries.
    std::mt19937 rng(20240611u);
    const QVector<OperatorType> types{OperatorType::ADD, OperatorType::SUB, OperatorType::MUL,
                                      OperatorType::DIV};
    const int equations = 20000;
    int longestChain = 0;
    int numericallyChecked = 0;
    int largestBound = 0;
    QString longestExample;

    QStringList messageLines;
    {
        // The capture lives in its own block so that it ends before the qInfo() summary.
        const MessageCapture messages;
        for (int n = 0; n < equations; ++n) {
            Letters l;
            std::uniform_int_distribution<int> depth(0, 3);
            // Both trees draw from the same Letters, which keeps the letters distinct across the
            // two sides. The left tree has to be drawn first to keep the seeded sequence.
            const ExprPtr left = randomTree(rng, depth(rng), l, types);
            const ExprPtr right = randomTree(rng, depth(rng), l, types);
            const EqPtr first =
                QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, left, right);
            const auto &letters = l.all();
            const VarPtr x =
                letters.at(std::uniform_int_distribution<int>(0, letters.size() - 1)(rng));

            // Each step takes at least one operator off x's path, except that a subtraction
            // or division with x in its right operand carries x across; the addition or
            // multiplication step that must follow then removes one. So two steps per
            // operator on x's starting side are always enough.
            const ExprPtr startSide = containsVariable(left, x) ? left : right;
            // For a-x=b the starting side has one operator, so the bound is 2: a=b+x, then a-b=x.
            // A bare x gives 0, matching a chain without steps.
            const int bound = 2 * operatorNodes(startSide).size();
            largestBound = qMax(largestBound, bound);

            QVector<EqPtr> chain{first};
            QStringList texts{first->toString()};
            while (!chain.last()->isSolved(x)) {
                const EqPtr next = chain.last()->clone();
                const ExprPtr xSide =
                    containsVariable(next->left(), x) ? next->left() : next->right();
                // Read before solve(), which removes this top operator from x's side.
                const auto expectedType = solveTypeNamed(asOperator(xSide)->type());
                const QSharedPointer<SolveStrategy> strategy = next->solve(x);
                if (strategy.isNull())
                    QFAIL(qPrintable("no step from " + chain.last()->toString()));
                QCOMPARE(strategy->variable(), x);
                QCOMPARE(strategy->solveType(), expectedType);
                chain.append(next);
                texts.append(next->toString());
                // Also stops the loop should the steps go round in circles. The chain includes the
                // starting equation, hence the minus one.
                if (chain.size() - 1 > bound)
                    QFAIL(qPrintable(QStringLiteral("%1 steps from %2 without reaching x")
                                         .arg(chain.size() - 1)
                                         .arg(first->toString())));
            }
            QVERIFY(chain.last()->clone()->solve(x).isNull());

            if (chain.size() - 1 > longestChain) {
                longestChain = chain.size() - 1;
                longestExample = texts.join(QStringLiteral("  ->  "));
            }
            // Later steps never reach back into an earlier equation.
            for (int i = 0; i < chain.size(); ++i)
                QCOMPARE(chain.at(i)->toString(), texts.at(i));

            // Every equation of the chain holds for the x the solved form gives.
            QHash<const Expression *, double> values;
            std::uniform_real_distribution<double> value(1.0, 9.0);
            // x gets a random value here too, which is replaced below. It does not affect the
            // result, as x occurs once and the solved side is free of it.
            for (const VarPtr &v : letters)
                values.insert(v.data(), value(rng));
            const EqPtr solved = chain.last();
            values.insert(x.data(),
                          evaluate(isSameVariable(solved->left().data(), x) ? solved->right()
                                                                            : solved->left(),
                                   values));
            bool allFinite = true;
            QVector<QPair<double, double>> sides;
            for (const EqPtr &e : chain) {
                const double lv = evaluate(e->left(), values);
                const double rv = evaluate(e->right(), values);
                allFinite = allFinite && std::isfinite(lv) && std::isfinite(rv);
                sides.append({lv, rv});
            }
            // Random values can make a divisor zero, so such an equation skips only the numeric
            // check; its steps have already been tested.
            if (!allFinite)
                continue;
            ++numericallyChecked;
            for (int i = 0; i < sides.size(); ++i) {
                const double lv = sides.at(i).first;
                const double rv = sides.at(i).second;
                // The tolerance is relative for large sides and absolute for small ones: sides
                // near 5000 may differ by 0.005, sides below 1 by 0.000001.
                const double scale = qMax(1.0, qMax(std::abs(lv), std::abs(rv)));
                if (std::abs(lv - rv) > 1e-6 * scale)
                    QFAIL(qPrintable(QStringLiteral("%1 does not hold (%2 vs %3) in: %4")
                                         .arg(texts.at(i))
                                         .arg(lv)
                                         .arg(rv)
                                         .arg(texts.join(QStringLiteral("  ->  ")))));
            }
        }
        messageLines = messages.lines();
    }
    QCOMPARE(messageLines, QStringList());
    // More than 18000 of the 20000 equations must reach the numeric check, so skipped ones cannot
    // quietly empty the test.
    QVERIFY(numericallyChecked > equations * 9 / 10);

    qInfo("%d equations solved, %d checked numerically; longest chain %d steps, bound at most "
          "%d steps",
          equations, numericallyChecked, longestChain, largestBound);
    qInfo("longest: %s", qPrintable(longestExample));
}

// Creates no application object, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestSolve)

#include "tst_solve.moc"
