// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/SafeFile.h"
#include "record/ScoreFolder.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

// "score.json" in the folder the program was started from: read once at start, then saved
// after every answer. A save takes a lock beside the file, reads the file again and adds
// what this window counted since its last save, so that several windows in one folder
// never lose each other's answers; the lock never waits (ScoreLock). Nothing found under the
// name is ever overwritten unless it is a score file or empty: an unreadable file or link is
// moved aside (with the counters still readable in a damaged one kept), anything else that
// is not a file is left alone. `problem` tells the window why the last save failed and what
// was moved aside.
class ScoreStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    using Counters = QHash<int, int>;

    // Opens the current working directory: every later access goes to this folder.
    explicit ScoreStore(QObject *parent = nullptr);
    // Counters that a save could not write because another window held the lock get a last
    // save, which waits a moment for that lock.
    ~ScoreStore() override;

    // Sets all counters from the file (0 for each one that could not be read). True when the
    // file held valid counters (an older file without the Expert ones included); false when
    // there was none, or it had to be moved aside or could not be read.
    bool load(Counters &tried, Counters &successful);
    // Saves the counters merged with what other windows saved meanwhile and hands back the
    // merged counters. False, with `problem` set and a warning written, when it failed; the
    // counters are then unchanged and the next save tries again with everything since.
    bool save(Counters &tried, Counters &successful);
    // The next save writes the counters as they are, dropping what other windows added.
    void replaceOnNextSave() { m_replace = true; }
    // The last save failed only because another window held the lock.
    bool shouldRetrySoon() const { return m_retrySoon; }

    // Why the last save failed, and what was found damaged and moved aside during the run, as
    // sentences for the window; empty while all is well.
    QString problem() const { return m_problem; }
    // The file's path for messages.
    QString displayPath() const;
    // The folder the file is in, for the files that live beside it.
    const ScoreFolder &folder() const { return m_folder; }

signals:
    void problemChanged();

private:
    enum class Entry {
        Missing,    // no score.json
        Empty,      // a file with nothing in it: written over like a missing one
        Read,       // a score file with all its counters valid
        ReadOlder,  // the same from before Expert: its two counters are not in the file
        MovedAside, // unreadable: renamed aside, the counters that could be read are kept
        NotAFile,   // a folder, FIFO, device or socket: left alone, never written
        Blocked,    // unreadable and it could not be moved aside: never written
    };

    Entry readEntry(Counters &tried, Counters &successful);
    // `lost` names the counters that could not be recovered from a damaged file.
    Entry moveAside(const QString &reason, const QStringList *lost = nullptr);
    void addNotice(const QString &text);
    bool write(Counters &tried, Counters &successful, bool waitForLock);
    bool fail(const QString &reason, const QString &detail);
    void setProblem(const QString &text);

    ScoreFolder m_folder;
    SafeFile m_file;
    Counters m_savedTried; // what the file held after this window's last load or save
    Counters m_savedSuccessful;
    bool m_replace = false;
    bool m_retrySoon = false;
    bool m_temporariesRemoved = false; // those of saves killed in an earlier run, once a run
    Counters m_unsavedTried;           // what the last save that found the lock held was to write
    Counters m_unsavedSuccessful;
    QString m_entryProblem; // why readEntry() refused, for NotAFile and Blocked
    QStringList m_notices;  // what was found at reading and moved aside, for the whole run
    QString m_saveProblem;
    QString m_problem;
};
