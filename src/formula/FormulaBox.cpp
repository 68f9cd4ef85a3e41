// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a laid-out part with everything inside it.
#include "formula/FormulaBox.h"

void FormulaBox::translate(qreal dx, qreal dy) {
    rect.translate(dx, dy);
    axis += dy;
    for (FormulaBox &child : children)
        child.translate(dx, dy);
}
