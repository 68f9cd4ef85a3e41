// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Operator.h"

#include <QObject>

// One kind of typical learner mistake made while moving a term across the equals sign.
// The numbers are stored in the history and never change; MistakeTable describes each kind.
class Mistake : public QObject {
    Q_OBJECT
public:
    enum class MistakeType : qint32 {
        UNDEFINED_MISTAKE = 0,
        ADD_INVERSE = 1,
        MUL_INVERSE = 2,
        SUB_INVERSE = 3,
        DIV_INVERSE = 4,
        SQU_INVERSE = 5,
        SQT_INVERSE = 6,
        SUB_INVERSE_THE_REMAINING = 7,
        DIV_INVERSE_THE_REMAINING = 8,
        ADD_CROSSCHANGE_OPERATOR = 9,
        MUL_CROSSCHANGE_OPERATOR = 10,
        SUB_CROSSCHANGE_OPERATOR = 11,
        DIV_CROSSCHANGE_OPERATOR = 12,
        ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER = 13,
        SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER = 14,
        ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER = 15,
        SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER = 16,
        ADD_IN_MUL_DISTRIBUTIVE_LAW = 17,
        ADD_IN_DIV_DISTRIBUTIVE_LAW = 18,
        SUB_IN_MUL_DISTRIBUTIVE_LAW = 19,
        SUB_IN_DIV_DISTRIBUTIVE_LAW = 20,
        MUL_RECIPROCAL = 21,
        MUL_ONE_SUMMAND = 22,
        DIV_ONE_SUMMAND = 23,
        ADD_SWAPPED_ORDER = 24,
        SQU_HALVED = 25,
        SQT_DOUBLED = 26,
        SQU_ROOT_OF_EACH_SUMMAND = 27,
        SQT_SQUARE_OF_EACH_SUMMAND = 28,
        SQU_ROOT_OF_ONE_PART = 29,
        SQT_SQUARE_OF_ONE_PART = 30,
        DIV_RECIPROCAL = 31,
        SQT_SQUARE_WITHOUT_BRACKETS = 32
    };
    Q_ENUM(MistakeType)

    explicit Mistake(MistakeType type) : m_mistakeType(type) {}

    MistakeType mistakeType() const { return m_mistakeType; }
    bool appliesTo(OperatorType type) const { return appliesTo(m_mistakeType, type); }
    // Whether a mistake of this kind can be committed on an operator of that type, as its
    // row in MistakeTable says.
    static bool appliesTo(MistakeType mistake, OperatorType type);

private:
    MistakeType m_mistakeType;
};

using MistakeType = Mistake::MistakeType;
