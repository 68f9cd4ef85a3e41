// SPDX-License-Identifier: GPL-3.0-or-later
// The wrong steps: each imitates one typical learner mistake while moving a term across
// the relation. Like the correct step they rewrite this equation in place and reuse the
// existing subtrees; only the operator nodes that the mistake needs are new.

#include "model/Constant.h"
#include "model/Equation.h"
#include "model/EquationText.h"
#include "model/StepLog.h"

namespace {

QSharedPointer<Operator> asOperator(const QSharedPointer<Expression> &e) {
    return e.dynamicCast<Operator>();
}

bool isOneOf(OperatorType type, OperatorType first, OperatorType second) {
    return type == first || type == second;
}

// Which child of a commutative operator stays with the variable and which one moves.
// The left child wins when both contain the variable.
struct KeptAndMoved {
    QSharedPointer<Expression> kept;
    QSharedPointer<Expression> moved;
    bool found = false;
};

KeptAndMoved commutativeSplit(const QSharedPointer<Variable> &v,
                              const QSharedPointer<Operator> &op) {
    KeptAndMoved split;
    if (containsVariable(op->left(), v)) {
        split.kept = op->left();
        split.moved = op->right();
        split.found = true;
    } else if (containsVariable(op->right(), v)) {
        split.kept = op->right();
        split.moved = op->left();
        split.found = true;
    }
    return split;
}

// The operand of a product or quotient that is a bracket around the variable: the left
// one if it is such an operator, else the right one.
struct Bracket {
    QSharedPointer<Operator> node;
    QSharedPointer<Expression> factor;
    bool first = false;
};

Bracket findBracket(const QSharedPointer<Variable> &v, const QSharedPointer<Operator> &op) {
    Bracket bracket;
    const QSharedPointer<Operator> left = asOperator(op->left());
    const QSharedPointer<Operator> right = asOperator(op->right());
    if (!left.isNull() && containsVariable(left, v)) {
        bracket.node = left;
        bracket.factor = op->right();
        bracket.first = true;
    } else if (!right.isNull() && containsVariable(right, v)) {
        bracket.node = right;
        bracket.factor = op->left();
        bracket.first = false;
    }
    return bracket;
}

// The degree of a square root or the exponent of a square that the program writes: 2.
bool isTwo(const QSharedPointer<Expression> &e) {
    const auto constant = e.dynamicCast<Constant>();
    return !constant.isNull() && constant->value() == 2;
}

QSharedPointer<Expression> two() {
    return QSharedPointer<Constant>::create(2);
}

// A sum or a difference, whose parts a learner may treat one by one.
QSharedPointer<Operator> asSumOrDifference(const QSharedPointer<Expression> &e) {
    const QSharedPointer<Operator> op = asOperator(e);
    return !op.isNull() && isOneOf(op->type(), OperatorType::ADD, OperatorType::SUB)
               ? op
               : QSharedPointer<Operator>();
}

bool isArithmetic(const QSharedPointer<Operator> &op) {
    return !op.isNull() && (isOneOf(op->type(), OperatorType::ADD, OperatorType::SUB) ||
                            isOneOf(op->type(), OperatorType::MUL, OperatorType::DIV));
}

// `side` with its last term as written squared by `exponent`: the spine down to that term is
// new, everything else is shared. Null when the side is not a sum, difference, product or
// quotient, or when its last term is a square or a root, whose own exponent or degree a
// square written after it would only blur.
QSharedPointer<Expression> squaredLastTerm(const QSharedPointer<Expression> &side,
                                           const QSharedPointer<Expression> &exponent) {
    const QSharedPointer<Operator> op = asOperator(side);
    if (!isArithmetic(op))
        return {};
    const QSharedPointer<Operator> right = asOperator(op->right());
    QSharedPointer<Expression> last;
    if (isArithmetic(right) && !EquationText::needsBrackets(right.data(), op->type(), false))
        last = squaredLastTerm(right, exponent);
    else if (right.isNull() || isArithmetic(right))
        last = QSharedPointer<Operator>::create(OperatorType::SQU, op->right(), exponent);
    if (last.isNull())
        return {};
    return QSharedPointer<Operator>::create(op->type(), op->left(), last);
}

} // namespace

QSharedPointer<Equation> Equation::wrongStep(const QSharedPointer<Variable> &v,
                                             MistakeType mistakeType) const {
    // Several kinds share a generator, which would commit its mistake on either operator.
    ExprPtr variableSide;
    ExprPtr other;
    if (!findSides(v, variableSide, other))
        return {};
    const OpPtr op = asOperator(variableSide);
    if (op.isNull() || !Mistake::appliesTo(mistakeType, op->type()))
        return {};
    QSharedPointer<Equation> step = clone();
    return step->solveWrong(v, mistakeType) ? step : QSharedPointer<Equation>();
}

bool Equation::solveWrong(const QSharedPointer<Variable> &v, MistakeType mistakeType) {
    if (isSolved(v))
        return false;

    ExprPtr variableSide;
    ExprPtr other;
    if (!findSides(v, variableSide, other))
        return false;

    // A side that contains the variable without being it is an operator.
    const OpPtr op = asOperator(variableSide);
    if (op.isNull())
        return false;

    // The generator of each kind of MistakeTable. No default: a new enumerator without its
    // case is a compiler warning, which the warnings-as-errors build stops at.
    bool made = false;
    switch (mistakeType) {
    case MistakeType::ADD_INVERSE:
    case MistakeType::MUL_INVERSE:
        made = solveWrongAddOrMulInverse(v, op, other);
        break;
    case MistakeType::SUB_INVERSE:
    case MistakeType::DIV_INVERSE:
        made = solveWrongSubOrDivInverse(v, op, other);
        break;
    case MistakeType::SQU_INVERSE:
    case MistakeType::SQT_INVERSE:
        made = solveWrongSquOrSqtInverse(v, op, other);
        break;
    case MistakeType::SUB_INVERSE_THE_REMAINING:
    case MistakeType::DIV_INVERSE_THE_REMAINING:
        made = solveWrongSubOrDivInverseTheRemaining(v, op, other);
        break;
    case MistakeType::ADD_CROSSCHANGE_OPERATOR:
    case MistakeType::MUL_CROSSCHANGE_OPERATOR:
        made = solveWrongCrossChangeOperatorAddOrMul(v, op, other);
        break;
    case MistakeType::SUB_CROSSCHANGE_OPERATOR:
    case MistakeType::DIV_CROSSCHANGE_OPERATOR:
        made = solveWrongCrossChangeOperatorSubOrDiv(v, op, other);
        break;
    case MistakeType::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER:
    case MistakeType::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER:
        made = solveWrongAddOrSubBeforeMulSwapOperatorOrder(v, op, other);
        break;
    case MistakeType::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER:
    case MistakeType::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER:
        made = solveWrongAddOrSubBeforeDivSwapOperatorOrder(v, op, other);
        break;
    case MistakeType::ADD_IN_MUL_DISTRIBUTIVE_LAW:
    case MistakeType::ADD_IN_DIV_DISTRIBUTIVE_LAW:
        made = solveWrongAddInMulOrDivDistributiveLaw(v, op, other);
        break;
    case MistakeType::SUB_IN_MUL_DISTRIBUTIVE_LAW:
    case MistakeType::SUB_IN_DIV_DISTRIBUTIVE_LAW:
        made = solveWrongSubInMulOrDivDistributiveLaw(v, op, other);
        break;
    case MistakeType::MUL_RECIPROCAL:
    case MistakeType::DIV_RECIPROCAL:
        made = solveWrongReciprocal(v, op, other);
        break;
    case MistakeType::MUL_ONE_SUMMAND:
    case MistakeType::DIV_ONE_SUMMAND:
        made = solveWrongOneSummand(v, op, other);
        break;
    case MistakeType::ADD_SWAPPED_ORDER:
        made = solveWrongSwappedOrder(v, op, other);
        break;
    case MistakeType::SQU_HALVED:
    case MistakeType::SQT_DOUBLED:
        made = solveWrongHalvedOrDoubled(v, op, other);
        break;
    case MistakeType::SQU_ROOT_OF_EACH_SUMMAND:
    case MistakeType::SQT_SQUARE_OF_EACH_SUMMAND:
        made = solveWrongEachSummand(v, op, other, true);
        break;
    case MistakeType::SQU_ROOT_OF_ONE_PART:
    case MistakeType::SQT_SQUARE_OF_ONE_PART:
        made = solveWrongEachSummand(v, op, other, false);
        break;
    case MistakeType::SQT_SQUARE_WITHOUT_BRACKETS:
        made = solveWrongSquareWithoutBrackets(v, op, other);
        break;
    case MistakeType::UNDEFINED_MISTAKE:
        break;
    }

    // Unlike the correct step, both rules go over both sides, every call made: a wrong
    // step may leave a double fraction or double subtraction on either side.
    simplifyDoubleFraction(m_left);
    simplifyDoubleFraction(m_right);
    simplifyDoubleSubtraction(m_left);
    simplifyDoubleSubtraction(m_right);

    if (!made)
        return false;
    m_mistakeType = mistakeType;
    return true;
}

bool Equation::solveWrongAddOrMulInverse(const VarPtr &v, const OpPtr &op, const ExprPtr &other) {
    const KeptAndMoved split = commutativeSplit(v, op);
    if (!split.found) {
        qCDebug(lcSteps) << "solveWrongAddOrMulInverse returns false";
        return false;
    }
    // The operation is carried over as it is instead of being inverted.
    place(op, split.kept, QSharedPointer<Operator>::create(op->type(), other, split.moved));
    return true;
}

bool Equation::solveWrongSubOrDivInverse(const VarPtr &v, const OpPtr &op, const ExprPtr &other) {
    if (!containsVariable(op->left(), v) && !containsVariable(op->right(), v)) {
        qCDebug(lcSteps) << "solveWrongSubOrDivInverse returns false";
        return false;
    }
    place(op, op->left(), QSharedPointer<Operator>::create(op->type(), other, op->right()));
    return true;
}

bool Equation::solveWrongSquOrSqtInverse(const VarPtr &v, const OpPtr &op, const ExprPtr &other) {
    if (!containsVariable(op->left(), v)) {
        qCDebug(lcSteps) << "solveWrongSquOrSqtInverse returns false";
        return false;
    }
    // Placed like the correct step, the base or radicand on the left: a candidate whose
    // variable stood elsewhere would be told apart by its place alone.
    m_left = op->left();
    m_right = QSharedPointer<Operator>::create(op->type(), other, op->right());
    return true;
}

bool Equation::solveWrongSubOrDivInverseTheRemaining(const VarPtr &v, const OpPtr &op,
                                                     const ExprPtr &other) {
    // The minuend or dividend moves and the variable's operand is left alone, as if the
    // minus sign or fraction line belonged to nothing. The variable's operand goes to the
    // other side, where the correct step puts it too.
    if (!containsVariable(op->right(), v))
        return false;
    place(op, QSharedPointer<Operator>::create(op->type(), other, op->left()), op->right());
    return true;
}

bool Equation::solveWrongCrossChangeOperatorAddOrMul(const VarPtr &v, const OpPtr &op,
                                                     const ExprPtr &other) {
    const KeptAndMoved split = commutativeSplit(v, op);
    if (!split.found) {
        qCDebug(lcSteps) << "solveWrongCrossChangeOperatorAddOrMul returns false";
        return false;
    }
    // Undoing the operation of the other level: a sum divided off, a product subtracted.
    const OperatorType type = Operator::inverseType(op->crossChangeType());
    place(op, split.kept, QSharedPointer<Operator>::create(type, other, split.moved));
    return true;
}

bool Equation::solveWrongCrossChangeOperatorSubOrDiv(const VarPtr &v, const OpPtr &op,
                                                     const ExprPtr &other) {
    if (!containsVariable(op->left(), v) && !containsVariable(op->right(), v)) {
        qCDebug(lcSteps) << "solveWrongCrossChangeOperatorSubOrDiv returns false";
        return false;
    }
    const OperatorType type = Operator::inverseType(op->crossChangeType());
    place(op, op->left(), QSharedPointer<Operator>::create(type, other, op->right()));
    return true;
}

bool Equation::solveWrongAddOrSubBeforeMulSwapOperatorOrder(const VarPtr &v, const OpPtr &op,
                                                            const ExprPtr &other) {
    const OpPtr product = asOperator(op->left());
    if (product.isNull() || !isOneOf(op->type(), OperatorType::ADD, OperatorType::SUB) ||
        product->type() != OperatorType::MUL)
        return false;

    // The factor without the variable is divided off first; if neither factor holds the
    // variable (it sits in op's right operand), the left factor goes.
    ExprPtr withVariable = product->right();
    ExprPtr coefficient = product->left();
    if (containsVariable(product->left(), v)) {
        withVariable = product->left();
        coefficient = product->right();
    }
    const auto inner = QSharedPointer<Operator>::create(op->type(), withVariable, op->right());
    const auto outer = QSharedPointer<Operator>::create(OperatorType::DIV, other, coefficient);
    place(op, inner, outer);
    return true;
}

bool Equation::solveWrongAddOrSubBeforeDivSwapOperatorOrder(const VarPtr &, const OpPtr &op,
                                                            const ExprPtr &other) {
    const OpPtr quotient = asOperator(op->left());
    if (quotient.isNull() || !isOneOf(op->type(), OperatorType::ADD, OperatorType::SUB) ||
        quotient->type() != OperatorType::DIV)
        return false;

    // The divisor is multiplied over first, wherever the variable sits.
    const auto inner = QSharedPointer<Operator>::create(op->type(), quotient->left(), op->right());
    const auto outer =
        QSharedPointer<Operator>::create(OperatorType::MUL, other, quotient->right());
    place(op, inner, outer);
    return true;
}

bool Equation::solveWrongAddInMulOrDivDistributiveLaw(const VarPtr &v, const OpPtr &op,
                                                      const ExprPtr &other) {
    if (!isOneOf(op->type(), OperatorType::MUL, OperatorType::DIV))
        return false;
    const Bracket bracket = findBracket(v, op);
    if (bracket.node.isNull() || bracket.node->type() != OperatorType::ADD)
        return false;

    ExprPtr withVariable;
    ExprPtr summand;
    if (containsVariable(bracket.node->left(), v)) {
        withVariable = bracket.node->left();
        summand = bracket.node->right();
    } else if (containsVariable(bracket.node->right(), v)) {
        withVariable = bracket.node->right();
        summand = bracket.node->left();
    } else {
        return false;
    }
    if (withVariable.isNull() || summand.isNull() || bracket.factor.isNull() || other.isNull())
        return false;

    // The summand leaves the bracket as if the factor did not apply to it; the factor
    // keeps its position.
    const auto outer = QSharedPointer<Operator>::create(OperatorType::SUB, other, summand);
    const auto inner =
        bracket.first ? QSharedPointer<Operator>::create(op->type(), withVariable, bracket.factor)
                      : QSharedPointer<Operator>::create(op->type(), bracket.factor, withVariable);
    place(op, inner, outer);
    return true;
}

bool Equation::solveWrongSubInMulOrDivDistributiveLaw(const VarPtr &v, const OpPtr &op,
                                                      const ExprPtr &other) {
    if (!isOneOf(op->type(), OperatorType::MUL, OperatorType::DIV))
        return false;
    const Bracket bracket = findBracket(v, op);
    if (bracket.node.isNull() || bracket.node->type() != OperatorType::SUB)
        return false;

    const ExprPtr minuend = bracket.node->left();
    const ExprPtr subtrahend = bracket.node->right();
    if (!containsVariable(minuend, v) && !containsVariable(subtrahend, v))
        return false;
    if (minuend.isNull() || subtrahend.isNull() || bracket.factor.isNull() || other.isNull())
        return false;

    // The subtrahend is added to the other side, even when it holds the variable, and the
    // minuend takes the bracket's place.
    const auto outer = QSharedPointer<Operator>::create(OperatorType::ADD, other, subtrahend);
    const auto inner = bracket.first
                           ? QSharedPointer<Operator>::create(op->type(), minuend, bracket.factor)
                           : QSharedPointer<Operator>::create(op->type(), bracket.factor, minuend);
    place(op, inner, outer);
    return true;
}

bool Equation::solveWrongReciprocal(const VarPtr &v, const OpPtr &op, const ExprPtr &other) {
    // x·a = b gives x = a/b: the division the wrong way round. x/a = b gives x = a/b too: the
    // divisor divided by the other side instead of multiplying it. (A quotient with the
    // variable in its divisor turned upside down is DIV_INVERSE_THE_REMAINING.)
    if (op->type() == OperatorType::DIV) {
        if (!containsVariable(op->left(), v))
            return false;
        place(op, op->left(),
              QSharedPointer<Operator>::create(OperatorType::DIV, op->right(), other));
        return true;
    }
    if (op->type() != OperatorType::MUL)
        return false;
    const KeptAndMoved split = commutativeSplit(v, op);
    if (!split.found)
        return false;
    place(op, split.kept, QSharedPointer<Operator>::create(OperatorType::DIV, split.moved, other));
    return true;
}

bool Equation::solveWrongOneSummand(const VarPtr &v, const OpPtr &op, const ExprPtr &other) {
    // x·a = b + c gives x = b/a + c; x/a = b − c gives x = b·a − c: only the first part of
    // the other side is divided or multiplied.
    const OpPtr sum = asSumOrDifference(other);
    if (sum.isNull())
        return false;
    ExprPtr kept;
    ExprPtr moved;
    if (op->type() == OperatorType::MUL) {
        const KeptAndMoved split = commutativeSplit(v, op);
        if (!split.found)
            return false;
        kept = split.kept;
        moved = split.moved;
    } else if (op->type() == OperatorType::DIV) {
        if (!containsVariable(op->left(), v) && !containsVariable(op->right(), v))
            return false;
        kept = op->left();
        moved = op->right();
    } else {
        return false;
    }
    const auto part = QSharedPointer<Operator>::create(op->inverseType(), sum->left(), moved);
    place(op, kept, QSharedPointer<Operator>::create(sum->type(), part, sum->right()));
    return true;
}

bool Equation::solveWrongSwappedOrder(const VarPtr &v, const OpPtr &op, const ExprPtr &other) {
    // x + a = b gives x = a − b: the subtraction written the wrong way round.
    if (op->type() != OperatorType::ADD)
        return false;
    const KeptAndMoved split = commutativeSplit(v, op);
    if (!split.found)
        return false;
    place(op, split.kept, QSharedPointer<Operator>::create(OperatorType::SUB, split.moved, other));
    return true;
}

bool Equation::solveWrongHalvedOrDoubled(const VarPtr &v, const OpPtr &op, const ExprPtr &other) {
    // x² = c gives x = c/2, √x = c gives x = 2·c: the two of the square taken for a factor.
    // It is the step's own 2 that becomes the divisor or factor, so the line shares it with
    // the step and the explanation can mark it as the part that moved.
    if (!isOneOf(op->type(), OperatorType::SQU, OperatorType::SQT) ||
        !containsVariable(op->left(), v) || !isTwo(op->right()))
        return false;
    m_left = op->left();
    if (op->type() == OperatorType::SQU)
        m_right = QSharedPointer<Operator>::create(OperatorType::DIV, other, op->right());
    else
        m_right = QSharedPointer<Operator>::create(OperatorType::MUL, op->right(), other);
    return true;
}

bool Equation::solveWrongEachSummand(const VarPtr &v, const OpPtr &op, const ExprPtr &other,
                                     bool each) {
    // x² = a + b gives x = √a + √b (each) or x = √a + b (one); √x = a + b gives x = a² + b²
    // or x = a² + b. Of a product or a quotient the root or square may be taken part by part,
    // so there only forgetting one part is a mistake: x² = a·b gives x = √a·b.
    const OpPtr parts = asOperator(other);
    if (parts.isNull() || !isOneOf(op->type(), OperatorType::SQU, OperatorType::SQT) ||
        !containsVariable(op->left(), v) || !isTwo(op->right()))
        return false;
    const bool sum = isOneOf(parts->type(), OperatorType::ADD, OperatorType::SUB);
    const bool product = isOneOf(parts->type(), OperatorType::MUL, OperatorType::DIV);
    if (!(sum || (product && !each)))
        return false;
    const OperatorType inverse = op->inverseType();
    // The first part takes the step's own 2, the part that moved; a second one is new, as a
    // node may hang in a tree only once.
    const auto first = QSharedPointer<Operator>::create(inverse, parts->left(), op->right());
    const ExprPtr second =
        each ? QSharedPointer<Operator>::create(inverse, parts->right(), two()) : parts->right();
    m_left = op->left();
    m_right = QSharedPointer<Operator>::create(parts->type(), first, second);
    return true;
}

bool Equation::solveWrongSquareWithoutBrackets(const VarPtr &v, const OpPtr &op,
                                               const ExprPtr &other) {
    // √x = a + b gives x = a + b², √x = a·b gives x = a·b², √x = a/(b + c) gives
    // x = a/(b + c)²: the square written after the other side without brackets, so that it
    // belongs to the last term as written only. The square takes the step's own 2, the part
    // that moved.
    if (op->type() != OperatorType::SQT || !containsVariable(op->left(), v) || !isTwo(op->right()))
        return false;
    const ExprPtr squared = squaredLastTerm(other, op->right());
    if (squared.isNull())
        return false;
    m_left = op->left();
    m_right = squared;
    return true;
}
