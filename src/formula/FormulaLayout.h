// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formula/FormulaBox.h"
#include "model/Equation.h"
#include "model/Variable.h"

#include <QColor>

// Lays an equation out as a mathematics teacher writes it. Every part has a width and a
// height above and below its math axis: the operands of +, −, · and the relation sit on one
// axis; a fraction's bar lies on the axis with numerator and denominator centred above and
// below; brackets grow with their content, symmetrically about the axis; a root's sign covers
// its radicand with a little room (no index: every root is a square root); an exponent is set
// smaller at its base's upper right, touching the base's box.
//
// Brackets go where the order of operations needs them. Letters are blue, numbers black,
// signs, bars and brackets blue, the variable red; the highlighted node with all below it in
// the highlight colour, the variable staying red. A node of unknown kind draws nothing.
class FormulaLayout {
public:
    FormulaLayout(const Variable *variable, const Expression *highlight,
                  const QColor &highlightColour);

    // The equation's box, its top left corner at (0, 0).
    FormulaBox layOut(const Equation &equation) const;

    // Whether an operator node of this type is drawn in brackets as that operand of its parent.
    static bool needsBrackets(OperatorType type, OperatorType parentType, bool isLeft);

private:
    FormulaBox node(const QSharedPointer<Expression> &expression, OperatorType parentType,
                    bool isLeft, int level, const QColor &inherited) const;
    FormulaBox operatorNode(const class Operator &op, int level, const QColor &colour) const;

    const Variable *m_variable;
    const Expression *m_highlight;
    QColor m_highlightColour;
};
