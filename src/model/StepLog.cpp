// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/StepLog.h"

// Defines the logging category with QtInfoMsg as its lowest enabled level, which leaves debug
// messages off by default.
Q_LOGGING_CATEGORY(lcSteps, "pelomar.steps", QtInfoMsg)
