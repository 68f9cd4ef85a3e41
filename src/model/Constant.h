// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expression.h"

// A fixed number in an expression tree; without a setter, a different value needs a new node.
class Constant : public Expression {
public:
    explicit Constant(double value) : m_value(value) {}

    double value() const { return m_value; }

    QString toString() const override;
    QSharedPointer<Expression> clone() const override;

private:
    double m_value;
};
