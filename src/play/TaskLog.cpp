// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/TaskLog.h"

// Enabled from info level upwards by default, so debug messages stay silent.
Q_LOGGING_CATEGORY(lcTask, "pelomar.task", QtInfoMsg)
