// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/WrongCandidates.h"

#include "model/EquationText.h"
#include "model/MistakeTable.h"
#include "model/Operator.h"
#include "model/RandomSource.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace WrongCandidates {
namespace {
using EqPtr = QSharedPointer<Equation>;
// Three buttons at least wherever two mistakes can be made.
constexpr int kFewestWrong = 2;
// How far above the least standing out a set may be and still be drawn.
constexpr double kSlack = 0.1;
// Being the candidate most like the others counts double: each wrong candidate is the correct
// one changed in one place, so likeness is what gives the correct one away most.
constexpr double kSharedWeight = 2.0;

bool hasOperator(const QSharedPointer<Expression> &e, OperatorType type) {
    const auto op = e.dynamicCast<Operator>();
    if (op.isNull())
        return false;
    return op->type() == type || hasOperator(op->left(), type) || hasOperator(op->right(), type);
}

bool hasOperator(const Equation &e, OperatorType type) {
    return hasOperator(e.left(), type) || hasOperator(e.right(), type);
}

// With three candidates or more: the first one alone in its value, all the others sharing
// another one.
template <typename T> bool firstOddOut(const QVector<T> &values) {
    if (values.size() < 3)
        return false;
    for (int i = 1; i < values.size(); ++i)
        if (values.at(i) == values.first() || values.at(i) != values.at(1))
            return false;
    return true;
}

int count(const QSharedPointer<Expression> &e, OperatorType type, bool any) {
    const auto op = e.dynamicCast<Operator>();
    if (op.isNull())
        return 0;
    return ((any || op->type() == type) ? 1 : 0) + count(op->left(), type, any) +
           count(op->right(), type, any);
}

int count(const Equation &e, OperatorType type, bool any = false) {
    return count(e.left(), type, any) + count(e.right(), type, any);
}

// How much better than a blind pick a learner does who takes the candidate with the most or
// the fewest of something seen at a glance: the shares of a hit above one in n, added over
// every such feature and both ends. The correct candidate is the first.
double standingOut(const QList<const Equation *> &all) {
    const int n = all.size();
    QVector<QVector<int>> values;
    QStringList lefts;
    QStringList rights;
    for (const Equation *e : all) {
        lefts << EquationText::display(e->left().data());
        rights << EquationText::display(e->right().data());
        values.append({count(*e, OperatorType::DIV), count(*e, OperatorType::SQT),
                       count(*e, OperatorType::SQU), int(EquationText::display(*e).size()),
                       count(*e, OperatorType::UNDEFINED, true)});
    }
    const int plain = values.first().size();
    for (int i = 0; i < n; ++i) {
        values[i].append(int(lefts.count(lefts.at(i))));
        values[i].append(int(rights.count(rights.at(i))));
    }
    for (int f = 0; f < plain; ++f)
        for (int i = 0; i < n; ++i)
            values[i].append(
                int(std::count_if(values.begin(), values.end(), [&](const QVector<int> &other) {
                    return other.at(f) == values.at(i).at(f);
                })));
    // How much a candidate has in common with the others, over everything seen at a glance:
    // the wrong candidates are the correct one changed in one place each, so the correct one
    // would otherwise be the one most like all of them.
    const int features = values.first().size();
    for (QVector<int> &row : values) {
        int common = 0;
        for (int f = plain; f < features; ++f)
            common += row.at(f);
        row.append(common);
    }
    double excess = 0;
    for (int f = 0; f < values.first().size(); ++f)
        for (const int sign : {1, -1}) {
            int best = sign * values.first().at(f);
            for (const QVector<int> &row : qAsConst(values))
                best = std::max(best, sign * row.at(f));
            if (sign * values.first().at(f) != best)
                continue;
            const int tied =
                int(std::count_if(values.begin(), values.end(), [&](const QVector<int> &row) {
                    return sign * row.at(f) == best;
                }));
            excess += (f >= plain ? kSharedWeight : 1.0) * (1.0 / tied - 1.0 / n);
        }
    return excess;
}

// Every choice of `size` positions out of `count`, in ascending order.
void combinations(int count, int size, int from, QVector<int> &current,
                  QVector<QVector<int>> &out) {
    if (current.size() == size) {
        out.append(current);
        return;
    }
    for (int i = from; i <= count - (size - current.size()); ++i) {
        current.append(i);
        combinations(count, size, i + 1, current, out);
        current.removeLast();
    }
}

qint64 weightOf(const QVector<int> &set, const QList<EqPtr> &lines, const QVector<int> &weights) {
    qint64 sum = 0;
    for (const int i : set)
        sum += std::max(weights.value(int(lines.at(i)->mistakeType()), 1), 1);
    return sum;
}

QVector<int> drawOne(const QVector<QVector<int>> &sets, const QList<EqPtr> &lines,
                     const QVector<int> &weights) {
    qint64 total = 0;
    for (const QVector<int> &set : sets)
        total += weightOf(set, lines, weights);
    qint64 pick = RandomSource::next() % total;
    for (const QVector<int> &set : sets) {
        pick -= weightOf(set, lines, weights);
        if (pick < 0)
            return set;
    }
    return sets.last(); // not reached: the picks add up to the total
}
} // namespace

Surface surfaceOf(const Equation &equation, const QSharedPointer<Variable> &v) {
    Surface surface;
    surface.variableLeft = containsVariable(equation.left(), v);
    surface.variableRight = containsVariable(equation.right(), v);
    surface.left = EquationText::display(equation.left().data());
    surface.right = EquationText::display(equation.right().data());
    surface.fractionBar = hasOperator(equation, OperatorType::DIV);
    surface.root = hasOperator(equation, OperatorType::SQT);
    surface.square = hasOperator(equation, OperatorType::SQU);
    return surface;
}

QList<EqPtr> possible(const Equation &current, const Equation &correct,
                      const QSharedPointer<Variable> &v) {
    const Surface right = surfaceOf(correct, v);
    QSet<QString> seen{EquationText::display(correct)};
    QList<EqPtr> lines;
    const QSharedPointer<Expression> side =
        containsVariable(current.left(), v) ? current.left() : current.right();
    const auto op = side.dynamicCast<Operator>();
    if (op.isNull())
        return {};
    for (const MistakeTable::Row &row : MistakeTable::kRows) {
        if (row.appliesTo != op->type())
            continue;
        const EqPtr line = current.wrongStep(v, row.type);
        if (line.isNull())
            continue;
        const Surface surface = surfaceOf(*line, v);
        // The text is what a button shows; the drawn formula never tells two apart that read
        // alike.
        const QString text = EquationText::display(*line);
        if (surface.variableLeft != right.variableLeft ||
            surface.variableRight != right.variableRight || seen.contains(text))
            continue;
        seen.insert(text);
        lines.append(line);
    }
    return lines;
}

bool fair(const Equation &correct, const QList<EqPtr> &wrong, const QSharedPointer<Variable> &v) {
    QVector<Surface> all{surfaceOf(correct, v)};
    for (const EqPtr &line : wrong)
        all.append(surfaceOf(*line, v));
    const Surface &right = all.first();
    const auto anyWrong = [&all](bool Surface::*feature) {
        return std::any_of(all.begin() + 1, all.end(),
                           [feature](const Surface &s) { return s.*feature; });
    };
    for (bool Surface::*feature : {&Surface::fractionBar, &Surface::root, &Surface::square}) {
        if (right.*feature && !anyWrong(feature))
            return false;
        QVector<bool> values;
        for (const Surface &s : all)
            values.append(s.*feature);
        if (firstOddOut(values))
            return false;
    }
    QVector<QString> lefts;
    QVector<QString> rights;
    for (const Surface &s : all) {
        lefts.append(s.left);
        rights.append(s.right);
    }
    return !firstOddOut(lefts) && !firstOddOut(rights);
}

QList<EqPtr> choose(const Equation &current, const QSharedPointer<Variable> &v, int maximum,
                    const QVector<int> &weights) {
    const EqPtr correct = current.clone();
    if (correct->solve(v).isNull())
        return {};
    const QList<EqPtr> lines = possible(current, *correct, v);
    const int largest = std::min(maximum, int(lines.size()));
    if (largest <= 0)
        return {};

    // Of the fair sets, two wrong candidates or more where there are, those whose correct
    // candidate stands out least; a smaller set only when it stands out less.
    const int smallest = std::min(kFewestWrong, largest);
    struct Scored {
        QVector<int> set;
        double excess;
    };
    QVector<Scored> scored;
    QVector<QVector<int>> chosen;
    double least = 0;
    for (int size = largest; size >= smallest; --size) {
        QVector<QVector<int>> sets;
        QVector<int> scratch;
        combinations(lines.size(), size, 0, scratch, sets);
        for (const QVector<int> &set : qAsConst(sets)) {
            QList<EqPtr> wrong;
            QList<const Equation *> all{correct.data()};
            for (const int i : set) {
                wrong.append(lines.at(i));
                all.append(lines.at(i).data());
            }
            if (!fair(*correct, wrong, v))
                continue;
            const double excess = standingOut(all);
            scored.append({set, excess});
            if (scored.size() == 1 || excess < least)
                least = excess;
        }
    }
    // The sets near the least, so that the kinds that stand out a little are offered too.
    for (const Scored &entry : qAsConst(scored))
        if (entry.excess <= least + kSlack)
            chosen.append(entry.set);
    if (chosen.isEmpty()) {
        QVector<int> scratch;
        combinations(lines.size(), largest, 0, scratch, chosen);
    }
    QList<EqPtr> wrong;
    for (const int i : drawOne(chosen, lines, weights))
        wrong.append(lines.at(i));
    return wrong;
}

} // namespace WrongCandidates
