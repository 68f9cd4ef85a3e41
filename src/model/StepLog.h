// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// "pelomar.steps": why a step procedure declined. Notes for developers, off unless
// QT_LOGGING_RULES="pelomar.steps.debug=true" turns them on.
Q_DECLARE_LOGGING_CATEGORY(lcSteps)
