// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder the program was started from, held open for the whole run. Files in it are
// reached through the open folder (/proc/self/fd/N/...), not through its name, so a folder
// that is deleted, renamed or replaced while the program runs never sends a save elsewhere,
// and a folder name that is very long or not valid in the locale's encoding still works.
class ScoreFolder {
public:
    // Opens the current working directory.
    ScoreFolder();
    ~ScoreFolder();
    ScoreFolder(const ScoreFolder &) = delete;
    ScoreFolder &operator=(const ScoreFolder &) = delete;

    bool isValid() const { return !m_base.isEmpty(); }
    // A path that reaches `name` inside the folder; empty when the folder could not be opened.
    QString filePath(const QString &name) const;
    // Where `name` is for a person reading a message: the folder's current path as the kernel
    // reports it for the open folder (marked "(deleted)" once it is gone), never a /proc path;
    // without /proc, found by walking up from the folder.
    QString displayPath(const QString &name) const;
    // True once the folder itself has been removed.
    bool isDeleted() const;
    // The open folder's descriptor, -1 when none.
    int descriptor() const { return m_fd; }

private:
    int m_fd = -1;
    QString m_base;      // the prefix filePath() puts before a name
    QString m_startName; // the folder's name at start, for messages where /proc is missing
};
