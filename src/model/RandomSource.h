// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The one process-wide pseudo-random source of the native side. Every random choice
// draws from it in a fixed order, so a seeded run always yields the same tasks.
namespace RandomSource {
void seed(quint32 seed);
// A non-negative number; callers reduce it with %.
int next();
} // namespace RandomSource
