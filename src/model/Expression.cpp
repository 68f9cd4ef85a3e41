// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Expression.h"

#include "model/Constant.h"
#include "model/Operator.h"
#include "model/Variable.h"

// Fallback for node classes that don't override it: they yield a null string, which also counts as
// empty.
QString Expression::toString() const {
    return QString();
}

// A null pointer gives false here and in the two checks below, since dynamic_cast passes null
// through.
bool isOperator(const Expression *e) {
    return dynamic_cast<const Operator *>(e) != nullptr;
}

bool isConstant(const Expression *e) {
    return dynamic_cast<const Constant *>(e) != nullptr;
}

bool isVariable(const Expression *e) {
    return dynamic_cast<const Variable *>(e) != nullptr;
}

// The null checks matter: without them a null e and a null v would compare equal and count as a
// match.
bool isSameVariable(const Expression *e, const QSharedPointer<Variable> &v) {
    // Identity only: two variables of the same name are still different variables.
    return isVariable(e) && !v.isNull() && e == v.data();
}

bool containsVariable(const QSharedPointer<Expression> &e, const QSharedPointer<Variable> &v) {
    if (e.isNull())
        return false;
    if (isSameVariable(e.data(), v))
        return true;
    // Only operators have children, so a constant or a different variable ends the recursion here.
    const auto *op = dynamic_cast<const Operator *>(e.data());
    if (op == nullptr)
        return false;
    const bool inLeft = containsVariable(op->left(), v);
    const bool inRight = containsVariable(op->right(), v);
    return inLeft || inRight;
}

#include "moc_Expression.cpp"
