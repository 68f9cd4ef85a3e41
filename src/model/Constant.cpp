// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Constant.h"

// Prints a constant to six significant digits, 2.3456789 as 2.34568, and clones it as a new
// object.
QString Constant::toString() const {
    return QString::number(m_value, 'g', 6);
}

QSharedPointer<Expression> Constant::clone() const {
    return QSharedPointer<Constant>::create(m_value);
}
