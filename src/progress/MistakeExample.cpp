// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/MistakeExample.h"

#include "model/Constant.h"
#include "model/Operator.h"

#include <functional>

namespace {

using ExprPtr = QSharedPointer<Expression>;

// Returns the new operator as a plain expression pointer, so calls can be nested: a * x + b is an
// ADD node whose left child is a MUL node.
ExprPtr node(OperatorType type, ExprPtr left, ExprPtr right) {
    return QSharedPointer<Operator>::create(type, std::move(left), std::move(right));
}

} // namespace

// Tries the left sides in turn and returns the first step on which both the wrong and the right
// solving succeed. The sides are lambdas, so each try gets new operators and letters; only x is
// shared, because both solvings need it as their target.
MistakeExample MistakeExample::build(MistakeType mistake) {
    const auto x = QSharedPointer<Variable>::create(QStringLiteral("x"));
    const auto letter = [](const char *name) -> ExprPtr {
        return QSharedPointer<Variable>::create(QLatin1String(name));
    };
    const auto two = [] { return ExprPtr(QSharedPointer<Constant>::create(2)); };
    using T = OperatorType;
    // The plainest steps first: one operation around x, then one inside another.
    const std::function<ExprPtr()> sides[] = {
        [&] { return node(T::ADD, x, letter("a")); },
        [&] { return node(T::SUB, x, letter("a")); },
        [&] { return node(T::SUB, letter("a"), x); },
        [&] { return node(T::MUL, letter("a"), x); },
        [&] { return node(T::DIV, x, letter("a")); },
        [&] { return node(T::DIV, letter("a"), x); },
        [&] { return node(T::SQU, x, two()); },
        [&] { return node(T::SQT, x, two()); },
        [&] { return node(T::ADD, node(T::MUL, letter("a"), x), letter("b")); },
        [&] { return node(T::SUB, node(T::MUL, letter("a"), x), letter("b")); },
        [&] { return node(T::ADD, node(T::DIV, x, letter("a")), letter("b")); },
        [&] { return node(T::SUB, node(T::DIV, x, letter("a")), letter("b")); },
        [&] { return node(T::MUL, node(T::ADD, x, letter("a")), letter("b")); },
        [&] { return node(T::DIV, node(T::ADD, x, letter("a")), letter("b")); },
        [&] { return node(T::MUL, node(T::SUB, x, letter("a")), letter("b")); },
        [&] { return node(T::DIV, node(T::SUB, x, letter("a")), letter("b")); },
    };
    // A single letter on the other side first; a sum after it, for the kinds that go wrong
    // by treating the other side's parts one by one.
    const std::function<ExprPtr()> others[] = {
        [&] { return letter("c"); },
        [&] { return node(T::ADD, letter("c"), letter("d")); },
    };
    // The other side is the outer loop: all left sides are tried with c before any is tried with c
    // + d.
    for (const auto &otherSide : others) {
        for (const auto &side : sides) {
            const ExprPtr variableSide = side();
            // The cast is unchecked and holds because every entry of sides returns a result of
            // node(). The type is that of the outermost operator: ADD for a * x + b, not MUL.
            const OperatorType type = variableSide.staticCast<Operator>()->type();
            if (!Mistake::appliesTo(mistake, type))
                continue;
            auto step = QSharedPointer<Equation>::create(Equation::RelationType::EQUAL,
                                                         variableSide, otherSide());
            // Solving changes the equation it is called on, so each line starts from its own clone
            // and step stays unsolved.
            QSharedPointer<Equation> wrong = step->clone();
            if (!wrong->solveWrong(x, mistake))
                continue;
            QSharedPointer<Equation> right = step->clone();
            if (right->solve(x).isNull())
                continue;
            return {x, step, wrong, right};
        }
    }
    // All four pointers are null here, which isNull() reports through step.
    return {};
}
