// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Installs the toolkit's own catalogue for the learner's language (Debian's
// qttranslations5-l10n), so that what Qt itself writes, such as the export's file dialog
// and the command line's errors, speaks the language of the rest of the window. Without it
// those texts stay English. Call once the application object exists; the catalogue lives
// as long as the application.
void installToolkitCatalogue();
