// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Builds expression trees and equations for tests from a short infix text, so that a
// case table can read "x*(a/b)=c" instead of a pile of constructor calls.
//
// Grammar: sums of products; '+', '-', '*', '/' left-associative with the usual
// precedence, '^' (SQU, binds tightest), "sqrt(e;n)" (SQT, degree n; "sqrt(e)" means
// degree 2), parentheses, numbers (Constant) and names made of letters and digits
// (Variable). An equation is two such texts joined by "=", "<", "<=", ">" or ">=".
//
// All trees built through one Letters share one Variable object per name, which is how
// a task's variable is one object in every equation of the task.

#include "model/Constant.h"
#include "model/Equation.h"
#include "model/Expression.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <cmath>
#include <limits>
#include <random>

namespace TreeBuilder {

using ExprPtr = QSharedPointer<Expression>;
using VarPtr = QSharedPointer<Variable>;
using OpPtr = QSharedPointer<Operator>;
using EqPtr = QSharedPointer<Equation>;

inline VarPtr variable(const QString &name) {
    return QSharedPointer<Variable>::create(name);
}
inline ExprPtr constant(double value) {
    return QSharedPointer<Constant>::create(value);
}
inline OpPtr op(OperatorType type, ExprPtr left, ExprPtr right) {
    return QSharedPointer<Operator>::create(type, std::move(left), std::move(right));
}
// For the values outside the enumeration that some tests need.
inline OpPtr op(int type, ExprPtr left, ExprPtr right) {
    return op(static_cast<OperatorType>(type), std::move(left), std::move(right));
}
inline OpPtr add(ExprPtr l, ExprPtr r) {
    return op(OperatorType::ADD, std::move(l), std::move(r));
}
inline OpPtr sub(ExprPtr l, ExprPtr r) {
    return op(OperatorType::SUB, std::move(l), std::move(r));
}
inline OpPtr mul(ExprPtr l, ExprPtr r) {
    return op(OperatorType::MUL, std::move(l), std::move(r));
}
inline OpPtr div(ExprPtr l, ExprPtr r) {
    return op(OperatorType::DIV, std::move(l), std::move(r));
}
inline OpPtr sqt(ExprPtr l, ExprPtr r) {
    return op(OperatorType::SQT, std::move(l), std::move(r));
}
inline OpPtr squ(ExprPtr l, ExprPtr r) {
    return op(OperatorType::SQU, std::move(l), std::move(r));
}

inline OpPtr asOperator(const ExprPtr &e) {
    return e.dynamicCast<Operator>();
}

// The operator nodes of a tree, top-down and left before right.
inline void collectOperators(const ExprPtr &e, QVector<const Expression *> &out) {
    const OpPtr o = asOperator(e);
    if (o.isNull())
        return;
    out.append(o.data());
    collectOperators(o->left(), out);
    collectOperators(o->right(), out);
}
inline QVector<const Expression *> operatorNodes(const ExprPtr &e) {
    QVector<const Expression *> out;
    collectOperators(e, out);
    return out;
}

// The leaf nodes of a tree (constants and variables), left to right.
inline void collectLeaves(const ExprPtr &e, QVector<const Expression *> &out) {
    if (e.isNull())
        return;
    const OpPtr o = asOperator(e);
    if (o.isNull()) {
        out.append(e.data());
        return;
    }
    collectLeaves(o->left(), out);
    collectLeaves(o->right(), out);
}
inline QVector<const Expression *> leafNodes(const ExprPtr &e) {
    QVector<const Expression *> out;
    collectLeaves(e, out);
    return out;
}

// The numeric value of a tree for the given values of its variables (keyed by object);
// NaN when a variable has no value or a node is of no arithmetic type.
inline double evaluate(const ExprPtr &e, const QHash<const Expression *, double> &values) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (e.isNull())
        return nan;
    if (const auto c = e.dynamicCast<Constant>())
        return c->value();
    if (isVariable(e.data()))
        return values.value(e.data(), nan);
    const OpPtr o = asOperator(e);
    const double l = evaluate(o->left(), values);
    const double r = evaluate(o->right(), values);
    switch (o->type()) {
    case OperatorType::ADD:
        return l + r;
    case OperatorType::SUB:
        return l - r;
    case OperatorType::MUL:
        return l * r;
    case OperatorType::DIV:
        return l / r;
    case OperatorType::SQT:
        return std::pow(l, 1.0 / r);
    case OperatorType::SQU:
        return std::pow(l, r);
    case OperatorType::UNDEFINED:
        break;
    }
    return nan;
}

class Letters {
public:
    // The one variable of that name in this scope, made on first use.
    VarPtr operator[](const QString &name) {
        VarPtr &v = m_variables[name];
        if (v.isNull()) {
            v = variable(name);
            m_order.append(v);
        }
        return v;
    }
    // A variable under a name not used yet in this scope: a, b, ..., z, a1, b1, ...
    VarPtr fresh() {
        for (;;) {
            const int n = m_freshCount++;
            QString name(QChar(QLatin1Char('a').unicode() + n % 26));
            if (n >= 26)
                name += QString::number(n / 26);
            if (!m_variables.contains(name))
                return (*this)[name];
        }
    }
    // Every variable of this scope, in the order they were made.
    const QVector<VarPtr> &all() const { return m_order; }

    ExprPtr parse(const QString &text) {
        Parser p{this, text, 0};
        ExprPtr e = p.sum();
        p.skipSpace();
        if (p.pos != text.size())
            qFatal("TreeBuilder: unexpected '%s' in \"%s\"", qPrintable(text.mid(p.pos)),
                   qPrintable(text));
        return e;
    }

    EqPtr equation(const QString &text) {
        static const struct {
            const char *token;
            Equation::RelationType relation;
        } relations[] = {{"<=", Equation::RelationType::LESS_EQUAL},
                         {">=", Equation::RelationType::GREATER_EQUAL},
                         {"=", Equation::RelationType::EQUAL},
                         {"<", Equation::RelationType::LESS},
                         {">", Equation::RelationType::GREATER}};
        for (const auto &r : relations) {
            const int at = text.indexOf(QLatin1String(r.token));
            if (at < 0)
                continue;
            const int len = int(qstrlen(r.token));
            return QSharedPointer<Equation>::create(r.relation, parse(text.left(at)),
                                                    parse(text.mid(at + len)));
        }
        qFatal("TreeBuilder: no relation in \"%s\"", qPrintable(text));
        return {};
    }

    // The text an expression or equation written in the infix form prints as.
    QString text(const QString &infix) {
        return infix.contains(QLatin1Char('=')) || infix.contains(QLatin1Char('<')) ||
                       infix.contains(QLatin1Char('>'))
                   ? equation(infix)->toString()
                   : parse(infix)->toString();
    }

private:
    struct Parser {
        Letters *letters;
        const QString &s;
        int pos;

        void skipSpace() {
            while (pos < s.size() && s.at(pos).isSpace())
                ++pos;
        }
        bool eat(QChar c) {
            skipSpace();
            if (pos < s.size() && s.at(pos) == c) {
                ++pos;
                return true;
            }
            return false;
        }
        void expect(QChar c) {
            if (!eat(c))
                qFatal("TreeBuilder: expected '%c' at %d in \"%s\"", char(c.unicode()), pos,
                       qPrintable(s));
        }
        ExprPtr sum() {
            ExprPtr e = product();
            for (;;) {
                if (eat(QLatin1Char('+')))
                    e = add(e, product());
                else if (eat(QLatin1Char('-')))
                    e = sub(e, product());
                else
                    return e;
            }
        }
        ExprPtr product() {
            ExprPtr e = power();
            for (;;) {
                if (eat(QLatin1Char('*')))
                    e = mul(e, power());
                else if (eat(QLatin1Char('/')))
                    e = div(e, power());
                else
                    return e;
            }
        }
        ExprPtr power() {
            ExprPtr e = atom();
            if (eat(QLatin1Char('^')))
                e = squ(e, atom());
            return e;
        }
        ExprPtr atom() {
            skipSpace();
            if (eat(QLatin1Char('('))) {
                ExprPtr e = sum();
                expect(QLatin1Char(')'));
                return e;
            }
            const int start = pos;
            if (pos < s.size() && (s.at(pos).isDigit() || s.at(pos) == QLatin1Char('.'))) {
                while (pos < s.size() && (s.at(pos).isDigit() || s.at(pos) == QLatin1Char('.')))
                    ++pos;
                return constant(s.mid(start, pos - start).toDouble());
            }
            while (pos < s.size() && s.at(pos).isLetterOrNumber())
                ++pos;
            const QString name = s.mid(start, pos - start);
            if (name.isEmpty())
                qFatal("TreeBuilder: expected an operand at %d in \"%s\"", start, qPrintable(s));
            if (name == QLatin1String("sqrt") && eat(QLatin1Char('('))) {
                ExprPtr radicand = sum();
                ExprPtr degree = eat(QLatin1Char(';')) ? sum() : constant(2);
                expect(QLatin1Char(')'));
                return sqt(radicand, degree);
            }
            return (*letters)[name];
        }
    };

    QHash<QString, VarPtr> m_variables;
    QVector<VarPtr> m_order;
    int m_freshCount = 0;
};

// A random tree of exactly `depth` operator levels on its deepest path (a lone fresh
// variable for depth 0), with operators drawn from `types` and every leaf a fresh
// variable of `letters`. Below the top, a branch ends early with probability 1/4.
inline ExprPtr randomTree(std::mt19937 &rng, int depth, Letters &letters,
                          const QVector<OperatorType> &types) {
    if (depth <= 0)
        return letters.fresh();
    const auto pick = [&rng](int n) {
        return int(std::uniform_int_distribution<int>(0, n - 1)(rng));
    };
    const OperatorType type = types.at(pick(types.size()));
    // One child, chosen at random, keeps the full depth so the tree is exactly that deep.
    const bool deepLeft = pick(2) == 0;
    const auto child = [&](bool deep) {
        const int d = deep ? depth - 1 : (pick(4) == 0 ? 0 : pick(depth));
        return randomTree(rng, d, letters, types);
    };
    ExprPtr left = child(deepLeft);
    ExprPtr right = child(!deepLeft);
    return op(type, left, right);
}

} // namespace TreeBuilder
