// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/Controller.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>

// Reads the task state that the models do not publish (the correct button). The Controller
// names this class its friend.
class ControllerTestAccess {
public:
    static const QList<QSharedPointer<Equation>> &steps(const Controller *c) {
        return c->m_stepModel.steps();
    }
    static QSharedPointer<Variable> unknown(const Controller *c) { return c->unknownVariable; }
    static int correctButton(const Controller *c) { return c->correctButton; }
    static bool waiting(const Controller *c) { return c->waitingForNextStep; }
    // The mistake kind of each button that shows a candidate, by button (0 for the correct one).
    static QHash<int, int> mistakes(const Controller *c) {
        QHash<int, int> kinds;
        for (int button = 0; button < c->m_choiceModel.candidateCount(); ++button) {
            kinds.insert(button, static_cast<int>(c->m_choiceModel.mistake(button)));
        }
        return kinds;
    }
    static const QHash<int, int> &tried(const Controller *c) { return c->triedStepsPerDifficulty; }
    static const QHash<int, int> &successful(const Controller *c) {
        return c->successfulStepsPerDifficulty;
    }
    // The first button on display, from A, that holds a wrong candidate; -1 when there is none.
    static int wrongButton(const Controller *c) {
        for (int button = 0; button < c->m_choiceModel.candidateCount(); ++button) {
            if (button != c->correctButton) {
                return button;
            }
        }
        return -1;
    }
    static int stepCount(const Controller *c) { return c->m_stepModel.count(); }
    static bool solved(const Controller *c) {
        return c->m_stepModel.steps().isEmpty() ||
               c->m_stepModel.steps().last()->isSolved(c->unknownVariable);
    }
    // The state after a correct click, without the 1300 ms wait: the next displayOneMoreStep
    // shows the next step.
    static void answerCorrectly(Controller *c) { c->waitingForNextStep = true; }
    // What an answer on button `number` writes to the history, without the answer itself.
    static void recordAnswer(Controller *c, int number) { c->recordAnswer(number); }
};
