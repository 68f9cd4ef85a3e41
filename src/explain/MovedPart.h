// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Equation.h"
#include "model/Expression.h"
#include "model/Variable.h"

#include <QSharedPointer>
#include <QString>

// The part of an equation that a step carried from the variable's side to the other side:
// the summand, factor, subtrahend, divisor or exponent that moved. It is found from the two
// lines alone, by the leaves they share (every line of a task holds the same leaf objects),
// so it needs to know nothing of how the line was made, right or wrong.
namespace MovedPart {

struct Parts {
    // The part as it stood in the step, and the node of the line it became; either is null
    // where there is nothing to mark (no part moved, or it is not drawn, like the "2" of a
    // square root).
    QSharedPointer<Expression> inStep;
    QSharedPointer<Expression> inLine;
};

Parts find(const Equation &step, const Equation &line, const QSharedPointer<Variable> &variable);

// The colour of the mark, in the drawn lines and in the texts alike: neither the blue of the
// letters nor the red of the variable.
inline constexpr char kColour[] = "#1d8a36";

// The part as a text names it: its display form in bold in the mark's colour, in brackets
// when it is a sum or a difference ("subtract (a + b)"). Empty for no part.
QString html(const QSharedPointer<Expression> &part);

} // namespace MovedPart
