// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/Controller.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>

// Reads the task state that the window shows only as drawn items. The Controller names this
// class its friend.
class ControllerTestAccess {
public:
    static const QList<QSharedPointer<Equation>> &steps(const Controller *c) { return c->steps; }
    static QSharedPointer<Variable> unknown(const Controller *c) { return c->unknownVariable; }
    static int correctButton(const Controller *c) { return c->correctButton; }
    static bool waiting(const Controller *c) { return c->waitingForNextStep; }
    static const QHash<int, int> &mistakes(const Controller *c) { return c->mistakeTypeByButton; }
    static const QHash<int, int> &tried(const Controller *c) { return c->triedStepsPerDifficulty; }
    static const QHash<int, int> &successful(const Controller *c) {
        return c->successfulStepsPerDifficulty;
    }
    // The first button on display that holds a wrong candidate; -1 when there is none.
    static int wrongButton(const Controller *c) {
        for (auto it = c->mistakeTypeByButton.cbegin(); it != c->mistakeTypeByButton.cend(); ++it) {
            if (it.key() != c->correctButton) {
                return it.key();
            }
        }
        return -1;
    }
    static int stepCount(const Controller *c) { return c->steps.size(); }
    static bool solved(const Controller *c) {
        return c->steps.isEmpty() || c->steps.last()->isSolved(c->unknownVariable);
    }
    // The state after a correct click, without the 1300 ms wait: the next displayOneMoreStep
    // shows the next step.
    static void answerCorrectly(Controller *c) { c->waitingForNextStep = true; }
    // What an answer on button `number` writes to the history, without the answer itself.
    static void recordAnswer(Controller *c, int number) { c->recordAnswer(number); }
};
