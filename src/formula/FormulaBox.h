// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

// One laid-out part of a formula and the parts inside it. Coordinates are in formula units (a
// pixel at full size) from the formula's top left corner; `axis` is the height of the math
// axis (the minus sign's bar) on which the part's operands, signs and fraction bar sit.
struct FormulaBox {
    enum class Kind { Row, Fraction, Root, Power, Brackets, Letter, Number, Sign };

    Kind kind = Kind::Row;
    QRectF rect;
    qreal axis = 0;
    // Letters, numbers and signs: the text drawn.
    QString text;
    // Of the text, the bar, the root sign or the brackets.
    QColor colour;
    // 0 at full size, 1 for an exponent, 2 for an exponent's exponent.
    int level = 0;
    // A row: left operand, sign, right operand. A fraction: numerator, denominator. A root:
    // its radicand. A power: base, exponent. Brackets: their content.
    std::vector<FormulaBox> children;

    void translate(qreal dx, qreal dy);
    // The box and every part inside it, the box first.
    template <typename Visit> void visit(Visit &&visitor) const {
        visitor(*this);
        for (const FormulaBox &child : children)
            child.visit(visitor);
    }
};
