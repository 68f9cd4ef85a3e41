// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LineJudge.h"

#include "model/Constant.h"
#include "model/EquationText.h"
#include "model/MistakeTable.h"
#include "model/Operator.h"
#include "model/Positivity.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace LineJudge {
namespace {
// Points tried, and how many must give defined values for a verdict: a point may divide by
// zero (a − b at a = b) or take the root of a negative number.
constexpr int kTries = 16;
constexpr int kPointsWanted = 6;
constexpr int kPointsNeeded = 3;
// Letters take values 1 to 12 where there are no more of them: small numbers make an example
// the learner can follow, and distinct ones keep differences of letters from being zero.
constexpr int kSmallestRange = 12;

// Values for the letters, a new set per call. The sequence depends only on the line before,
// so the same line is judged the same way each time, and the program's random source is not
// touched.
class Points {
public:
    Points(const Equation &current, QVector<const Variable *> letters)
        : m_letters(std::move(letters)), m_random(quint32(qHash(EquationText::display(current)))) {}

    Point next() {
        const int range = std::max(kSmallestRange, int(m_letters.size()) + 2);
        QVector<int> values(range);
        std::iota(values.begin(), values.end(), 1);
        std::shuffle(values.begin(), values.end(), m_random);
        Point point;
        for (int i = 0; i < m_letters.size(); ++i)
            point.insert(m_letters.at(i), LineValue::exact(values.at(i)));
        return point;
    }

private:
    QVector<const Variable *> m_letters;
    std::mt19937 m_random;
};

void collect(const Expression *e, QVector<const Variable *> &out) {
    if (const auto *v = dynamic_cast<const Variable *>(e)) {
        if (!out.contains(v))
            out.append(v);
    } else if (const auto *op = dynamic_cast<const Operator *>(e)) {
        collect(op->left().data(), out);
        collect(op->right().data(), out);
    }
}

// The letters of both lines, the variable among them only when asked for.
QVector<const Variable *> lettersOf(const Equation &a, const Equation &b, const Variable *x,
                                    bool withX) {
    QVector<const Variable *> out;
    for (const Equation *e : {&a, &b}) {
        collect(e->left().data(), out);
        collect(e->right().data(), out);
    }
    out.removeAll(x);
    std::sort(out.begin(), out.end(),
              [](const Variable *l, const Variable *r) { return l->name() < r->name(); });
    if (withX)
        out.append(x);
    return out;
}

Example exampleAt(const Point &point, const Variable *x, const LineValue &before,
                  const LineValue &yours) {
    Example example;
    example.found = true;
    for (auto it = point.cbegin(); it != point.cend(); ++it) {
        if (it.key() != x)
            example.letters.append({it.key()->name(), it.value()});
    }
    std::sort(example.letters.begin(), example.letters.end(),
              [](const auto &l, const auto &r) { return l.first < r.first; });
    example.before = before;
    example.yours = yours;
    return example;
}

struct Equivalence {
    bool decided = false;
    bool equivalent = false;
    Example example;
};

Equivalence compareSolutions(const Equation &current, const Equation &line,
                             const QSharedPointer<Variable> &x,
                             const QSharedPointer<Expression> &before,
                             const QSharedPointer<Expression> &yours, Method method) {
    Equivalence result;
    Points points(current, lettersOf(current, line, x.data(), false));
    int decided = 0;
    for (int i = 0; i < kTries && decided < kPointsWanted; ++i) {
        Point point = points.next();
        const LineValue v1 = evaluate(before.data(), point);
        if (!v1.isDefined())
            continue;
        const LineValue v2 = yours ? evaluate(yours.data(), point) : LineValue::undefined();
        bool same = false;
        if (method == Method::Model && v2.isDefined()) {
            same = v1.sameAs(v2);
        } else {
            // Also where the learner's solution has no value here (it divides by zero): the
            // line before's value of x must then make the learner's line hold.
            point.insert(x.data(), v1);
            const LineValue l = evaluate(line.left().data(), point);
            const LineValue r = evaluate(line.right().data(), point);
            if (!l.isDefined() || !r.isDefined())
                continue;
            same = l.sameAs(r);
        }
        ++decided;
        if (!same) {
            result.decided = true;
            result.example = exampleAt(point, x.data(), v1, v2);
            return result;
        }
    }
    result.decided = decided >= kPointsNeeded;
    result.equivalent = result.decided;
    return result;
}

// Whether the two lines have the same sides, as functions of all their letters, in either
// placement.
bool sameSides(const Equation &current, const Equation &a, const Equation &b, const Variable *x) {
    Points points(current, lettersOf(a, b, x, true));
    bool straight = true;
    bool crossed = true;
    int decided = 0;
    for (int i = 0; i < kTries && decided < kPointsWanted && (straight || crossed); ++i) {
        const Point point = points.next();
        const LineValue al = evaluate(a.left().data(), point);
        const LineValue ar = evaluate(a.right().data(), point);
        const LineValue bl = evaluate(b.left().data(), point);
        const LineValue br = evaluate(b.right().data(), point);
        if (!al.isDefined() || !ar.isDefined() || !bl.isDefined() || !br.isDefined())
            continue;
        ++decided;
        straight = straight && al.sameAs(bl) && ar.sameAs(br);
        crossed = crossed && al.sameAs(br) && ar.sameAs(bl);
    }
    return decided >= kPointsNeeded && (straight || crossed);
}

OperatorType stepOperator(const Equation &current, const QSharedPointer<Variable> &x) {
    const QSharedPointer<Expression> side =
        containsVariable(current.left(), x) ? current.left() : current.right();
    const auto op = side.dynamicCast<Operator>();
    return op ? op->type() : OperatorType::UNDEFINED;
}
} // namespace

LineValue evaluate(const Expression *e, const Point &point) {
    if (const auto *v = dynamic_cast<const Variable *>(e))
        return point.value(v, LineValue::undefined());
    if (const auto *c = dynamic_cast<const Constant *>(e)) {
        // Typed numbers have at most two decimals.
        const double scaled = c->value() * 100;
        if (scaled == std::round(scaled) && std::fabs(scaled) < 1e15)
            return LineValue::exact(qint64(scaled), 100);
        return LineValue::approximate(c->value());
    }
    const auto *op = dynamic_cast<const Operator *>(e);
    if (!op)
        return LineValue::undefined();
    const LineValue l = evaluate(op->left().data(), point);
    const LineValue r = evaluate(op->right().data(), point);
    switch (op->type()) {
    case OperatorType::ADD:
        return l + r;
    case OperatorType::SUB:
        return l - r;
    case OperatorType::MUL:
        return l * r;
    case OperatorType::DIV:
        return l / r;
    case OperatorType::SQU:
        return l.power(r);
    case OperatorType::SQT:
        if (r.isExact() && r.numerator() == 2 && r.denominator() == 1)
            return l.squareRoot();
        return l.isDefined() && r.isDefined() && l.toLongDouble() >= 0 && r.toLongDouble() != 0
                   ? LineValue::approximate(std::pow(l.toLongDouble(), 1 / r.toLongDouble()))
                   : LineValue::undefined();
    case OperatorType::UNDEFINED:
        break;
    }
    return LineValue::undefined();
}

QSharedPointer<Expression> solution(const Equation &equation, const QSharedPointer<Variable> &x,
                                    int mostSteps, int *steps) {
    QSharedPointer<Equation> step = equation.clone();
    for (int i = 0; i <= mostSteps; ++i) {
        if (steps)
            *steps = i;
        if (step->isSolved(x)) {
            const QSharedPointer<Expression> other =
                isSameVariable(step->left().data(), x) ? step->right() : step->left();
            return containsVariable(other, x) ? QSharedPointer<Expression>() : other;
        }
        if (step->solve(x).isNull())
            return {};
    }
    return {};
}

Judgement judge(const Equation &current, const QSharedPointer<Variable> &x, const QString &text,
                Method method) {
    EquationParser::Reading reading = EquationParser::read(text, EquationParser::letters(current));
    if (!reading.equation) {
        Judgement judgement;
        judgement.reading = reading;
        return judgement;
    }
    Judgement judgement = judge(current, x, reading.equation, method);
    judgement.reading = reading;
    return judgement;
}

Judgement judge(const Equation &current, const QSharedPointer<Variable> &x,
                const QSharedPointer<Equation> &line, Method method) {
    Judgement judgement;
    judgement.line = line;
    judgement.verdict = Verdict::NotEquivalent;
    if (!line)
        return judgement;

    int stepsBefore = 0;
    int stepsYours = 0;
    const QSharedPointer<Expression> before = solution(current, x, 32, &stepsBefore);
    judgement.variableGone =
        !containsVariable(line->left(), x) && !containsVariable(line->right(), x);
    const QSharedPointer<Expression> yours =
        judgement.variableGone ? QSharedPointer<Expression>() : solution(*line, x, 32, &stepsYours);
    judgement.method = yours ? method : Method::Evaluation;

    Equivalence equivalence;
    if (before && !judgement.variableGone)
        equivalence = compareSolutions(current, *line, x, before, yours, judgement.method);
    if (equivalence.equivalent) {
        // A line the program's steps cannot solve (x twice, say) is no closer: nothing tells
        // what is left to undo in it.
        if (yours && stepsYours < stepsBefore) {
            judgement.verdict = Verdict::Correct;
            judgement.continuable = yours && Positivity::solvesSoundly(line, x, 32);
        } else {
            judgement.verdict = Verdict::NotCloser;
        }
        return judgement;
    }

    // Every kind that applies to the step, whether or not the pool would offer it.
    const OperatorType type = stepOperator(current, x);
    for (const MistakeTable::Row &row : MistakeTable::kRows) {
        if (!Mistake::appliesTo(row.type, type))
            continue;
        const QSharedPointer<Equation> wrong = current.clone();
        if (wrong->solveWrong(x, row.type) && sameSides(current, *line, *wrong, x.data()))
            judgement.mistakes.append(row.type);
    }
    if (!judgement.mistakes.isEmpty())
        judgement.verdict = Verdict::Mistake;
    judgement.example = equivalence.example;
    return judgement;
}

} // namespace LineJudge
