// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulties the learner chooses from, numbered as score.json's keys and the history
// store them.
#pragma once

enum class Difficulty : int {
    Easy = 0,
    Medium = 1,
    Hard = 2,
    // Hard's size with squares and square roots; score files from before it lack its keys.
    Expert = 3,
};
