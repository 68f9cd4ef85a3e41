// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Notes for developers, off unless QT_LOGGING_RULES turns them on (for example
// QT_LOGGING_RULES="pelomar.*.debug=true"); warnings about real problems stay on.
// "pelomar.startup": the start of a run, such as which catalogue was not found.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
