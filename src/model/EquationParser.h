// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a line the learner types, "x = (c − b) : a", into an equation of the program's own
// trees, or says what keeps it from being read and where.
#pragma once

#include "model/Equation.h"
#include "model/Variable.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

namespace EquationParser {

// What keeps a line from being read; None for a line that was read.
enum class Problem {
    None,
    Empty,             // nothing but blanks
    UnknownSign,       // a character that is no letter, digit, sign or bracket
    UnclosedBracket,   // "(" without its ")"
    UnopenedBracket,   // ")" without its "("
    EmptyBrackets,     // "()"
    MissingEquals,     // a readable expression, but no "="
    TwoEquals,         // a second "="
    EmptySide,         // "=" at the start or the end
    OperatorAtEnd,     // "a + b = c −"
    MissingTermAfter,  // "a + = b", "(a − ) b": a sign with nothing after it before "=" or ")"
    MissingTermBefore, // "= + a", "(· b)": a sign with nothing before it
    TwoSigns,          // "a + · b"
    MissingSign,       // "a2", "2 3": a number after something without a sign between
    LongNumber,        // more than four digits before the point or two after it
    TooLong,           // more characters than any line of a task needs
};

// Far more than the longest line of a task; it also bounds how deep brackets can nest.
inline constexpr int kMostCharacters = 200;

struct Reading {
    // The line read; null when it could not be.
    QSharedPointer<Equation> equation;
    Problem problem = Problem::None;
    // The place of the problem in the text, in characters (QChar), and how many it covers;
    // the whole line for a missing equals sign.
    int position = 0;
    int length = 0;
};

// Letters a to z are variables (capitals are read as small letters); a letter of `known` is
// that very object, so the task's variable stays the same object in the learner's line; any
// other letter becomes a new variable, one per name. Digits (with "." or "," for decimals)
// are numbers (up to four digits, and two after the point). + and − (also U+2212 and the dash), * ·
// × for times, / : ÷ for division, ( and ), one =, √ or sqrt before a term for its square root, ²
// or ^ after one for a power. Letters, brackets and roots standing side by side are a product
// ("2a", "ab", "a(b + c)"), which binds more closely than a written sign: a/bc is a / (b · c).
// A text longer than `mostCharacters` is not read (TooLong); the program's own printed form of
// a line read, with its blanks around every sign, may need a larger bound.
Reading read(const QString &text, const QVector<QSharedPointer<Variable>> &known = {},
             int mostCharacters = kMostCharacters);

// The short sentence for the learner, in the installed catalogue's language; empty for None.
QString message(Problem problem);

// Every distinct variable object of the equation, in the order met from left to right.
QVector<QSharedPointer<Variable>> letters(const Equation &equation);

} // namespace EquationParser
