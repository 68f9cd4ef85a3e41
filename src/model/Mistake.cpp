// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Mistake.h"

#include "model/MistakeTable.h"

bool Mistake::appliesTo(MistakeType mistake, OperatorType type) {
    // UNDEFINED_MISTAKE and numbers without a row apply to nothing.
    const MistakeTable::Row *row = MistakeTable::find(mistake);
    return row && row->appliesTo == type;
}

#include "moc_Mistake.cpp"
