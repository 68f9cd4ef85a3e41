// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/HistoryCsv.h"

#include <QString>

class QSqlDatabase;

// Where the export of the history may write, and the writing itself. Only a regular file or
// a new name is written: a device, a pipe, a socket or a folder under the chosen name is
// refused, since replacing it (as the atomic save would, by renaming over it) destroys
// something that is not a table. Through a link the file the link leads to is written, and
// the learner is told which one before it is replaced. The texts are in the learner's
// language (translation context "ProgressPage").
namespace CsvExport {

struct Target {
    // The chosen name, with ".csv" added when it has no extension.
    QString path;
    // When `path` is a link: the file that will really be written (absolute), else empty.
    QString linkLeadsTo;
    // Whether that file already exists (and so would be replaced).
    bool replacesExisting = false;
    // Why nothing may be written there; empty when it may.
    QString problem;
};

Target inspect(const QString &chosenPath);

// Writes the history to a target that inspect() let through; false with `problem` set when
// it failed. The file is replaced only by a complete export.
bool write(const QSqlDatabase &db, const Target &target, QString *problem,
           const HistoryCsv::MistakeNamer &nameMistake);

// The reason for a failed open or write in the learner's language where it is a common one
// (missing folder, read-only disk, full disk, no permission), the system's text otherwise.
QString reason(const QString &systemError, const QString &path);

} // namespace CsvExport
