#pragma once

#include "app/Controller.h"

// The benchmarks step the task cycle directly: what the 1300 ms timer after a correct answer
// would call, without the wait.
class ControllerTestAccess {
public:
    static bool solved(const Controller *c) {
        return c->steps.isEmpty() || c->steps.last()->isSolved(c->unknownVariable);
    }
    static int stepCount(const Controller *c) { return c->steps.size(); }
    // The state after a correct click: the next displayOneMoreStep shows the next step.
    static void answerCorrectly(Controller *c) { c->waitingForNextStep = true; }
};
