// SPDX-License-Identifier: GPL-3.0-or-later
// Every mistake kind in one row: the one list that the pool, the explanations, the Progress
// page, the CSV export and the weak-spot practice read.
#pragma once

#include "model/Mistake.h"
#include "model/Operator.h"

#include <QString>

#include <iterator>

namespace MistakeTable {

// The closing rule of an explanation: what the learner should keep in mind. Several kinds
// share one; the texts of the rules belong to the explanations.
enum class Rule {
    Inverse,
    Remaining,
    Divisor,
    Correct,
    Precedence,
    Order,
    // The order of the two terms of a quotient or a difference matters.
    OperandOrder,
    // What is done to one side is done to the whole other side.
    WholeSide,
    // A root or a square of a sum is not the sum of the roots or squares.
    WholeSum
};
inline constexpr int kRules = int(Rule::WholeSum) + 1;

struct Row {
    // The number the history stores: a kind keeps it for good, so old files read the same.
    MistakeType type;
    // The name the CSV export writes: kept for good as well, whatever the enumerator is
    // called in the code.
    const char *name;
    // A step that undoes this operator is where the mistake can be made.
    OperatorType appliesTo;
    Rule rule;
    // Whether the first paragraph of the explanation names the variable solved for.
    bool explanationNamesVariable;
};

// In ascending order of the stored numbers, which is the order the pool is filled in.
// Adding a kind: its enumerator, a row here, its case in Equation::solveWrong, and its
// texts in the explanations and the Progress names (both fail to compile until they
// follow this table).
inline constexpr Row kRows[] = {
    {MistakeType::ADD_INVERSE, "ADD_INVERSE", OperatorType::ADD, Rule::Inverse, true},
    {MistakeType::MUL_INVERSE, "MUL_INVERSE", OperatorType::MUL, Rule::Inverse, true},
    {MistakeType::SUB_INVERSE, "SUB_INVERSE", OperatorType::SUB, Rule::Inverse, false},
    {MistakeType::DIV_INVERSE, "DIV_INVERSE", OperatorType::DIV, Rule::Inverse, false},
    {MistakeType::SQU_INVERSE, "SQU_INVERSE", OperatorType::SQU, Rule::Inverse, false},
    {MistakeType::SQT_INVERSE, "SQT_INVERSE", OperatorType::SQT, Rule::Inverse, false},
    {MistakeType::SUB_INVERSE_THE_REMAINING, "SUB_INVERSE_THE_REMAINING", OperatorType::SUB,
     Rule::Remaining, true},
    {MistakeType::DIV_INVERSE_THE_REMAINING, "DIV_INVERSE_THE_REMAINING", OperatorType::DIV,
     Rule::Divisor, true},
    {MistakeType::ADD_CROSSCHANGE_OPERATOR, "ADD_CROSSCHANGE_OPERATOR", OperatorType::ADD,
     Rule::Correct, true},
    {MistakeType::MUL_CROSSCHANGE_OPERATOR, "MUL_CROSSCHANGE_OPERATOR", OperatorType::MUL,
     Rule::Correct, true},
    {MistakeType::SUB_CROSSCHANGE_OPERATOR, "SUB_CROSSCHANGE_OPERATOR", OperatorType::SUB,
     Rule::Correct, false},
    {MistakeType::DIV_CROSSCHANGE_OPERATOR, "DIV_CROSSCHANGE_OPERATOR", OperatorType::DIV,
     Rule::Correct, false},
    {MistakeType::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER, "ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER",
     OperatorType::ADD, Rule::Precedence, false},
    {MistakeType::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER, "SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER",
     OperatorType::SUB, Rule::Precedence, false},
    {MistakeType::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER, "ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER",
     OperatorType::ADD, Rule::Precedence, false},
    {MistakeType::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER, "SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER",
     OperatorType::SUB, Rule::Precedence, false},
    {MistakeType::ADD_IN_MUL_DISTRIBUTIVE_LAW, "ADD_IN_MUL_DISTRIBUTIVE_LAW", OperatorType::MUL,
     Rule::Order, false},
    {MistakeType::ADD_IN_DIV_DISTRIBUTIVE_LAW, "ADD_IN_DIV_DISTRIBUTIVE_LAW", OperatorType::DIV,
     Rule::Order, false},
    {MistakeType::SUB_IN_MUL_DISTRIBUTIVE_LAW, "SUB_IN_MUL_DISTRIBUTIVE_LAW", OperatorType::MUL,
     Rule::Order, false},
    {MistakeType::SUB_IN_DIV_DISTRIBUTIVE_LAW, "SUB_IN_DIV_DISTRIBUTIVE_LAW", OperatorType::DIV,
     Rule::Order, false},
    {MistakeType::MUL_RECIPROCAL, "MUL_RECIPROCAL", OperatorType::MUL, Rule::OperandOrder, false},
    {MistakeType::MUL_ONE_SUMMAND, "MUL_ONE_SUMMAND", OperatorType::MUL, Rule::WholeSide, false},
    {MistakeType::DIV_ONE_SUMMAND, "DIV_ONE_SUMMAND", OperatorType::DIV, Rule::WholeSide, false},
    {MistakeType::ADD_SWAPPED_ORDER, "ADD_SWAPPED_ORDER", OperatorType::ADD, Rule::OperandOrder,
     false},
    {MistakeType::SQU_HALVED, "SQU_HALVED", OperatorType::SQU, Rule::Correct, false},
    {MistakeType::SQT_DOUBLED, "SQT_DOUBLED", OperatorType::SQT, Rule::Correct, false},
    {MistakeType::SQU_ROOT_OF_EACH_SUMMAND, "SQU_ROOT_OF_EACH_SUMMAND", OperatorType::SQU,
     Rule::WholeSum, false},
    {MistakeType::SQT_SQUARE_OF_EACH_SUMMAND, "SQT_SQUARE_OF_EACH_SUMMAND", OperatorType::SQT,
     Rule::WholeSum, false},
    {MistakeType::SQU_ROOT_OF_ONE_PART, "SQU_ROOT_OF_ONE_PART", OperatorType::SQU, Rule::WholeSide,
     false},
    {MistakeType::SQT_SQUARE_OF_ONE_PART, "SQT_SQUARE_OF_ONE_PART", OperatorType::SQT,
     Rule::WholeSide, false},
    {MistakeType::DIV_RECIPROCAL, "DIV_RECIPROCAL", OperatorType::DIV, Rule::Inverse, false},
    {MistakeType::SQT_SQUARE_WITHOUT_BRACKETS, "SQT_SQUARE_WITHOUT_BRACKETS", OperatorType::SQT,
     Rule::WholeSide, false},
};
inline constexpr int kCount = int(std::size(kRows));

constexpr bool ascendingAndPositive() {
    int previous = 0;
    for (const Row &row : kRows) {
        if (int(row.type) <= previous) {
            return false;
        }
        previous = int(row.type);
    }
    return true;
}
static_assert(ascendingAndPositive(), "rows in ascending order of their numbers, 0 is no kind");

// The largest stored number of a kind, for tables indexed by it.
inline constexpr int kLargestValue = int(kRows[kCount - 1].type);

// The position of the kind's row; -1 for UNDEFINED_MISTAKE and for a number without a row.
constexpr int indexOf(MistakeType type) {
    // Today's numbers run 1, 2, 3, ... without a gap, so the row is found at once; the walk
    // would still find it if a kind were ever retired.
    const int guess = int(type) - 1;
    if (guess >= 0 && guess < kCount && kRows[guess].type == type) {
        return guess;
    }
    for (int i = 0; i < kCount; ++i) {
        if (kRows[i].type == type) {
            return i;
        }
    }
    return -1;
}

// The kind's row, or null.
constexpr const Row *find(MistakeType type) {
    const int index = indexOf(type);
    return index < 0 ? nullptr : &kRows[index];
}

// The row of that name (exact, case-sensitive), or null.
const Row *findByName(const QString &name);

// Whether a table of texts has one entry per row, in the rows' order; its entries name
// their kind in a member `type`. The explanations and the Progress names assert it, so a
// new row without its texts fails to compile.
template <typename Entry, std::size_t N> constexpr bool followsTheRows(const Entry (&entries)[N]) {
    if (int(N) != kCount) {
        return false;
    }
    for (int i = 0; i < kCount; ++i) {
        if (entries[i].type != kRows[i].type) {
            return false;
        }
    }
    return true;
}

} // namespace MistakeTable
