// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expression.h"

class Variable : public Expression {
public:
    explicit Variable(QString name) : m_name(std::move(name)) {}

    QString name() const { return m_name; }

    QString toString() const override;
    // A new Variable of the same name: a different variable for isSameVariable.
    QSharedPointer<Expression> clone() const override;

private:
    QString m_name;
};
