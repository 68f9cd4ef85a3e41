// SPDX-License-Identifier: GPL-3.0-or-later
// Looking up a mistake kind by its stable name.
#include "model/MistakeTable.h"

namespace MistakeTable {

const Row *findByName(const QString &name) {
    for (const Row &row : kRows) {
        if (name == QLatin1String(row.name)) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace MistakeTable
