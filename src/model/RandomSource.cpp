// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RandomSource.h"

#include <random>

namespace {
// Keeps one Mersenne Twister, starting from seed 1 until seed() restarts it, for the whole
// process.
std::mt19937 &engine() {
    static std::mt19937 generator(1u);
    return generator;
}
} // namespace

void RandomSource::seed(quint32 seed) {
    engine().seed(seed);
}

int RandomSource::next() {
    // Dropping the lowest of 32 bits leaves at most 2147483647, which fits a non-negative int.
    return static_cast<int>(engine()() >> 1);
}
