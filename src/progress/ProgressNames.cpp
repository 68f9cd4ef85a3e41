// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressNames.h"

#include <QCoreApplication>

#include <iterator>

namespace ProgressNames {
namespace {

// Indexed by the solve type.
const char *const operationNames[] = {
    "",
    QT_TRANSLATE_NOOP("ProgressPage", "Addition"),
    QT_TRANSLATE_NOOP("ProgressPage", "Subtraction"),
    QT_TRANSLATE_NOOP("ProgressPage", "Multiplication"),
    QT_TRANSLATE_NOOP("ProgressPage", "Division"),
    QT_TRANSLATE_NOOP("ProgressPage", "Square"),
    QT_TRANSLATE_NOOP("ProgressPage", "Square root"),
};

// Indexed by the mistake kind.
const char *const mistakeNames[] = {
    "",
    // ADD_INVERSE
    QT_TRANSLATE_NOOP("ProgressPage", "Added a term instead of subtracting it"),
    // MUL_INVERSE
    QT_TRANSLATE_NOOP("ProgressPage", "Multiplied by a factor instead of dividing by it"),
    // SUB_INVERSE
    QT_TRANSLATE_NOOP("ProgressPage", "Subtracted a term instead of adding it"),
    // DIV_INVERSE
    QT_TRANSLATE_NOOP("ProgressPage", "Divided by the divisor instead of multiplying by it"),
    // SQU_INVERSE
    QT_TRANSLATE_NOOP("ProgressPage", "Squared instead of taking the square root"),
    // SQT_INVERSE
    QT_TRANSLATE_NOOP("ProgressPage", "Took the square root instead of squaring"),
    // SUB_INVERSE_THE_REMAINING
    QT_TRANSLATE_NOOP("ProgressPage", "Moved the minuend and lost the minus sign of the rest"),
    // DIV_INVERSE_THE_REMAINING
    QT_TRANSLATE_NOOP("ProgressPage", "Moved the numerator and lost the fraction bar of the rest"),
    // ADD_CROSSCHANGE_OPERATOR
    QT_TRANSLATE_NOOP("ProgressPage", "Undid an addition by dividing"),
    // MUL_CROSSCHANGE_OPERATOR
    QT_TRANSLATE_NOOP("ProgressPage", "Undid a multiplication by subtracting"),
    // SUB_CROSSCHANGE_OPERATOR
    QT_TRANSLATE_NOOP("ProgressPage", "Undid a subtraction by multiplying"),
    // DIV_CROSSCHANGE_OPERATOR
    QT_TRANSLATE_NOOP("ProgressPage", "Undid a division by adding"),
    // ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER
    QT_TRANSLATE_NOOP("ProgressPage", "Moved a factor before solving the addition"),
    // SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER
    QT_TRANSLATE_NOOP("ProgressPage", "Moved a factor before solving the subtraction"),
    // ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER
    QT_TRANSLATE_NOOP("ProgressPage", "Moved a divisor before solving the addition"),
    // SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER
    QT_TRANSLATE_NOOP("ProgressPage", "Moved a divisor before solving the subtraction"),
    // ADD_IN_MUL_DISTRIBUTIVE_LAW
    QT_TRANSLATE_NOOP("ProgressPage", "Moved a summand out of a product"),
    // ADD_IN_DIV_DISTRIBUTIVE_LAW
    QT_TRANSLATE_NOOP("ProgressPage", "Moved a summand out of a fraction"),
    // SUB_IN_MUL_DISTRIBUTIVE_LAW
    QT_TRANSLATE_NOOP("ProgressPage", "Moved a subtrahend out of a product"),
    // SUB_IN_DIV_DISTRIBUTIVE_LAW
    QT_TRANSLATE_NOOP("ProgressPage", "Moved a subtrahend out of a fraction"),
};

QString translated(const char *const *names, int count, int index) {
    if (index <= 0 || index >= count) {
        return QString();
    }
    return QCoreApplication::translate("ProgressPage", names[index]);
}

} // namespace

QString operation(SolveStrategy::SolveType type) {
    return translated(operationNames, int(std::size(operationNames)), int(type));
}

QString mistake(MistakeType type) {
    return translated(mistakeNames, int(std::size(mistakeNames)), int(type));
}

} // namespace ProgressNames
