// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SameReading.h"

#include "model/Constant.h"
#include "model/Equation.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include <QVector>

namespace {
// Compares two trees by flattening chains before matching them. Where a sum or difference is at
// the root of either tree, sumTerms() lists signed terms; where a product is, factors() lists its
// factors; the lists are then matched position by position through equal() again. Other nodes are
// compared child by child. The lists hold plain pointers into the trees, which must outlive the
// call.
struct Term {
    bool minus;
    const Expression *expression;
};

const Operator *asOperator(const Expression *e) {
    return dynamic_cast<const Operator *>(e);
}

// The terms of a chain of sums and differences in order: a subtrahend stays one term, a
// summand on either side joins the chain.
void sumTerms(const Expression *e, bool minus, QVector<Term> &out) {
    const Operator *op = asOperator(e);
    if (op && !minus && op->type() == OperatorType::ADD) {
        sumTerms(op->left().data(), false, out);
        sumTerms(op->right().data(), false, out);
    } else if (op && !minus && op->type() == OperatorType::SUB) {
        sumTerms(op->left().data(), false, out);
        // So (a − b) + c lists a, −b, c, while a − (b + c) lists a and −(b + c): different
        // lengths, different readings.
        out.append({true, op->right().data()});
    } else {
        out.append({minus, e});
    }
}

// Both a · (b · c) and (a · b) · c give a, b, c. A quotient stays one factor, so a · (b / c) gives
// a and b / c.
void factors(const Expression *e, QVector<const Expression *> &out) {
    const Operator *op = asOperator(e);
    if (op && op->type() == OperatorType::MUL) {
        factors(op->left().data(), out);
        factors(op->right().data(), out);
    } else {
        out.append(e);
    }
}

bool isSum(const Operator *op) {
    return op && (op->type() == OperatorType::ADD || op->type() == OperatorType::SUB);
}
} // namespace

bool SameReading::equal(const Expression *a, const Expression *b) {
    // Two null trees count as equal, a null and a real one do not.
    if (!a || !b)
        return !a && !b;
    const auto *va = dynamic_cast<const Variable *>(a);
    const auto *vb = dynamic_cast<const Variable *>(b);
    // One variable is enough to decide: the other node must then be a variable of the same name.
    if (va || vb)
        return va && vb && va->name() == vb->name();
    const auto *ca = dynamic_cast<const Constant *>(a);
    const auto *cb = dynamic_cast<const Constant *>(b);
    if (ca || cb)
        return ca && cb && ca->value() == cb->value();
    const Operator *oa = asOperator(a);
    const Operator *ob = asOperator(b);
    if (!oa || !ob)
        return false;
    if (isSum(oa) || isSum(ob)) {
        QVector<Term> ta;
        QVector<Term> tb;
        sumTerms(a, false, ta);
        sumTerms(b, false, tb);
        // A list of one would hold the node itself, and comparing it would call equal() on the
        // same pair without end.
        if (ta.size() != tb.size() || ta.size() < 2)
            return false;
        // Order counts, so a + b and b + a are different readings.
        for (int i = 0; i < ta.size(); ++i) {
            if (ta[i].minus != tb[i].minus || !equal(ta[i].expression, tb[i].expression))
                return false;
        }
        return true;
    }
    if (oa->type() == OperatorType::MUL || ob->type() == OperatorType::MUL) {
        QVector<const Expression *> fa;
        QVector<const Expression *> fb;
        factors(a, fa);
        factors(b, fb);
        if (fa.size() != fb.size() || fa.size() < 2)
            return false;
        for (int i = 0; i < fa.size(); ++i) {
            if (!equal(fa[i], fb[i]))
                return false;
        }
        return true;
    }
    // Quotients, squares and roots are not flattened: a / (b / c) differs from (a / b) / c.
    return oa->type() == ob->type() && equal(oa->left().data(), ob->left().data()) &&
           equal(oa->right().data(), ob->right().data());
}

// The sides are not interchangeable: a = b does not equal b = a.
bool SameReading::equal(const Equation &a, const Equation &b) {
    return a.relation() == b.relation() && equal(a.left().data(), b.left().data()) &&
           equal(a.right().data(), b.right().data());
}
