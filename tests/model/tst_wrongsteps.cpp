// SPDX-License-Identifier: GPL-3.0-or-later
// The wrong steps of Equation: one learner mistake per kind, committed on a fresh copy.

#include "TestSupport.h"
#include "TreeBuilder.h"
#include "model/MistakeTable.h"

#include <QMetaEnum>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <random>

using namespace TreeBuilder;

namespace {

using K = MistakeType;
// The first number that is no mistake kind.
constexpr int kBeyondTheKinds = MistakeTable::kLargestValue + 1;

QString kindName(int kind) {
    const char *key = QMetaEnum::fromType<MistakeType>().valueToKey(kind);
    return key ? QString::fromLatin1(key) : QString::number(kind);
}

void setUpColumns() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("made");
    // The equation after the call: the wrong step, or for a false result what the
    // equation is left holding.
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("debugLines");
}

void wrong(const char *equation, K kind, const char *result) {
    QTest::addRow("%s %s", equation, qPrintable(kindName(int(kind))))
        << QString::fromLatin1(equation) << int(kind) << true << QString::fromLatin1(result)
        << QStringList();
}

void fails(const char *equation, int kind, const QStringList &debugLines = {},
           const char *after = nullptr) {
    QTest::addRow("%s %s: false", equation, qPrintable(kindName(kind)))
        << QString::fromLatin1(equation) << kind << false
        << QString::fromLatin1(after ? after : equation) << debugLines;
}
void fails(const char *equation, K kind, const QStringList &debugLines = {},
           const char *after = nullptr) {
    fails(equation, int(kind), debugLines, after);
}

QVector<const Expression *> sortedLeaves(const EqPtr &e) {
    QVector<const Expression *> leaves = leafNodes(e->left()) + leafNodes(e->right());
    std::sort(leaves.begin(), leaves.end());
    return leaves;
}

QVector<const Expression *> operators(const EqPtr &e) {
    return operatorNodes(e->left()) + operatorNodes(e->right());
}

// What every wrong step must keep: the copy holds the same leaf objects, each as often as
// before (nothing copied, dropped or doubled), as many operator nodes, none of them shared
// with the source or hung twice.
QString structuralFault(const EqPtr &source, const EqPtr &step) {
    if (sortedLeaves(step) != sortedLeaves(source))
        return QStringLiteral("leaves differ");
    const QVector<const Expression *> before = operators(source);
    QVector<const Expression *> after = operators(step);
    if (after.size() != before.size())
        return QStringLiteral("%1 operator nodes instead of %2")
            .arg(after.size())
            .arg(before.size());
    for (const Expression *node : after)
        if (before.contains(node))
            return QStringLiteral("an operator node is shared with the source");
    std::sort(after.begin(), after.end());
    if (std::adjacent_find(after.begin(), after.end()) != after.end())
        return QStringLiteral("an operator node hangs twice");
    return QString();
}

} // namespace

class TestWrongSteps : public QObject {
    Q_OBJECT

private slots:
    void inverse_data();
    void inverse() { runCase(); }
    void inverseTheRemaining_data();
    void inverseTheRemaining() { runCase(); }
    void crossChange_data();
    void crossChange() { runCase(); }
    void swapOperatorOrder_data();
    void swapOperatorOrder() { runCase(); }
    void distributiveLaw_data();
    void distributiveLaw() { runCase(); }
    void dispatcherFailures_data();
    void dispatcherFailures() { runCase(); }
    void partsAndPowers_data();
    void partsAndPowers();

    void variableIsKnownByIdentity();
    void stepReusesTheSubtrees();
    void failureKeepsAnEarlierStamp();
    void everyKindOnRandomEquations();

private:
    void runCase();
};

void TestWrongSteps::runCase() {
    QFETCH(QString, equation);
    QFETCH(int, kind);
    QFETCH(bool, made);
    QFETCH(QString, result);
    QFETCH(QStringList, debugLines);

    Letters l;
    const VarPtr x = l["x"];
    const EqPtr source = l.equation(equation);
    const QString sourceText = source->toString();

    const EqPtr step = source->clone();
    QStringList lines;
    bool returned = false;
    {
        const MessageCapture messages;
        returned = step->solveWrong(x, static_cast<MistakeType>(kind));
        lines = messages.lines();
    }

    QCOMPARE(returned, made);
    QCOMPARE(step->toString(), l.text(result));
    QCOMPARE(int(step->mistakeType()), made ? kind : 0);
    QCOMPARE(lines, debugLines);
    QCOMPARE(step->relation(), source->relation());
    const QString fault = structuralFault(source, step);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The copy was rewritten, never the equation it came from.
    QCOMPARE(source->toString(), sourceText);
    QCOMPARE(source->mistakeType(), MistakeType::UNDEFINED_MISTAKE);
}

void TestWrongSteps::inverse_data() {
    setUpColumns();
    const QStringList squFails{"solveWrongSquOrSqtInverse returns false"};

    // Addition and multiplication: the operand without x moves, its operation not inverted.
    wrong("x+a=b", K::ADD_INVERSE, "x=b+a");
    wrong("a+x=b", K::ADD_INVERSE, "x=b+a");
    wrong("x*a=b", K::MUL_INVERSE, "x=b*a");
    wrong("b=a*x", K::MUL_INVERSE, "b*a=x");
    wrong("x+x=a", K::ADD_INVERSE, "x=a+x");
    wrong("(x+a)*b=c", K::MUL_INVERSE, "x+a=c*b");
    wrong("x+(a-b)=c", K::ADD_INVERSE, "x=c+(a-b)");
    wrong("x+a<b", K::ADD_INVERSE, "x<b+a");
    // The generator trusts the pool about the operator: a difference is carried over as one.
    wrong("a-x=b", K::ADD_INVERSE, "x=b-a");

    // Subtraction and division: the right operand moves, even when it holds x.
    wrong("x-a=b", K::SUB_INVERSE, "x=b-a");
    wrong("x/a=b", K::DIV_INVERSE, "x=b/a");
    wrong("b=x-a", K::SUB_INVERSE, "b-a=x");
    wrong("a-x=b", K::SUB_INVERSE, "a=b-x");
    wrong("a/x=b", K::DIV_INVERSE, "a=b/x");
    wrong("x-(a-b)=c", K::SUB_INVERSE, "x=(c+b)-a");

    // Root and power put x's part on the left, like the correct step.
    wrong("x^2=c", K::SQU_INVERSE, "x=c^2");
    wrong("c=x^2", K::SQU_INVERSE, "x=c^2");
    wrong("sqrt(x)=c", K::SQT_INVERSE, "x=sqrt(c;2)");
    wrong("c=sqrt(x+a;3)", K::SQT_INVERSE, "x+a=sqrt(c;3)");
    fails("a^x=c", K::SQU_INVERSE, squFails);
    fails("c=sqrt(a;x)", K::SQT_INVERSE, squFails);

    // Both rules go over both sides.
    wrong("((x/a)/b)/c=d/(e/f)", K::DIV_INVERSE, "x/(a*b)=d/((e/f)*c)");
    wrong("(x-(a-b))-(c-d)=e", K::SUB_INVERSE, "(x+b)-a=(e+d)-c");
    wrong("(x-(a-b))/c=d/(e/f)", K::DIV_INVERSE, "(x+b)-a=d/((e/f)*c)");
}

void TestWrongSteps::inverseTheRemaining_data() {
    setUpColumns();
    // The variable's operand goes to the other side, as in the correct step.
    wrong("a-x=b", K::SUB_INVERSE_THE_REMAINING, "b-a=x");
    wrong("a/x=b", K::DIV_INVERSE_THE_REMAINING, "b/a=x");
    wrong("b=a-x", K::SUB_INVERSE_THE_REMAINING, "x=b-a");
    wrong("a/(x+c)=b", K::DIV_INVERSE_THE_REMAINING, "b/a=x+c");
    wrong("x-x=a", K::SUB_INVERSE_THE_REMAINING, "a-x=x");
    wrong("(a-b)-x=c-d", K::SUB_INVERSE_THE_REMAINING, "((c-d)-a)+b=x");
    // x not in the subtrahend or divisor: false, and silently.
    fails("x-a=b", K::SUB_INVERSE_THE_REMAINING);
    fails("b=x/a", K::DIV_INVERSE_THE_REMAINING);
}

void TestWrongSteps::crossChange_data() {
    setUpColumns();
    // Addition undone by division, multiplication by subtraction.
    wrong("x+a=b", K::ADD_CROSSCHANGE_OPERATOR, "x=b/a");
    wrong("a+x=b", K::ADD_CROSSCHANGE_OPERATOR, "x=b/a");
    wrong("x*a=b", K::MUL_CROSSCHANGE_OPERATOR, "x=b-a");
    wrong("b=a*x", K::MUL_CROSSCHANGE_OPERATOR, "b-a=x");
    wrong("x*(a/b)=c", K::MUL_CROSSCHANGE_OPERATOR, "x=c-a/b");
    wrong("x+a/b=c", K::ADD_CROSSCHANGE_OPERATOR, "x=(c*b)/a");
    wrong("x*(a-b)=c", K::MUL_CROSSCHANGE_OPERATOR, "x=(c+b)-a");

    // Subtraction undone by multiplication, division by addition; the right operand moves.
    wrong("x-a=b", K::SUB_CROSSCHANGE_OPERATOR, "x=b*a");
    wrong("x/a=b", K::DIV_CROSSCHANGE_OPERATOR, "x=b+a");
    wrong("b=x-a", K::SUB_CROSSCHANGE_OPERATOR, "b*a=x");
    wrong("a/x=b", K::DIV_CROSSCHANGE_OPERATOR, "a=b+x");
    wrong("x/(a/b)=c", K::DIV_CROSSCHANGE_OPERATOR, "x=c+a/b");
    wrong("x-a=b/c", K::SUB_CROSSCHANGE_OPERATOR, "x=(b/c)*a");
}

void TestWrongSteps::swapOperatorOrder_data() {
    setUpColumns();
    // A factor is divided off before the sum or difference around the product is undone.
    wrong("a*x+b=c", K::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER, "x+b=c/a");
    wrong("x*a-b=c", K::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER, "x-b=c/a");
    wrong("c=a*x-b", K::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER, "c/a=x-b");
    // x outside the product: the right factor stays, the left one is divided off.
    wrong("a*b+x=c", K::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER, "b+x=c/a");
    wrong("a*x+b=c/d", K::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER, "x+b=c/(d*a)");
    wrong("(a/b)*x+c=d", K::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER, "x+c=(d*b)/a");
    wrong("x*a-(b-c)=d", K::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER, "(x+c)-b=d/a");
    fails("x+a*b=c", K::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER);
    fails("(x+a)*b=c", K::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER);
    fails("x/a+b=c", K::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER);

    // The divisor is multiplied over first, wherever x sits in the quotient.
    wrong("x/a+b=c", K::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER, "x+b=c*a");
    wrong("a/x-b=c", K::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER, "a-b=c*x");
    wrong("c=x/a+b", K::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER, "c*a=x+b");
    wrong("a/b+x=c", K::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER, "a+x=c*b");
    wrong("((x/a)/b)-c=d", K::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER, "x/a-c=d*b");
    fails("x*a+b=c", K::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER);
    fails("x+a/b=c", K::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER);
    fails("(x/a)*b=c", K::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER);
}

void TestWrongSteps::distributiveLaw_data() {
    setUpColumns();
    // A summand leaves the bracket as if the factor did not apply to it.
    wrong("(x+a)*b=c", K::ADD_IN_MUL_DISTRIBUTIVE_LAW, "x*b=c-a");
    wrong("b*(a+x)=c", K::ADD_IN_MUL_DISTRIBUTIVE_LAW, "b*x=c-a");
    wrong("(x+a)/b=c", K::ADD_IN_DIV_DISTRIBUTIVE_LAW, "x/b=c-a");
    wrong("b/(x+a)=c", K::ADD_IN_DIV_DISTRIBUTIVE_LAW, "b/x=c-a");
    wrong("c=(x+a)*b", K::ADD_IN_MUL_DISTRIBUTIVE_LAW, "c-a=x*b");
    wrong("(x*a+d)*b=c", K::ADD_IN_MUL_DISTRIBUTIVE_LAW, "(x*a)*b=c-d");
    // The first operand is passed over because it does not hold x.
    wrong("(d+e)*(x+a)=c", K::ADD_IN_MUL_DISTRIBUTIVE_LAW, "(d+e)*x=c-a");
    wrong("(x+(a-d))*b=c", K::ADD_IN_MUL_DISTRIBUTIVE_LAW, "x*b=(c+d)-a");
    wrong("((x/a)+d)/b=c", K::ADD_IN_DIV_DISTRIBUTIVE_LAW, "x/(a*b)=c-d");
    // The bracket found is a difference; the sum beside it is not tried.
    fails("(x-a)*(y+b)=c", K::ADD_IN_MUL_DISTRIBUTIVE_LAW);
    fails("x*(a+b)=c", K::ADD_IN_MUL_DISTRIBUTIVE_LAW);
    fails("(x+a)+b=c", K::ADD_IN_MUL_DISTRIBUTIVE_LAW);
    fails("(x*a)*b=c", K::ADD_IN_MUL_DISTRIBUTIVE_LAW);

    // The subtrahend is added back and the minuend takes the bracket's place.
    wrong("(x-a)*b=c", K::SUB_IN_MUL_DISTRIBUTIVE_LAW, "x*b=c+a");
    wrong("b*(x-a)=c", K::SUB_IN_MUL_DISTRIBUTIVE_LAW, "b*x=c+a");
    wrong("(a-x)*b=c", K::SUB_IN_MUL_DISTRIBUTIVE_LAW, "a*b=c+x");
    wrong("(x-a)/b=c", K::SUB_IN_DIV_DISTRIBUTIVE_LAW, "x/b=c+a");
    wrong("b/(a-x)=c", K::SUB_IN_DIV_DISTRIBUTIVE_LAW, "b/a=c+x");
    wrong("c-d=(x-a)*b", K::SUB_IN_MUL_DISTRIBUTIVE_LAW, "(c-d)+a=x*b");
    wrong("((x/a)-d)/(b/e)=c", K::SUB_IN_DIV_DISTRIBUTIVE_LAW, "(x*e)/(a*b)=c+d");
    fails("(x+a)*b=c", K::SUB_IN_MUL_DISTRIBUTIVE_LAW);
    fails("(x-a)-b=c", K::SUB_IN_DIV_DISTRIBUTIVE_LAW);
    fails("a*(b-c)=x*d", K::SUB_IN_MUL_DISTRIBUTIVE_LAW);
}

void TestWrongSteps::dispatcherFailures_data() {
    setUpColumns();
    // Solved equations are left alone, even when the other side holds x too.
    fails("x=5", K::ADD_INVERSE);
    fails("5=x", K::ADD_CROSSCHANGE_OPERATOR);
    fails("x=x+a", K::ADD_INVERSE);
    // These return before the normalisation.
    fails("x=a/(b/c)", K::DIV_INVERSE);
    fails("a/(b/c)=d-(e-f)", K::ADD_INVERSE);

    // No generator: false, after the normalisation of both sides.
    fails("x+a=b", 0);
    fails("x+a=b", kBeyondTheKinds);
    fails("x+a=b", -1);
    fails("x-(a-b)=c/(d/e)", 0, {}, "(x+b)-a=(c*e)/d");
    fails("(x/a)/b=c-(d-e)", kBeyondTheKinds, {}, "x/(a*b)=(c+e)-d");
}

// The kinds that write new parts (a 2, a root or square per summand) or take a sum apart: the
// wrong line each makes, and where it does not apply because no such line would be wrong or
// could be written.
void TestWrongSteps::partsAndPowers_data() {
    setUpColumns();
    wrong("x*a=b", K::MUL_RECIPROCAL, "x=a/b");
    wrong("b=a*x", K::MUL_RECIPROCAL, "a/b=x");
    wrong("(x+a)*c=b", K::MUL_RECIPROCAL, "x+a=c/b");
    fails("x/a=b", K::MUL_RECIPROCAL);
    wrong("x/a=b", K::DIV_RECIPROCAL, "x=a/b");
    wrong("c=(x+a)/b", K::DIV_RECIPROCAL, "b/c=x+a");
    wrong("x/a=b+c", K::DIV_RECIPROCAL, "x=a/(b+c)");
    // With the variable in the divisor the quotient turned round is the correct step's
    // neighbour DIV_INVERSE_THE_REMAINING.
    fails("a/x=b", K::DIV_RECIPROCAL);
    fails("x*a=b", K::DIV_RECIPROCAL);

    wrong("x*a=b+c", K::MUL_ONE_SUMMAND, "x=b/a+c");
    wrong("x*a=b-c", K::MUL_ONE_SUMMAND, "x=b/a-c");
    // Each factor of a product divided alike is the correct step.
    fails("x*a=b*c", K::MUL_ONE_SUMMAND);
    fails("x*a=b", K::MUL_ONE_SUMMAND);
    wrong("x/a=b+c", K::DIV_ONE_SUMMAND, "x=b*a+c");
    wrong("a/x=b-c", K::DIV_ONE_SUMMAND, "a=b*x-c");
    fails("x/a=b", K::DIV_ONE_SUMMAND);

    wrong("x+a=b", K::ADD_SWAPPED_ORDER, "x=a-b");
    wrong("b=a+x", K::ADD_SWAPPED_ORDER, "a-b=x");
    wrong("x+a=b-c", K::ADD_SWAPPED_ORDER, "x=(a+c)-b");
    // Adding back has no order to get wrong.
    fails("x-a=b", K::ADD_SWAPPED_ORDER);

    // Squares and roots: x's part on the left, as in the correct step.
    wrong("x^2=c", K::SQU_HALVED, "x=c/2");
    wrong("c=(x+a)^2", K::SQU_HALVED, "x+a=c/2");
    fails("sqrt(x)=c", K::SQU_HALVED);
    wrong("sqrt(x)=c", K::SQT_DOUBLED, "x=2*c");
    wrong("c=sqrt(x+a)", K::SQT_DOUBLED, "x+a=2*c");
    // Only the degree 2 is taken for a factor.
    fails("sqrt(x;3)=c", K::SQT_DOUBLED);

    wrong("x^2=a+b", K::SQU_ROOT_OF_EACH_SUMMAND, "x=sqrt(a)+sqrt(b)");
    wrong("c-d=x^2", K::SQU_ROOT_OF_EACH_SUMMAND, "x=sqrt(c)-sqrt(d)");
    // The root of a product is the product of the roots: no mistake.
    fails("x^2=a*b", K::SQU_ROOT_OF_EACH_SUMMAND);
    fails("x^2=a", K::SQU_ROOT_OF_EACH_SUMMAND);
    wrong("sqrt(x)=a+b", K::SQT_SQUARE_OF_EACH_SUMMAND, "x=a^2+b^2");
    fails("sqrt(x)=a/b", K::SQT_SQUARE_OF_EACH_SUMMAND);

    wrong("x^2=a+b", K::SQU_ROOT_OF_ONE_PART, "x=sqrt(a)+b");
    wrong("x^2=a*b", K::SQU_ROOT_OF_ONE_PART, "x=sqrt(a)*b");
    fails("x^2=a", K::SQU_ROOT_OF_ONE_PART);
    wrong("sqrt(x)=a/b", K::SQT_SQUARE_OF_ONE_PART, "x=a^2/b");
    wrong("sqrt(x)=a-b", K::SQT_SQUARE_OF_ONE_PART, "x=a^2-b");
    fails("sqrt(x)=a", K::SQT_SQUARE_OF_ONE_PART);

    wrong("sqrt(x)=a+b", K::SQT_SQUARE_WITHOUT_BRACKETS, "x=a+b^2");
    wrong("a*b=sqrt(x+c)", K::SQT_SQUARE_WITHOUT_BRACKETS, "x+c=a*b^2");
    wrong("sqrt(x)=a/b", K::SQT_SQUARE_WITHOUT_BRACKETS, "x=a/b^2");
    // The square goes on the last term as written: the last letter of d + e·f, the bracket of
    // a/(b·c).
    wrong("sqrt(x)=d+e*f", K::SQT_SQUARE_WITHOUT_BRACKETS, "x=d+e*f^2");
    wrong("sqrt(x)=a/(b*c)", K::SQT_SQUARE_WITHOUT_BRACKETS, "x=a/(b*c)^2");
    fails("sqrt(x)=a", K::SQT_SQUARE_WITHOUT_BRACKETS);
    fails("x^2=a+b", K::SQT_SQUARE_WITHOUT_BRACKETS);
    // (a²)² is a to the fourth, however it is written.
    fails("sqrt(x)=a^2", K::SQT_SQUARE_WITHOUT_BRACKETS);
    fails("sqrt(x)=sqrt(a)", K::SQT_SQUARE_WITHOUT_BRACKETS);
    fails("sqrt(x)=a*b^2", K::SQT_SQUARE_WITHOUT_BRACKETS);
}

// Like the other tables, except that these kinds may write new nodes.
void TestWrongSteps::partsAndPowers() {
    QFETCH(QString, equation);
    QFETCH(int, kind);
    QFETCH(bool, made);
    QFETCH(QString, result);
    Letters l;
    const VarPtr x = l["x"];
    const EqPtr source = l.equation(equation);
    const QString sourceText = source->toString();
    const EqPtr step = source->wrongStep(x, static_cast<MistakeType>(kind));
    QCOMPARE(!step.isNull(), made);
    if (step) {
        QCOMPARE(step->toString(), l.text(result));
        QCOMPARE(int(step->mistakeType()), kind);
    }
    QCOMPARE(source->toString(), sourceText);
    QCOMPARE(source->mistakeType(), MistakeType::UNDEFINED_MISTAKE);
}

void TestWrongSteps::variableIsKnownByIdentity() {
    Letters l;
    const EqPtr source = l.equation("x+a=b");
    const VarPtr otherX = variable("x");
    for (int kind = 0; kind <= MistakeTable::kLargestValue; ++kind) {
        const EqPtr step = source->clone();
        QVERIFY(!step->solveWrong(otherX, static_cast<MistakeType>(kind)));
        QCOMPARE(step->toString(), source->toString());
        QCOMPARE(step->mistakeType(), K::UNDEFINED_MISTAKE);
    }
    // The same text solved for the equation's own x does work.
    QVERIFY(source->clone()->solveWrong(l["x"], K::ADD_INVERSE));
}

void TestWrongSteps::stepReusesTheSubtrees() {
    Letters l;
    const VarPtr x = l["x"];

    // One new node over the kept and moved subtrees of the copy itself.
    {
        const EqPtr step = l.equation("x*(a/b)=c")->clone();
        const OpPtr op = asOperator(step->left());
        const ExprPtr kept = op->left();
        const ExprPtr moved = op->right();
        const ExprPtr other = step->right();
        QVERIFY(step->solveWrong(x, K::MUL_CROSSCHANGE_OPERATOR));
        QCOMPARE(step->left().data(), kept.data());
        const OpPtr made = asOperator(step->right());
        QVERIFY(!made.isNull());
        QVERIFY(made != op);
        QCOMPARE(made->type(), OperatorType::SUB);
        QCOMPARE(made->left().data(), other.data());
        QCOMPARE(made->right().data(), moved.data());
    }

    // Two new nodes, inner and outer, over the bracket's parts, the factor and the other
    // side; the variable's summand is the copy's own product node.
    {
        const EqPtr step = l.equation("c=(x*a+d)*b")->clone();
        const OpPtr op = asOperator(step->right());
        const OpPtr bracket = asOperator(op->left());
        const ExprPtr summandWithX = bracket->left();
        const ExprPtr summand = bracket->right();
        const ExprPtr factor = op->right();
        const ExprPtr other = step->left();
        QVERIFY(step->solveWrong(x, K::ADD_IN_MUL_DISTRIBUTIVE_LAW));
        QCOMPARE(step->toString(), l.text("c-d=(x*a)*b"));
        const OpPtr outer = asOperator(step->left());
        const OpPtr inner = asOperator(step->right());
        QVERIFY(outer != op && outer != bracket && inner != op && inner != bracket);
        QCOMPARE(outer->left().data(), other.data());
        QCOMPARE(outer->right().data(), summand.data());
        QCOMPARE(inner->left().data(), summandWithX.data());
        QCOMPARE(inner->right().data(), factor.data());
    }

    // The 2 that a square or root mistake writes is the step's own exponent or degree, so the
    // part that moved is found in the line; only a second root or square needs a new 2.
    {
        const EqPtr halved = l.equation("x^2=c")->clone();
        const ExprPtr exponent = asOperator(halved->left())->right();
        QVERIFY(halved->solveWrong(x, K::SQU_HALVED));
        QCOMPARE(asOperator(halved->right())->right().data(), exponent.data());

        const EqPtr doubled = l.equation("sqrt(x)=c")->clone();
        const ExprPtr degree = asOperator(doubled->left())->right();
        QVERIFY(doubled->solveWrong(x, K::SQT_DOUBLED));
        QCOMPARE(asOperator(doubled->right())->left().data(), degree.data());

        const EqPtr each = l.equation("x^2=a+b")->clone();
        const ExprPtr squared = asOperator(each->left())->right();
        QVERIFY(each->solveWrong(x, K::SQU_ROOT_OF_EACH_SUMMAND));
        const OpPtr sum = asOperator(each->right());
        QCOMPARE(asOperator(sum->left())->right().data(), squared.data());
        QVERIFY(asOperator(sum->right())->right() != squared);
    }

    // The square written without brackets: the nodes down to the last term are new, so the
    // step it was made from, which shares the rest, reads as before.
    {
        const EqPtr step = l.equation("sqrt(x)=d+e*f");
        const EqPtr unbracketed = step->clone();
        const ExprPtr degree = asOperator(step->left())->right();
        const OpPtr sum = asOperator(step->right());
        const OpPtr product = asOperator(sum->right());
        QVERIFY(unbracketed->solveWrong(x, K::SQT_SQUARE_WITHOUT_BRACKETS));
        QCOMPARE(step->toString(), l.text("sqrt(x)=d+e*f"));
        const OpPtr newSum = asOperator(unbracketed->right());
        const OpPtr newProduct = asOperator(newSum->right());
        QVERIFY(newSum != sum && newProduct != product);
        QCOMPARE(newSum->left().data(), sum->left().data());
        QCOMPARE(newProduct->left().data(), product->left().data());
        const OpPtr square = asOperator(newProduct->right());
        QCOMPARE(square->left().data(), product->right().data());
        QCOMPARE(square->right().data(), degree.data());
    }
}

void TestWrongSteps::failureKeepsAnEarlierStamp() {
    // A copy of a wrong candidate carries its kind; a further failed call keeps it, and a
    // successful one replaces it.
    Letters l;
    const VarPtr x = l["x"];
    const EqPtr candidate = l.equation("(x+a)*b=c")->clone();
    QVERIFY(candidate->solveWrong(x, K::MUL_INVERSE));
    QCOMPARE(candidate->toString(), l.text("x+a=c*b"));

    const EqPtr again = candidate->clone();
    QCOMPARE(again->mistakeType(), K::MUL_INVERSE);
    QVERIFY(!again->solveWrong(x, K::SUB_INVERSE_THE_REMAINING));
    QCOMPARE(again->mistakeType(), K::MUL_INVERSE);
    QVERIFY(again->solveWrong(x, K::ADD_CROSSCHANGE_OPERATOR));
    QCOMPARE(again->mistakeType(), K::ADD_CROSSCHANGE_OPERATOR);
    QCOMPARE(again->toString(), l.text("x=(c*b)/a"));
    QCOMPARE(candidate->toString(), l.text("x+a=c*b"));
    QCOMPARE(candidate->mistakeType(), K::MUL_INVERSE);
}

// Random equations over distinct letters, walked step by step with the correct step: at
// every step every kind (and some values that are none) is committed on a fresh copy.
void TestWrongSteps::everyKindOnRandomEquations() {
    std::mt19937 rng(7041977u);
    // Roots and powers rarer than the four arithmetic operators, as in real tasks.
    const QVector<OperatorType> types{OperatorType::ADD, OperatorType::SUB, OperatorType::MUL,
                                      OperatorType::DIV, OperatorType::ADD, OperatorType::SUB,
                                      OperatorType::MUL, OperatorType::DIV, OperatorType::SQT,
                                      OperatorType::SQU};
    const QString squLine = QStringLiteral("solveWrongSquOrSqtInverse returns false");
    const int equations = 3000;

    int steps = 0;
    int applicableCalls = 0;
    int applicableMade = 0;
    QVector<int> madePerKind(kBeyondTheKinds, 0);
    QVector<int> triedPerKind(kBeyondTheKinds, 0);
    int stepsWithWrong = 0;

    // Every line written is checked per call; none may reach the test log.
    std::optional<MessageCapture> messages(std::in_place);
    for (int n = 0; n < equations; ++n) {
        Letters l;
        std::uniform_int_distribution<int> depth(1, 3);
        const ExprPtr left = randomTree(rng, depth(rng), l, types);
        const ExprPtr right = randomTree(rng, depth(rng) - 1, l, types);
        EqPtr current =
            QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, left, right);
        const auto &letters = l.all();
        const VarPtr x = letters.at(std::uniform_int_distribution<int>(0, letters.size() - 1)(rng));

        for (int guard = 0; guard < 20 && !current->isSolved(x); ++guard) {
            const QString currentText = current->toString();
            const ExprPtr xSide =
                containsVariable(current->left(), x) ? current->left() : current->right();
            const OperatorType undone = asOperator(xSide)->type();
            ++steps;

            QStringList wrongTexts;
            QVector<int> wrongKinds;
            for (int kind = -1; kind <= kBeyondTheKinds; ++kind) {
                const EqPtr step = current->clone();
                messages->clear();
                const bool made = step->solveWrong(x, static_cast<MistakeType>(kind));
                const QStringList lines = messages->lines();
                const QString context = QStringLiteral("%1 with %2 gives %3")
                                            .arg(currentText, kindName(kind), step->toString());

                const bool isKind = MistakeTable::find(static_cast<MistakeType>(kind));
                if (!isKind)
                    QVERIFY2(!made, qPrintable(context));
                QCOMPARE(int(step->mistakeType()), made ? kind : 0);
                const QString fault = structuralFault(current, step);
                QVERIFY2(fault.isEmpty(), qPrintable(fault + ": " + context));
                // Only the root and power generator can fail with a line through the
                // dispatcher; the others always find x in one of op's operands.
                const bool squKind = kind == int(K::SQU_INVERSE) || kind == int(K::SQT_INVERSE);
                const bool squFailed = squKind && !made;
                QVERIFY2(lines == (squFailed ? QStringList{squLine} : QStringList()),
                         qPrintable(lines.join('|') + ": " + context));
                QCOMPARE(current->toString(), currentText);
                QCOMPARE(current->mistakeType(), K::UNDEFINED_MISTAKE);

                if (!isKind || !Mistake::appliesTo(MistakeType(kind), undone))
                    continue;
                ++applicableCalls;
                ++triedPerKind[kind];
                if (!made)
                    continue;
                ++applicableMade;
                ++madePerKind[kind];
                wrongTexts.append(step->toString());
                wrongKinds.append(kind);
            }

            const EqPtr next = current->clone();
            const bool solvable = !next->solve(x).isNull();
            messages->clear();
            if (!wrongTexts.isEmpty())
                ++stepsWithWrong;
            // A wrong candidate that prints like the correct step or like another wrong one
            // would offer the learner two buttons that cannot be told apart.
            for (int i = 0; i < wrongTexts.size(); ++i) {
                const QString where =
                    QStringLiteral("%1 with %2 gives %3")
                        .arg(currentText, kindName(wrongKinds.at(i)), wrongTexts.at(i));
                QVERIFY2(!solvable || wrongTexts.at(i) != next->toString(),
                         qPrintable(where + ", the correct step"));
                for (int j = i + 1; j < wrongTexts.size(); ++j)
                    QVERIFY2(wrongTexts.at(i) != wrongTexts.at(j),
                             qPrintable(where + ", as " + kindName(wrongKinds.at(j)) + " does"));
            }
            if (!solvable)
                break; // x only in an exponent or degree
            current = next;
        }
    }

    messages.reset();
    QVERIFY(steps > equations);
    QVERIFY(applicableMade > 0);
    qInfo("%d equations, %d steps (%d with a wrong candidate); %d calls of a kind that applies "
          "to the undone operator, %d made a candidate",
          equations, steps, stepsWithWrong, applicableCalls, applicableMade);
    QStringList perKind;
    for (const MistakeTable::Row &row : MistakeTable::kRows) {
        const int kind = int(row.type);
        perKind.append(
            QStringLiteral("%1 %2/%3").arg(kind).arg(madePerKind[kind]).arg(triedPerKind[kind]));
    }
    qInfo("made/tried per kind: %s", qPrintable(perKind.join(QStringLiteral(", "))));
}

QTEST_APPLESS_MAIN(TestWrongSteps)

#include "tst_wrongsteps.moc"
