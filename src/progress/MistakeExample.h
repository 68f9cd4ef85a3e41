// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Equation.h"
#include "model/Expression.h"
#include "model/Mistake.h"
#include "model/Variable.h"

#include <QSharedPointer>

// A small step of its own on which a mistake kind is shown: the step, the wrong line that
// kind makes of it and the right line, solved for x. Made from a fixed list of steps, the
// first one the kind can be committed on; no random draw, so the task on screen stays as
// seeded. Null lines when no step of the list suits the kind.
struct MistakeExample {
    QSharedPointer<Variable> variable;
    QSharedPointer<Equation> step;
    QSharedPointer<Equation> wrong;
    QSharedPointer<Equation> right;

    bool isNull() const { return step.isNull(); }
    static MistakeExample build(MistakeType mistake);
};
