// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct FormulaBox;
class QPainter;

// Draws a laid-out formula in formula units (scale the painter for another size): its texts
// in the embedded font, fraction bars snapped to whole device pixels so they stay sharp, root
// signs and brackets as smooth strokes.
void paintFormula(QPainter &painter, const FormulaBox &box);
