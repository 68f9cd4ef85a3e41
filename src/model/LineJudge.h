// SPDX-License-Identifier: GPL-3.0-or-later
// Judges a line the learner wrote as the next step of an equation: correct, true but no
// closer, a known mistake, or simply not equivalent, with values of the letters that show it.
#pragma once

#include "model/Equation.h"
#include "model/EquationParser.h"
#include "model/LineValue.h"
#include "model/Mistake.h"
#include "model/Variable.h"

#include <QHash>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

namespace LineJudge {

// In the order the checks are made: a line that cannot be read; one with the same solution
// for the variable (for positive letters) that brings it closer to standing alone (fewer
// operations are left to undo: the program's own steps need fewer of them from it to the
// variable alone); one with the same solution that does not; one that is, up to the order of
// summands and factors and the placement of the sides, the wrong line of a mistake kind that
// applies to the step; and any other line.
enum class Verdict { Unreadable, Correct, NotCloser, Mistake, NotEquivalent };

// How two lines are found to have the same solution. Both try the same points, values of the
// letters that are small whole numbers, and compute with exact fractions (LineValue).
//   Model: the program's own steps solve both lines for the variable, and the two solutions
//     must agree at every point. Where the steps cannot solve the learner's line (the
//     variable stands in it twice, say), Evaluation decides instead.
//   Evaluation: the line before is solved by the program's steps, and its solution, put in
//     for the variable, must make the two sides of the learner's line equal at every point.
// Model is the one used: it also tells the learner's own value of the variable at a point
// where the lines differ. Evaluation is kept for the lines it cannot solve, and the tests
// check that both reach the same verdicts.
enum class Method { Model, Evaluation };

using Point = QHash<const Variable *, LineValue>;

// Values of the letters at which the line before and the learner's line give different values
// of the variable.
struct Example {
    bool found = false;
    // Every letter but the variable, by name in alphabetical order.
    QVector<QPair<QString, LineValue>> letters;
    LineValue before = LineValue::undefined();
    // Undefined when the program's steps cannot solve the learner's line.
    LineValue yours = LineValue::undefined();
};

struct Judgement {
    Verdict verdict = Verdict::Unreadable;
    EquationParser::Reading reading;
    // The learner's line; null when it could not be read.
    QSharedPointer<Equation> line;
    // For Mistake: every kind whose wrong line this is, in the table's order.
    QVector<MistakeType> mistakes;
    // For Mistake and NotEquivalent, when a point was found.
    Example example;
    // The variable no longer occurs in the learner's line.
    bool variableGone = false;
    // For Correct: the program's own steps go on from the learner's line to the variable
    // alone, every one of them right for all positive letters.
    bool continuable = false;
    // The method that decided whether the lines have the same solution.
    Method method = Method::Model;
};

// `current` is the line before, which the program's own steps can solve for `x`.
Judgement judge(const Equation &current, const QSharedPointer<Variable> &x, const QString &text,
                Method method = Method::Model);
Judgement judge(const Equation &current, const QSharedPointer<Variable> &x,
                const QSharedPointer<Equation> &line, Method method = Method::Model);

// The other side once the program's steps have brought x alone to one side; null when they
// cannot within `mostSteps` or x is then on both sides. `steps`, when given, is set to the
// number of steps taken.
QSharedPointer<Expression> solution(const Equation &equation, const QSharedPointer<Variable> &x,
                                    int mostSteps = 32, int *steps = nullptr);
// The value of the tree at the point; undefined for a letter without a value.
LineValue evaluate(const Expression *expression, const Point &point);

} // namespace LineJudge
