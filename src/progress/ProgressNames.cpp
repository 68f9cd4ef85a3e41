// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressNames.h"

#include "model/MistakeTable.h"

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

// Pairs a mistake kind with its English source text. The lookup in mistake() reads only the name;
// the type is there so that the order of the entries can be compared with MistakeTable.
struct MistakeName {
    MistakeType type;
    // Points to a string literal that QT_TRANSLATE_NOOP only marks for translation and leaves
    // unchanged. The translating happens at each lookup, so a change of language shows with the
    // next call.
    const char *name;
};

// One entry per row of MistakeTable, in its order.
constexpr MistakeName mistakeNames[] = {
    {MistakeType::ADD_INVERSE,
     QT_TRANSLATE_NOOP("ProgressPage", "Added a term instead of subtracting it")},
    {MistakeType::MUL_INVERSE,
     QT_TRANSLATE_NOOP("ProgressPage", "Multiplied by a factor instead of dividing by it")},
    {MistakeType::SUB_INVERSE,
     QT_TRANSLATE_NOOP("ProgressPage", "Subtracted a term instead of adding it")},
    {MistakeType::DIV_INVERSE,
     QT_TRANSLATE_NOOP("ProgressPage", "Divided by the divisor instead of multiplying by it")},
    {MistakeType::SQU_INVERSE,
     QT_TRANSLATE_NOOP("ProgressPage", "Squared instead of taking the square root")},
    {MistakeType::SQT_INVERSE,
     QT_TRANSLATE_NOOP("ProgressPage", "Took the square root instead of squaring")},
    {MistakeType::SUB_INVERSE_THE_REMAINING,
     QT_TRANSLATE_NOOP("ProgressPage", "Moved the minuend and lost the minus sign of the rest")},
    {MistakeType::DIV_INVERSE_THE_REMAINING,
     QT_TRANSLATE_NOOP("ProgressPage",
                       "Moved the numerator and lost the fraction bar of the rest")},
    {MistakeType::ADD_CROSSCHANGE_OPERATOR,
     QT_TRANSLATE_NOOP("ProgressPage", "Undid an addition by dividing")},
    {MistakeType::MUL_CROSSCHANGE_OPERATOR,
     QT_TRANSLATE_NOOP("ProgressPage", "Undid a multiplication by subtracting")},
    {MistakeType::SUB_CROSSCHANGE_OPERATOR,
     QT_TRANSLATE_NOOP("ProgressPage", "Undid a subtraction by multiplying")},
    {MistakeType::DIV_CROSSCHANGE_OPERATOR,
     QT_TRANSLATE_NOOP("ProgressPage", "Undid a division by adding")},
    {MistakeType::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER,
     QT_TRANSLATE_NOOP("ProgressPage", "Moved a factor before solving the addition")},
    {MistakeType::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER,
     QT_TRANSLATE_NOOP("ProgressPage", "Moved a factor before solving the subtraction")},
    {MistakeType::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER,
     QT_TRANSLATE_NOOP("ProgressPage", "Moved a divisor before solving the addition")},
    {MistakeType::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER,
     QT_TRANSLATE_NOOP("ProgressPage", "Moved a divisor before solving the subtraction")},
    {MistakeType::ADD_IN_MUL_DISTRIBUTIVE_LAW,
     QT_TRANSLATE_NOOP("ProgressPage", "Moved a summand out of a product")},
    {MistakeType::ADD_IN_DIV_DISTRIBUTIVE_LAW,
     QT_TRANSLATE_NOOP("ProgressPage", "Moved a summand out of a fraction")},
    {MistakeType::SUB_IN_MUL_DISTRIBUTIVE_LAW,
     QT_TRANSLATE_NOOP("ProgressPage", "Moved a subtrahend out of a product")},
    {MistakeType::SUB_IN_DIV_DISTRIBUTIVE_LAW,
     QT_TRANSLATE_NOOP("ProgressPage", "Moved a subtrahend out of a fraction")},
    {MistakeType::MUL_RECIPROCAL, QT_TRANSLATE_NOOP("ProgressPage", "Divided the wrong way round")},
    {MistakeType::MUL_ONE_SUMMAND,
     QT_TRANSLATE_NOOP("ProgressPage", "Divided only one part of the other side")},
    {MistakeType::DIV_ONE_SUMMAND,
     QT_TRANSLATE_NOOP("ProgressPage", "Multiplied only one part of the other side")},
    {MistakeType::ADD_SWAPPED_ORDER,
     QT_TRANSLATE_NOOP("ProgressPage", "Subtracted the wrong way round")},
    {MistakeType::SQU_HALVED,
     QT_TRANSLATE_NOOP("ProgressPage", "Halved instead of taking the square root")},
    {MistakeType::SQT_DOUBLED, QT_TRANSLATE_NOOP("ProgressPage", "Doubled instead of squaring")},
    {MistakeType::SQU_ROOT_OF_EACH_SUMMAND,
     QT_TRANSLATE_NOOP("ProgressPage", "Took the square root of each part, not of the whole")},
    {MistakeType::SQT_SQUARE_OF_EACH_SUMMAND,
     QT_TRANSLATE_NOOP("ProgressPage", "Squared each part, not the whole")},
    {MistakeType::SQU_ROOT_OF_ONE_PART,
     QT_TRANSLATE_NOOP("ProgressPage", "Took the square root of only one part")},
    {MistakeType::SQT_SQUARE_OF_ONE_PART,
     QT_TRANSLATE_NOOP("ProgressPage", "Squared only one part")},
    {MistakeType::DIV_RECIPROCAL,
     QT_TRANSLATE_NOOP("ProgressPage", "Divided the divisor by the other side")},
    {MistakeType::SQT_SQUARE_WITHOUT_BRACKETS,
     QT_TRANSLATE_NOOP("ProgressPage", "Squared without brackets")},
};
// mistake() uses a row number of MistakeTable as the position in mistakeNames. A missing or
// swapped entry would give kinds the wrong name or lead past the end of the array, so the build
// stops instead. A new row in MistakeTable therefore needs its name here, at the same place.
static_assert(MistakeTable::followsTheRows(mistakeNames), "a Progress name for every mistake kind");

} // namespace

// The number of the solve type is itself the position in operationNames: 1 gives "Addition", 6
// gives "Square root". A new solve type needs its name at the position of its number.
QString operation(SolveStrategy::SolveType type) {
    const int index = int(type);
    // Position 0 is only a placeholder and is refused together with negative numbers. With seven
    // entries the numbers 1 to 6 pass, and 7 gives an empty string.
    if (index <= 0 || index >= int(std::size(operationNames))) {
        return QString();
    }
    // The context has to be the one the names were marked with; under another one no translation
    // would be found and the English text would come back.
    return QCoreApplication::translate("ProgressPage", operationNames[index]);
}

// Unlike operation(), this does not use the enum's number as a position but asks MistakeTable for
// the row, so the numbers need not follow the order of the names.
QString mistake(MistakeType type) {
    const int index = MistakeTable::indexOf(type);
    // Callers cast plain integers to MistakeType, so a value without a row can arrive here. It has
    // to be caught before the array is read, and gives an empty name.
    if (index < 0) {
        return QString();
    }
    // No upper bound is tested, because the static_assert ties the entries to the rows the index
    // comes from.
    return QCoreApplication::translate("ProgressPage", mistakeNames[index].name);
}

} // namespace ProgressNames
