// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Variable.h"

// Prints a variable named x as _x_ and clones it by name alone.
QString Variable::toString() const {
    return QLatin1Char('_') + m_name + QLatin1Char('_');
}

QSharedPointer<Expression> Variable::clone() const {
    return QSharedPointer<Variable>::create(m_name);
}
