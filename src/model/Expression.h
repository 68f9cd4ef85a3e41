// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

class Variable;

// A node of an expression tree. Nodes are always held through QSharedPointer and
// may hang in several trees at once; a task's variable is recognised by object
// identity, never by its name.
class Expression : public QObject {
    Q_OBJECT
public:
    Expression() = default;
    ~Expression() override = default;

    virtual QString toString() const;
    virtual QSharedPointer<Expression> clone() const = 0;
};

bool isOperator(const Expression *e);
bool isConstant(const Expression *e);
bool isVariable(const Expression *e);

// True when e is the very Variable object v holds (names are not compared).
bool isSameVariable(const Expression *e, const QSharedPointer<Variable> &v);

// Whether the object v occurs anywhere in the tree e.
bool containsVariable(const QSharedPointer<Expression> &e, const QSharedPointer<Variable> &v);
