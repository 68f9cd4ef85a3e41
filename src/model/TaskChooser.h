// SPDX-License-Identifier: GPL-3.0-or-later
// What the task generator asks when the next task is picked from several generated ones.
#pragma once

#include "model/Task.h"

#include <QVector>

class TaskChooser {
public:
    virtual ~TaskChooser() = default;
    // How many tasks are generated to choose from; fewer than one is read as one.
    virtual int candidateCount() const = 0;
    // The index of the task to give, among the tasks in the order they were generated; an
    // index outside them gives the first. Called once, after every task's own draws.
    virtual int choose(const QVector<Task> &tasks) const = 0;
};
