// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The class folder: each folder directly inside it is a pupil, named by the folder's name.
// Files beside them and hidden folders are no pupils.
namespace ClassFolder {
// The pupils' folders as paths, in the order of their names as the locale sorts them. False
// with `error` set when the class folder cannot be listed.
bool pupilFolders(const QString &classFolder, QStringList &folders, QString &error);
} // namespace ClassFolder
