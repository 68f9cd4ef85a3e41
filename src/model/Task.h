// SPDX-License-Identifier: GPL-3.0-or-later
// One task: the equation the learner starts from and the variable to solve for in it.
#pragma once

#include "model/Equation.h"
#include "model/Variable.h"

#include <QSharedPointer>

struct Task {
    QSharedPointer<Equation> equation;
    // One of the equation's leaves, the very object, not a copy.
    QSharedPointer<Variable> unknown;
};
