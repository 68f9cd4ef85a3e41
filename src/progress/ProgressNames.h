// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Mistake.h"
#include "model/SolveStrategy.h"

#include <QString>

// What the Progress page calls each operation and each mistake kind, in the learner's
// language (translation context "ProgressPage"). A mistake's name is a short line; the
// explanation dialog tells the whole story.
namespace ProgressNames {
QString operation(SolveStrategy::SolveType type);
QString mistake(MistakeType type);
} // namespace ProgressNames
