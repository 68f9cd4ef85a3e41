// SPDX-License-Identifier: GPL-3.0-or-later
// The part a step moves to the other side, found from the two lines alone, for every mistake
// kind and the correct step over generated tasks; and the hint's sentence of what to do.

#include "../model/TreeBuilder.h"

#include "explain/EquationInfo.h"
#include "explain/MovedPart.h"
#include "model/EquationText.h"
#include "model/MistakeTable.h"
#include "model/RandomSource.h"
#include "model/TaskGenerator.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace TreeBuilder;

namespace {

QSet<const Expression *> leavesOf(const ExprPtr &node) {
    const QVector<const Expression *> leaves = leafNodes(node);
    return QSet<const Expression *>(leaves.begin(), leaves.end());
}

// The variable's side of a step, and its other side.
ExprPtr variableSide(const Equation &step, const VarPtr &v) {
    return containsVariable(step.left(), v) ? step.left() : step.right();
}

// The operand of `op` without the variable; its left one when both or neither hold it.
ExprPtr withoutVariable(const OpPtr &op, const VarPtr &v) {
    return containsVariable(op->left(), v) ? op->right() : op->left();
}

// What each kind moves, read off the step as a teacher would point at it. `known` is false
// for a kind this table does not list.
ExprPtr expectedPart(MistakeType kind, const OpPtr &op, const VarPtr &v, bool &known) {
    known = true;
    switch (kind) {
    case MistakeType::UNDEFINED_MISTAKE: // the correct step
        if (op->type() == OperatorType::ADD || op->type() == OperatorType::MUL)
            return withoutVariable(op, v);
        if (op->type() == OperatorType::SQT)
            return {}; // a root's degree is not drawn
        return op->right();
    case MistakeType::ADD_INVERSE:
    case MistakeType::MUL_INVERSE:
    case MistakeType::ADD_CROSSCHANGE_OPERATOR:
    case MistakeType::MUL_CROSSCHANGE_OPERATOR:
    case MistakeType::MUL_RECIPROCAL:
    case MistakeType::MUL_ONE_SUMMAND:
    case MistakeType::ADD_SWAPPED_ORDER:
        return withoutVariable(op, v);
    case MistakeType::DIV_ONE_SUMMAND:
    case MistakeType::DIV_RECIPROCAL:
        return op->right();
    // The square's exponent is what these move, as the correct step does: halving takes it
    // for a divisor, the roots of the parts take it as their degree. The line holds the step's
    // own 2 there, so the part is found from the lines.
    case MistakeType::SQU_HALVED:
    case MistakeType::SQU_ROOT_OF_EACH_SUMMAND:
    case MistakeType::SQU_ROOT_OF_ONE_PART:
        return op->right();
    // The root's degree moves, which is not drawn in the step; in the line it is the factor 2
    // or an exponent, marked there.
    case MistakeType::SQT_DOUBLED:
    case MistakeType::SQT_SQUARE_OF_EACH_SUMMAND:
    case MistakeType::SQT_SQUARE_OF_ONE_PART:
    case MistakeType::SQT_SQUARE_WITHOUT_BRACKETS:
        return {};
    case MistakeType::SUB_INVERSE:
    case MistakeType::DIV_INVERSE:
    case MistakeType::SQU_INVERSE:
    case MistakeType::SUB_CROSSCHANGE_OPERATOR:
    case MistakeType::DIV_CROSSCHANGE_OPERATOR:
        return op->right();
    case MistakeType::SQT_INVERSE:
        return {};
    case MistakeType::SUB_INVERSE_THE_REMAINING:
    case MistakeType::DIV_INVERSE_THE_REMAINING:
        return op->left();
    case MistakeType::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER:
    case MistakeType::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER:
        return withoutVariable(asOperator(op->left()), v);
    case MistakeType::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER:
    case MistakeType::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER:
        return asOperator(op->left())->right();
    case MistakeType::ADD_IN_MUL_DISTRIBUTIVE_LAW:
    case MistakeType::ADD_IN_DIV_DISTRIBUTIVE_LAW:
    case MistakeType::SUB_IN_MUL_DISTRIBUTIVE_LAW:
    case MistakeType::SUB_IN_DIV_DISTRIBUTIVE_LAW: {
        const OpPtr left = asOperator(op->left());
        const OpPtr bracket = left && containsVariable(left, v) ? left : asOperator(op->right());
        if (bracket->type() == OperatorType::SUB)
            return bracket->right();
        return withoutVariable(bracket, v);
    }
    }
    known = false;
    return {};
}

QString plain(QString html) {
    return html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

} // namespace

class TestMovedPart : public QObject {
    Q_OBJECT

private slots:
    void partOfEveryKindOverGeneratedTasks();
    void partSplitByARewriteIsMarkedByAPiece();
    void explanationNamesThePartAfterItsTerm();
    void hintSentence_data();
    void hintSentence();
};

void TestMovedPart::partOfEveryKindOverGeneratedTasks() {
    QHash<int, int> checked;
    int unknownKinds = 0;
    const TaskGenerator generator;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        for (const Difficulty difficulty :
             {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert}) {
            RandomSource::seed(seed);
            const Task task = generator.generate(difficulty);
            QSharedPointer<Equation> step = task.equation;
            for (int depth = 0; depth < 12 && !step->isSolved(task.unknown); ++depth) {
                const OpPtr op = asOperator(variableSide(*step, task.unknown));
                QVERIFY(op);
                QList<MistakeType> kinds{MistakeType::UNDEFINED_MISTAKE};
                for (const MistakeTable::Row &row : MistakeTable::kRows)
                    kinds.append(row.type);
                QSharedPointer<Equation> correct;
                for (const MistakeType kind : kinds) {
                    // Only the kinds the pool draws for this operator, as the Controller does.
                    if (kind != MistakeType::UNDEFINED_MISTAKE &&
                        !Mistake::appliesTo(kind, op->type()))
                        continue;
                    QSharedPointer<Equation> line = step->clone();
                    const bool made = kind == MistakeType::UNDEFINED_MISTAKE
                                          ? !line->solve(task.unknown).isNull()
                                          : line->solveWrong(task.unknown, kind);
                    if (!made)
                        continue;
                    if (kind == MistakeType::UNDEFINED_MISTAKE)
                        correct = line;
                    const MovedPart::Parts parts = MovedPart::find(*step, *line, task.unknown);
                    bool known = false;
                    const ExprPtr expected = expectedPart(kind, op, task.unknown, known);
                    const QString where =
                        QStringLiteral("%1: %2 -> %3")
                            .arg(int(kind))
                            .arg(EquationText::display(*step), EquationText::display(*line));
                    if (known) {
                        QVERIFY2(parts.inStep == expected, qPrintable(where));
                    } else {
                        ++unknownKinds;
                    }
                    // The mark in the line is a piece of what left the step, on the other side
                    // now.
                    if (!parts.inLine.isNull()) {
                        const QSet<const Expression *> from =
                            leavesOf(variableSide(*step, task.unknown));
                        QVERIFY2(from.contains(leavesOf(parts.inLine)), qPrintable(where));
                        if (!parts.inStep.isNull())
                            QVERIFY2(leavesOf(parts.inStep).contains(leavesOf(parts.inLine)),
                                     qPrintable(where));
                    } else {
                        // Only the drawn-nowhere degree of a root is left unmarked.
                        QVERIFY2(op->type() == OperatorType::SQU || op->type() == OperatorType::SQT,
                                 qPrintable(where));
                        QVERIFY2(line->toString().contains(QLatin1String("SQT")) ||
                                     EquationText::display(*line).contains(QChar(0x221a)),
                                 qPrintable(where));
                    }
                    checked[int(kind)] += 1;
                }
                QVERIFY(correct);
                step = correct;
            }
        }
    }
    // Every kind was met and checked.
    QCOMPARE(checked.size(), MistakeTable::kCount + 1);
    QCOMPARE(unknownKinds, 0);
}

void TestMovedPart::partSplitByARewriteIsMarkedByAPiece() {
    // x + (d - e) = c: the right step gives x = c - (d - e), which is rewritten to
    // x = (c + e) - d; the part is split, and one of its pieces is marked.
    Letters letters;
    const QSharedPointer<Equation> step = letters.equation(QStringLiteral("x+(d-e)=c"));
    QSharedPointer<Equation> line = step->clone();
    QVERIFY(line->solve(letters[QStringLiteral("x")]));
    QCOMPARE(EquationText::display(*line),
             EquationText::display(*letters.equation(QStringLiteral("x=c+e-d"))));
    const MovedPart::Parts parts = MovedPart::find(*step, *line, letters[QStringLiteral("x")]);
    QCOMPARE(EquationText::display(parts.inStep.data()),
             EquationText::display(letters.parse(QStringLiteral("d-e")).data()));
    QVERIFY(parts.inLine);
    QVERIFY(parts.inLine == letters[QStringLiteral("d")] ||
            parts.inLine == letters[QStringLiteral("e")]);
}

void TestMovedPart::explanationNamesThePartAfterItsTerm() {
    Letters letters;
    const QString part = MovedPart::html(letters.parse(QStringLiteral("a+b")));
    QCOMPARE(plain(part), QStringLiteral("(a + b)"));
    QVERIFY(part.contains(QLatin1String(MovedPart::kColour)));
    const QString text = EquationInfo::mistakeText(MistakeType::SUB_INVERSE, QStringLiteral("x"),
                                                   MovedPart::html(letters[QStringLiteral("d")]));
    QVERIFY2(plain(text).contains(QLatin1String("the subtrahend d,")), qPrintable(text));
    // Without a part the term stands alone, with no placeholder or double blank left.
    const QString alone = plain(EquationInfo::mistakeText(MistakeType::SUB_INVERSE, "x"));
    QVERIFY2(alone.contains(QLatin1String("the subtrahend, ")), qPrintable(alone));
    QVERIFY(!alone.contains(QLatin1String("%2")));
    // The mark on the button has said it already.
    for (const MistakeTable::Row &row : MistakeTable::kRows)
        QVERIFY(!EquationInfo::mistakeText(row.type, "x", part).contains(QLatin1String("wrong")));
}

void TestMovedPart::hintSentence_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("addition") << "x+d=c"
                              << "Subtract d from both sides.";
    QTest::newRow("addition, variable right") << "d+x=c"
                                              << "Subtract d from both sides.";
    QTest::newRow("sum moved") << "x*a+(b+d)=c"
                               << "Subtract (b + d) from both sides.";
    QTest::newRow("subtraction") << "c=x-d"
                                 << "Add d to both sides.";
    QTest::newRow("variable in the subtrahend") << "a-x=c"
                                                << "Add x to both sides.";
    QTest::newRow("multiplication") << "a*x=c"
                                    << "Divide both sides by a.";
    QTest::newRow("product moved") << "(x+b)*(a*d)=c"
                                   << "Divide both sides by a · d.";
    QTest::newRow("division") << "x/d=c"
                              << "Multiply both sides by d.";
    QTest::newRow("difference as divisor") << "x/(a-b)=c"
                                           << "Multiply both sides by (a - b).";
    QTest::newRow("square") << "x^2=c"
                            << "Take the square root of both sides.";
    QTest::newRow("square root") << "sqrt(x+a)=c"
                                 << "Square both sides.";
}

void TestMovedPart::hintSentence() {
    QFETCH(QString, step);
    QFETCH(QString, sentence);
    Letters letters;
    const QSharedPointer<Equation> equation = letters.equation(step);
    QSharedPointer<Equation> line = equation->clone();
    const QSharedPointer<SolveStrategy> strategy = line->solve(letters[QStringLiteral("x")]);
    QVERIFY(strategy);
    const MovedPart::Parts parts = MovedPart::find(*equation, *line, letters[QStringLiteral("x")]);
    QCOMPARE(plain(strategy->actionSentence(MovedPart::html(parts.inStep))), sentence);
}

QTEST_GUILESS_MAIN(TestMovedPart)
#include "tst_movedpart.moc"
