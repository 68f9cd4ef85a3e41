// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/EquationText.h"

#include "model/Constant.h"
#include "model/Equation.h"
#include "model/Operator.h"
#include "model/Variable.h"

namespace {
// Writes an expression or an equation as one line of text with Unicode signs. display() picks a
// form by the kind of node and hands roots, powers and operands to helpers, which call display()
// again for their children. Since a single line has no fraction bars to group by, bracketed()
// decides from the parent's operator and the side whether an operand needs brackets, and
// needsBrackets() gives callers the same decision.
const QString kDigits[] = {QStringLiteral("⁰"), QStringLiteral("¹"), QStringLiteral("²"),
                           QStringLiteral("³"), QStringLiteral("⁴"), QStringLiteral("⁵"),
                           QStringLiteral("⁶"), QStringLiteral("⁷"), QStringLiteral("⁸"),
                           QStringLiteral("⁹")};

bool isSum(OperatorType type) {
    return type == OperatorType::ADD || type == OperatorType::SUB;
}

// A small whole number as superscript digits; empty for anything else.
QString superscript(const Expression *expression) {
    const auto *constant = dynamic_cast<const Constant *>(expression);
    // The range is tested before the casts, since an int could not hold a very large value. 12
    // gives ¹²; 2.5, -1 and 100 give an empty text, and the callers then use a bracketed form.
    if (!constant || constant->value() < 0 || constant->value() > 99 ||
        constant->value() != int(constant->value())) {
        return QString();
    }
    QString text;
    for (const QChar digit : QString::number(int(constant->value()))) {
        text += kDigits[digit.digitValue()];
    }
    return text;
}

// Brackets where the text would otherwise be read in another order than the tree has; the
// drawn formula needs fewer, since its fraction bars and roots group by themselves.
bool bracketed(const Expression *child, OperatorType parent, bool isLeft) {
    const auto *op = dynamic_cast<const Operator *>(child);
    // A root brackets its own radicand, and a power binds tighter than anything but another power:
    // (a²)³ keeps its brackets.
    if (!op || op->type() == OperatorType::SQT ||
        (op->type() == OperatorType::SQU && parent != OperatorType::SQU)) {
        return false;
    }
    const OperatorType type = op->type();
    switch (parent) {
    case OperatorType::SUB:
        // a - (b + c) needs them; (a - b) - c already reads from the left.
        return !isLeft && isSum(type);
    case OperatorType::MUL:
        return isSum(type) || type == OperatorType::DIV;
    case OperatorType::DIV:
        // A product may stand bare on the left, but a / (b · c) would change its value without
        // brackets.
        return isSum(type) || type == OperatorType::DIV || (!isLeft && type == OperatorType::MUL);
    case OperatorType::SQU:
        // Sums, products, quotients and powers get here. Roots returned above, so the square of √a
        // is written √a².
        return true;
    default:
        // Covers ADD: a + (b - c) loses its brackets, which leaves the value unchanged.
        return false;
    }
}

QString operand(const QSharedPointer<Expression> &child, OperatorType parent, bool isLeft) {
    const QString text = EquationText::display(child.data());
    return bracketed(child.data(), parent, isLeft) ? QLatin1Char('(') + text + QLatin1Char(')')
                                                   : text;
}

QString root(const Operator &op) {
    const QString degree = op.right() ? superscript(op.right().data()) : QString();
    QString sign = QStringLiteral("√");
    // No degree or a degree of 2 gives the bare √, and 3 gives ³√; one without a superscript form
    // goes in brackets before the sign.
    if (op.right() && degree != kDigits[2]) {
        sign = degree.isEmpty()
                   ? QStringLiteral("(%1)√").arg(EquationText::display(op.right().data()))
                   : degree + sign;
    }
    const QString radicand = EquationText::display(op.left().data());
    return isOperator(op.left().data()) ? sign + QLatin1Char('(') + radicand + QLatin1Char(')')
                                        : sign + radicand;
}

QString power(const Operator &op) {
    const QString base = operand(op.left(), OperatorType::SQU, true);
    // Without a right operand the power is a square. An empty text therefore means that the
    // operand exists, and the last line may read it.
    const QString exponent = op.right() ? superscript(op.right().data()) : kDigits[2];
    if (!exponent.isEmpty()) {
        return base + exponent;
    }
    return base + QStringLiteral("^(") + EquationText::display(op.right().data()) +
           QLatin1Char(')');
}

QString relation(Equation::RelationType type) {
    switch (type) {
    case Equation::RelationType::GREATER_EQUAL:
        return QStringLiteral("≥");
    case Equation::RelationType::LESS_EQUAL:
        return QStringLiteral("≤");
    default:
        return Equation::relationString(type);
    }
}
} // namespace

QString EquationText::display(const Expression *expression) {
    if (!expression) {
        return QString();
    }
    if (const auto *variable = dynamic_cast<const Variable *>(expression)) {
        return variable->name();
    }
    if (const auto *constant = dynamic_cast<const Constant *>(expression)) {
        return constant->toString();
    }
    const auto *op = dynamic_cast<const Operator *>(expression);
    if (!op) {
        return expression->toString();
    }
    switch (op->type()) {
    case OperatorType::SQT:
        return root(*op);
    case OperatorType::SQU:
        return power(*op);
    case OperatorType::MUL:
        return operand(op->left(), op->type(), true) + QStringLiteral(" · ") +
               operand(op->right(), op->type(), false);
    default:
        return operand(op->left(), op->type(), true) + QLatin1Char(' ') + op->symbol() +
               QLatin1Char(' ') + operand(op->right(), op->type(), false);
    }
}

QString EquationText::display(const Equation &equation) {
    return display(equation.left().data()) + QLatin1Char(' ') + relation(equation.relation()) +
           QLatin1Char(' ') + display(equation.right().data());
}

bool EquationText::needsBrackets(const Expression *child, OperatorType parent, bool isLeft) {
    return bracketed(child, parent, isLeft);
}
