// SPDX-License-Identifier: GPL-3.0-or-later
// The expression tree and the Equation it builds up: text forms, the operator table,
// node identity under copying, and the two simplification rules.

#include "TreeBuilder.h"

#include <QWeakPointer>
#include <QtTest>

using namespace TreeBuilder;

namespace {
// A node that keeps the base class's text form.
class PlainExpression : public Expression {
public:
    // Overrides nothing but clone(), so toString() called on this type runs the inherited version
    // that baseTextIsEmpty() checks.
    QSharedPointer<Expression> clone() const override {
        return QSharedPointer<PlainExpression>::create();
    }
};
} // namespace

// QtTest calls the private slots one after the other in the order declared here. The class has no
// fields, so each test builds its own trees and none depends on what an earlier one left behind.
class TestExpression : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs slots by name: the one ending in _data fills a table once, then its partner
    // runs once for each row. Renaming only one of the two breaks the link.
    void operatorTable_data();
    void operatorTable();
    void multiplicationSignIsOneControlCharacter();

    void toString_data();
    void toString();
    void baseTextIsEmpty();

    void nodeKinds();
    void variablesAreToldApartByIdentity();
    void containsVariableSearchesBothBranches();

    void cloneCopiesOperatorsAndSharesLeaves();
    void cloneOfLeavesMakesNewObjects();
    void settersReleaseTheReplacedChild();

    void relationString_data();
    void relationString();
    void equationCloneSharesLeavesOnly();
    void isSolved_data();
    void isSolved();

    void simplifyDoubleFraction_data();
    void simplifyDoubleFraction();
    void doubleFractionReusesTheOperatorNodes();
    void simplifyDoubleSubtraction_data();
    void simplifyDoubleSubtraction();
    void simplifyingACloneLeavesTheSourceAlone();
};

void TestExpression::operatorTable_data() {
    // Plain int rather than the enum, so that rows can also hold numbers that stand for no
    // operator, such as 42 and -1.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("symbol");
    // Both this column and crossChange hold operator numbers. ADD (1) has the inverse 2, which is
    // SUB, and the cross change 3, which is MUL.
    QTest::addColumn<int>("inverse");
    QTest::addColumn<int>("crossChange");

    const QString undefined = QStringLiteral("[undefined]");
    const QString unknown = QStringLiteral("!!!");
    // Number 0 uses the same text for name and symbol and maps to itself both ways.
    QTest::newRow("UNDEFINED") << 0 << undefined << undefined << 0 << 0;
    QTest::newRow("ADD") << 1 << "ADD"
                         << "+" << 2 << 3;
    QTest::newRow("SUB") << 2 << "SUB"
                         << "-" << 1 << 4;
    // Built from a QChar because a narrow literal streamed into a QString column is read as UTF-8,
    // where a lone byte 0x95 is not a valid character.
    QTest::newRow("MUL") << 3 << "MUL" << QString(QChar(0x0095)) << 4 << 1;
    QTest::newRow("DIV") << 4 << "DIV"
                         << "/" << 3 << 2;
    // Square and root undo each other (5 and 6), but neither has a cross change, so that column
    // gives 0, the undefined type.
    QTest::newRow("SQU") << 5 << "SQU"
                         << "^" << 6 << 0;
    QTest::newRow("SQT") << 6 << "SQT"
                         << "SQRT" << 5 << 0;
    // Numbers outside 0 to 6 are their own inverse, yet their cross change is 0 and not the number
    // itself: 42 gives 42 and 0.
    QTest::newRow("7") << 7 << unknown << unknown << 7 << 0;
    QTest::newRow("42") << 42 << unknown << unknown << 42 << 0;
    QTest::newRow("-1") << -1 << unknown << unknown << -1 << 0;
}

void TestExpression::operatorTable() {
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, symbol);
    QFETCH(int, inverse);
    QFETCH(int, crossChange);

    const auto t = static_cast<OperatorType>(type);
    QCOMPARE(Operator::typeName(t), name);
    QCOMPARE(Operator::symbol(t), symbol);
    QCOMPARE(int(Operator::inverseType(t)), inverse);
    QCOMPARE(int(Operator::crossChangeType(t)), crossChange);

    // The member forms answer for the node's own type.
    const OpPtr node = op(type, variable("a"), variable("b"));
    QCOMPARE(node->typeName(), name);
    QCOMPARE(node->symbol(), symbol);
    QCOMPARE(int(node->inverseType()), inverse);
    QCOMPARE(int(node->crossChangeType()), crossChange);
}

void TestExpression::multiplicationSignIsOneControlCharacter() {
    // The embedded font draws its dot at U+0095; a middle dot or a cross would not match.
    const QString sign = mul(variable("a"), variable("b"))->symbol();
    // Must come before the calls to at(0), which need at least one character. A failed QCOMPARE
    // returns from the test, so an empty sign never gets that far.
    QCOMPARE(sign.size(), 1);
    QCOMPARE(sign.at(0).unicode(), ushort(0x0095));
    QCOMPARE(kMultiplicationSign, sign.at(0));
}

void TestExpression::toString_data() {
    QTest::addColumn<ExprPtr>("expression");
    QTest::addColumn<QString>("text");

    Letters l;
    // A streamed value must have exactly the type of its column, so a variable or operator pointer
    // is converted to ExprPtr first.
    QTest::newRow("variable") << ExprPtr(variable("x")) << "_x_";
    QTest::newRow("long name") << ExprPtr(variable("rate")) << "_rate_";
    // An operator prints its type name and then both operands in parentheses, split by a
    // semicolon. Variables stand between underscores and constants stand bare, so the text shows
    // the tree's full structure, here the product nested as the right operand of the sum.
    QTest::newRow("nested") << l.parse("x+2*y") << "ADD(_x_;MUL(2;_y_))";
    QTest::newRow("left-nested") << l.parse("(a-b)/c") << "DIV(SUB(_a_;_b_);_c_)";
    QTest::newRow("power") << l.parse("x^2") << "SQU(_x_;2)";
    QTest::newRow("root") << l.parse("sqrt(a+b;3)") << "SQT(ADD(_a_;_b_);3)";
    QTest::newRow("undefined type")
        << ExprPtr(op(0, variable("a"), constant(1))) << "[undefined](_a_;1)";
    // An unknown type still prints its operands; only the name falls back, to the same text the
    // operator table gives for 7 or 42.
    QTest::newRow("unknown type") << ExprPtr(op(9, variable("a"), constant(1))) << "!!!(_a_;1)";

    // Six significant digits, shorter of fixed and exponent form, no trailing zeros.
    QTest::newRow("2") << constant(2) << "2";
    QTest::newRow("0.5") << constant(0.5) << "0.5";
    QTest::newRow("-3") << constant(-3) << "-3";
    QTest::newRow("1/3") << constant(1.0 / 3.0) << "0.333333";
    QTest::newRow("123456") << constant(123456) << "123456";
    // Seven digits no longer fit into six: 1.234567 is rounded to 1.23457 and the exponent 6 is
    // written out. 123456 in the row above has the exponent 5 and stays in fixed form.
    QTest::newRow("1234567") << constant(1234567) << "1.23457e+06";
    QTest::newRow("0.0001") << constant(0.0001) << "0.0001";
    // The small end of the same rule: the exponent -4 of 0.0001 still prints in fixed form, while
    // -5 switches to the exponent form.
    QTest::newRow("0.00001") << constant(0.00001) << "1e-05";
    QTest::newRow("2.50") << constant(2.50) << "2.5";
}

void TestExpression::toString() {
    QFETCH(ExprPtr, expression);
    QFETCH(QString, text);
    QCOMPARE(expression->toString(), text);
}

void TestExpression::baseTextIsEmpty() {
    const PlainExpression plain;
    // Qt treats a null and an empty QString as equal, so this accepts either.
    QCOMPARE(plain.toString(), QString());
}

void TestExpression::nodeKinds() {
    // One node of each kind is put to all three predicates, so a predicate that accepts too much
    // fails just as one that accepts too little.
    const ExprPtr o = add(variable("a"), constant(1));
    const ExprPtr c = constant(1);
    const ExprPtr v = variable("a");

    QVERIFY(isOperator(o.data()));
    QVERIFY(!isConstant(o.data()));
    QVERIFY(!isVariable(o.data()));

    QVERIFY(!isOperator(c.data()));
    QVERIFY(isConstant(c.data()));
    QVERIFY(!isVariable(c.data()));

    QVERIFY(!isOperator(v.data()));
    QVERIFY(!isConstant(v.data()));
    QVERIFY(isVariable(v.data()));

    // A null pointer is of no kind, so callers can ask about a missing child without testing for
    // it first.
    QVERIFY(!isOperator(nullptr));
    QVERIFY(!isConstant(nullptr));
    QVERIFY(!isVariable(nullptr));
}

void TestExpression::variablesAreToldApartByIdentity() {
    const VarPtr x1 = variable("x");
    // Same name, separate object: the name plays no part in the comparisons below.
    const VarPtr x2 = variable("x");
    const ExprPtr tree = add(x1, mul(constant(2), variable("y")));

    QVERIFY(isSameVariable(x1.data(), x1));
    QVERIFY(!isSameVariable(x1.data(), x2));
    QVERIFY(!isSameVariable(x2.data(), x1));
    QVERIFY(!isSameVariable(nullptr, x1));
    // A null on either side, as the node or as the variable looked for, counts as no match.
    QVERIFY(!isSameVariable(x1.data(), VarPtr()));

    QVERIFY(containsVariable(tree, x1));
    QVERIFY(!containsVariable(tree, x2));
}

void TestExpression::containsVariableSearchesBothBranches() {
    // A Letters object gives one Variable for each name: l["x"] is the very object that parse()
    // puts into a tree for x. A second Letters would break the identity searches below.
    Letters l;
    const VarPtr x = l["x"];
    // Searching an empty tree finds nothing and needs no check beforehand.
    QVERIFY(!containsVariable(ExprPtr(), x));
    QVERIFY(containsVariable(x, x));
    QVERIFY(!containsVariable(constant(1), x));
    QVERIFY(!containsVariable(l["a"], x));
    // Here x is the deepest leaf on the right, and in the next row the deepest on the left. The
    // third row has the second one's shape without x, so a search that always says yes fails
    // there.
    QVERIFY(containsVariable(l.parse("(a*b)-(c/(d+x))"), x));
    QVERIFY(containsVariable(l.parse("((x*b)-c)/d"), x));
    QVERIFY(!containsVariable(l.parse("((a*b)-c)/d"), x));
    // A node with a missing child is searched on its other side.
    QVERIFY(containsVariable(add(ExprPtr(), x), x));
}

void TestExpression::cloneCopiesOperatorsAndSharesLeaves() {
    Letters l;
    const ExprPtr source = l.parse("x+2*y");
    const ExprPtr copy = source->clone();

    QCOMPARE(copy->toString(), source->toString());

    const auto sourceOps = operatorNodes(source);
    const auto copyOps = operatorNodes(copy);
    // The loop below would pass on an empty list, so the count is fixed first: one sum and one
    // product. Both trees are still held at this point, so different addresses mean different
    // nodes.
    QCOMPARE(copyOps.size(), 2);
    for (const Expression *node : copyOps)
        QVERIFY(!sourceOps.contains(node));

    // Compares pointers, not texts: the copy refers to the same x, 2 and y in the same order, the
    // constant included.
    QCOMPARE(leafNodes(copy), leafNodes(source));
    const ExprPtr copiedX = asOperator(copy)->left();
    QVERIFY(isSameVariable(copiedX.data(), l["x"]));

    // Changing the copy's operator nodes leaves the source as it was.
    asOperator(asOperator(copy)->right())->setType(OperatorType::DIV);
    // Replaces the copy's reference to the shared x and not the x itself, which is why the source
    // text still shows _x_.
    asOperator(copy)->setLeft(constant(7));
    QCOMPARE(source->toString(), QStringLiteral("ADD(_x_;MUL(2;_y_))"));
    QCOMPARE(copy->toString(), QStringLiteral("ADD(7;DIV(2;_y_))"));

    // A missing child stays missing.
    const ExprPtr partial = op(OperatorType::SUB, ExprPtr(), l["x"])->clone();
    QVERIFY(asOperator(partial)->left().isNull());
    // The cast brings both pointers to the type Expression *, so that QCOMPARE gets two values of
    // one type.
    QCOMPARE(asOperator(partial)->right().data(), static_cast<Expression *>(l["x"].data()));
}

// The counterpart to the test above: a leaf asked directly for a clone returns a new object,
// whereas cloning an operator shares its leaves. Code that clones a side which may be a lone
// variable has to keep the two cases apart, since a cloned variable is no longer the one solved
// for.
void TestExpression::cloneOfLeavesMakesNewObjects() {
    const VarPtr x = variable("x");
    const ExprPtr xCopy = x->clone();
    QVERIFY(xCopy.data() != x.data());
    QVERIFY(isVariable(xCopy.data()));
    QCOMPARE(xCopy.dynamicCast<Variable>()->name(), QStringLiteral("x"));
    // The name survives the copy, but the identity does not.
    QVERIFY(!isSameVariable(xCopy.data(), x));

    const ExprPtr c = constant(0.25);
    const ExprPtr cCopy = c->clone();
    QVERIFY(cCopy.data() != c.data());
    QCOMPARE(cCopy.dynamicCast<Constant>()->value(), 0.25);
}

void TestExpression::settersReleaseTheReplacedChild() {
    ExprPtr a = variable("a");
    ExprPtr b = variable("b");
    // Weak pointers watch the leaves without owning them; a shared pointer here would keep them
    // alive and the checks could not succeed.
    QWeakPointer<Expression> watchA = a;
    QWeakPointer<Expression> watchB = b;
    OpPtr node = add(a, b);
    // Gives up the test's own references, which leaves the node as the sole owner of both leaves.
    // Without this step a would outlive its replacement.
    a.reset();
    b.reset();

    node->setLeft(constant(1));
    QVERIFY(watchA.isNull());
    // Replacing the left child leaves the right one owned.
    QVERIFY(!watchB.isNull());

    // The last owner going takes the whole tree with it.
    QWeakPointer<Operator> watchNode = node;
    node.reset();
    QVERIFY(watchNode.isNull());
    QVERIFY(watchB.isNull());
}

void TestExpression::relationString_data() {
    QTest::addColumn<int>("relation");
    QTest::addColumn<QString>("text");
    QTest::newRow("EQUAL") << 0 << "=";
    QTest::newRow("GREATER") << 1 << ">";
    QTest::newRow("GREATER_EQUAL") << 2 << ">=";
    QTest::newRow("LESS") << 3 << "<";
    QTest::newRow("LESS_EQUAL") << 4 << "<=";
    // A number outside 0 to 4 yields an empty text, both from the static form and from an equation
    // that carries it.
    QTest::newRow("5") << 5 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestExpression::relationString() {
    QFETCH(int, relation);
    QFETCH(QString, text);
    const auto r = static_cast<Equation::RelationType>(relation);
    QCOMPARE(Equation::relationString(r), text);

    const Equation e(r, variable("x"), add(variable("a"), constant(1)));
    QCOMPARE(e.relationString(), text);
    // With an empty relation text both blanks remain, so the rows 5 and -1 expect two spaces in a
    // row.
    QCOMPARE(e.toString(), QStringLiteral("_x_ %1 ADD(_a_;1)").arg(text));
}

void TestExpression::equationCloneSharesLeavesOnly() {
    Letters l;
    const VarPtr x = l["x"];
    const EqPtr source = l.equation("x = a*(b+c)");
    // A newly read equation carries no mistake. The next line sets one, because a clone that
    // merely kept this starting value would otherwise pass unnoticed.
    QCOMPARE(source->mistakeType(), MistakeType::UNDEFINED_MISTAKE);
    source->setMistakeType(MistakeType::DIV_CROSSCHANGE_OPERATOR);

    const EqPtr copy = source->clone();
    QCOMPARE(copy->toString(), source->toString());
    QCOMPARE(copy->relation(), source->relation());
    QCOMPARE(copy->mistakeType(), MistakeType::DIV_CROSSCHANGE_OPERATOR);

    // A lone variable side is the same object, so the copy is solved for the same x.
    QCOMPARE(copy->left().data(), source->left().data());
    QVERIFY(copy->isSolved(x));
    QCOMPARE(leafNodes(copy->right()), leafNodes(source->right()));
    for (const Expression *node : operatorNodes(copy->right()))
        QVERIFY(!operatorNodes(source->right()).contains(node));

    // The mirrored case: the operator is on the left, the lone variable on the right, and the
    // relation is not a plain equals sign. The left side must be a new node and the right side the
    // same object.
    const EqPtr unequal = l.equation("a+x >= b");
    const EqPtr unequalCopy = unequal->clone();
    QCOMPARE(unequalCopy->relation(), Equation::RelationType::GREATER_EQUAL);
    QCOMPARE(unequalCopy->right().data(), unequal->right().data());
    QVERIFY(unequalCopy->left().data() != unequal->left().data());
    QCOMPARE(unequalCopy->mistakeType(), MistakeType::UNDEFINED_MISTAKE);
}

void TestExpression::isSolved_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<bool>("solved");
    QTest::newRow("x = 5") << "x = 5" << true;
    QTest::newRow("5 = x") << "5 = x" << true;
    // Counts as solved although x occurs on the other side as well: a side that is x alone is
    // enough, and the other side is not searched.
    QTest::newRow("x = a + x") << "x = a + x" << true;
    // Nothing is simplified for the check, so x + 0 and 1*x are not x alone.
    QTest::newRow("x + 0 = 5") << "x + 0 = 5" << false;
    QTest::newRow("1*x = 5") << "1*x = 5" << false;
    QTest::newRow("a = b") << "a = b" << false;
    // The kind of relation makes no difference.
    QTest::newRow("x < a") << "x < a" << true;
}

void TestExpression::isSolved() {
    QFETCH(QString, equation);
    QFETCH(bool, solved);
    Letters l;
    const VarPtr x = l["x"];
    const EqPtr e = l.equation(equation);
    QCOMPARE(e->isSolved(x), solved);
    // Holds for the clone only because a lone variable side is shared and not copied.
    QCOMPARE(e->clone()->isSolved(x), solved);
    // Another variable of the same name is not the one solved for.
    QVERIFY(!e->isSolved(variable("x")));
}

void TestExpression::simplifyDoubleFraction_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("result");
    QTest::newRow("(a/b)/c") << "(a/b)/c" << true << "a/(b*c)";
    // Dividing by a quotient multiplies by its divisor: with a=12, c=6 and d=2, 12/(6/2) is 4 and
    // (12*2)/6 is 4.
    QTest::newRow("a/(c/d)") << "a/(c/d)" << true << "(a*d)/c";
    QTest::newRow("(a/b)/(c/d)") << "(a/b)/(c/d)" << true << "(a*d)/(b*c)";
    // One call makes one rewrite at the top. The result (a/b)/(c*d) is again a double fraction and
    // would take a second call.
    QTest::newRow("((a/b)/c)/d: top only") << "((a/b)/c)/d" << true << "(a/b)/(c*d)";
    QTest::newRow("(a*b)/c") << "(a*b)/c" << false << "(a*b)/c";
    QTest::newRow("a/b") << "a/b" << false << "a/b";
    QTest::newRow("(a/b)*(c/d)") << "(a/b)*(c/d)" << false << "(a/b)*(c/d)";
    QTest::newRow("x+(a/b)/c: not at the top") << "x+(a/b)/c" << false << "x+(a/b)/c";
    QTest::newRow("lone variable") << "a" << false << "a";
}

void TestExpression::simplifyDoubleFraction() {
    QFETCH(QString, side);
    QFETCH(bool, changed);
    QFETCH(QString, result);
    Letters l;
    // The other side is a double fraction too, so a rewrite that reached beyond the side passed in
    // would change its text.
    const EqPtr e = l.equation(side + " = y/(z/w)");
    const QString otherSide = e->right()->toString();
    QCOMPARE(e->simplifyDoubleFraction(e->left()), changed);
    // The expected result is parsed and printed as a tree, so operand order counts: d*a in place
    // of a*d would fail.
    QCOMPARE(e->left()->toString(), l.parse(result)->toString());
    QCOMPARE(e->right()->toString(), otherSide);
}

void TestExpression::doubleFractionReusesTheOperatorNodes() {
    Letters l;
    const EqPtr e = l.equation("(a/b)/(c/d) = y");
    // These shared pointers keep the three old nodes alive during the rewrite, so no new node can
    // be given a freed address and pass for an old one.
    const ExprPtr top = e->left();
    const ExprPtr leftQuotient = asOperator(top)->left();
    const ExprPtr rightQuotient = asOperator(top)->right();
    QVERIFY(e->simplifyDoubleFraction(e->left()));
    // The side is rewritten in place: same top node, same two inner nodes, now products.
    QCOMPARE(e->left().data(), top.data());
    QCOMPARE(asOperator(top)->left().data(), leftQuotient.data());
    QCOMPARE(asOperator(top)->right().data(), rightQuotient.data());
    // Left to right this is (a*d)/(b*c), made of the original leaf objects. The extra parentheses
    // keep the macro from splitting its argument at the commas inside the braces.
    QCOMPARE(leafNodes(top), (QVector<const Expression *>{l["a"].data(), l["d"].data(),
                                                          l["b"].data(), l["c"].data()}));

    // With only one quotient the top node stays and one new product is made.
    const EqPtr f = l.equation("(a/b)/c = y");
    const ExprPtr fTop = f->left();
    QVERIFY(f->simplifyDoubleFraction(f->left()));
    QCOMPARE(f->left().data(), fTop.data());
    QCOMPARE(asOperator(fTop)->left().data(), static_cast<Expression *>(l["a"].data()));
}

void TestExpression::simplifyDoubleSubtraction_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("result");
    // With a=10, c=5 and d=2, 10-(5-2) is 7 and (10+2)-5 is 7.
    QTest::newRow("a-(c-d)") << "a-(c-d)" << true << "(a+d)-c";
    // When the left operand is a difference as well, d is added last and the top becomes a sum.
    // With a=10, b=1, c=5 and d=2, 9-3 is 6 and (9-5)+2 is 6.
    QTest::newRow("(a-b)-(c-d)") << "(a-b)-(c-d)" << true << "((a-b)-c)+d";
    // Only a difference on the right triggers the rule; one on the left already reads in order.
    QTest::newRow("(a-b)-c") << "(a-b)-c" << false << "(a-b)-c";
    QTest::newRow("a-b") << "a-b" << false << "a-b";
    QTest::newRow("a-(b+c)") << "a-(b+c)" << false << "a-(b+c)";
    QTest::newRow("(a-b)+(c-d)") << "(a-b)+(c-d)" << false << "(a-b)+(c-d)";
    QTest::newRow("x*(a-(b-c)): not at the top") << "x*(a-(b-c))" << false << "x*(a-(b-c))";
    QTest::newRow("(a/b)/c is no difference") << "(a/b)/c" << false << "(a/b)/c";
}

void TestExpression::simplifyDoubleSubtraction() {
    QFETCH(QString, side);
    QFETCH(bool, changed);
    QFETCH(QString, result);
    Letters l;
    // As in the fraction test the other side could be simplified too, here y-(z-w), and must stay
    // as it is.
    const EqPtr e = l.equation("y-(z-w) = " + side);
    const QString otherSide = e->left()->toString();
    // Has to be collected before the call, which rewrites the side in place.
    const auto leavesBefore = leafNodes(e->right());
    QCOMPARE(e->simplifyDoubleSubtraction(e->right()), changed);
    QCOMPARE(e->right()->toString(), l.parse(result)->toString());
    QCOMPARE(e->left()->toString(), otherSide);
    // Rewriting moves leaves about but never copies or drops one.
    auto leavesAfter = leafNodes(e->right());
    auto sortedBefore = leavesBefore;
    // The rule changes the order of the leaves, a c d becoming a d c, so both lists are sorted by
    // address and compared as collections. A lost or doubled leaf still shows.
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(leavesAfter.begin(), leavesAfter.end());
    QCOMPARE(leavesAfter, sortedBefore);
}

void TestExpression::simplifyingACloneLeavesTheSourceAlone() {
    Letters l;
    // Each side fits one of the two rules, so both rewrites really take place on the copy.
    const EqPtr source = l.equation("(a/b)/(c/d) = (a-b)-(c-d)");
    const QString before = source->toString();
    const EqPtr copy = source->clone();
    QVERIFY(copy->simplifyDoubleFraction(copy->left()));
    QVERIFY(copy->simplifyDoubleSubtraction(copy->right()));
    QCOMPARE(source->toString(), before);
    QCOMPARE(copy->toString(), l.text("(a*d)/(b*c) = ((a-b)-c)+d"));
}

// Runs the tests without creating an application object, so a test added here cannot rely on an
// event loop.
QTEST_APPLESS_MAIN(TestExpression)

#include "tst_expression.moc"
