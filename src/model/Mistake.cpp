// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Mistake.h"

bool Mistake::appliesTo(MistakeType mistake, OperatorType type) {
    // Each kind belongs to the operator it is committed on. The square kinds cross over:
    // SQU_INVERSE (5) belongs to SQU (6) and SQT_INVERSE (6) to SQT (5), so the match is by
    // meaning, never by equal numbers.
    switch (mistake) {
    case MistakeType::ADD_INVERSE:
    case MistakeType::ADD_CROSSCHANGE_OPERATOR:
    case MistakeType::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER:
    case MistakeType::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER:
        return type == OperatorType::ADD;
    case MistakeType::SUB_INVERSE:
    case MistakeType::SUB_INVERSE_THE_REMAINING:
    case MistakeType::SUB_CROSSCHANGE_OPERATOR:
    case MistakeType::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER:
    case MistakeType::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER:
        return type == OperatorType::SUB;
    case MistakeType::MUL_INVERSE:
    case MistakeType::MUL_CROSSCHANGE_OPERATOR:
    case MistakeType::ADD_IN_MUL_DISTRIBUTIVE_LAW:
    case MistakeType::SUB_IN_MUL_DISTRIBUTIVE_LAW:
        return type == OperatorType::MUL;
    case MistakeType::DIV_INVERSE:
    case MistakeType::DIV_INVERSE_THE_REMAINING:
    case MistakeType::DIV_CROSSCHANGE_OPERATOR:
    case MistakeType::ADD_IN_DIV_DISTRIBUTIVE_LAW:
    case MistakeType::SUB_IN_DIV_DISTRIBUTIVE_LAW:
        return type == OperatorType::DIV;
    case MistakeType::SQU_INVERSE:
        return type == OperatorType::SQU;
    case MistakeType::SQT_INVERSE:
        return type == OperatorType::SQT;
    case MistakeType::UNDEFINED_MISTAKE:
        return false;
    }
    // Values outside the enumeration apply to nothing.
    return false;
}

#include "moc_Mistake.cpp"
