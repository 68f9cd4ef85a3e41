// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <initializer_list>

class ScoreFolder;

// One of the learner's files in the folder held open at start, kept safe the same way
// whichever file it is: it is reached through the open folder, never through the folder's
// name; what stands under its name is told apart before anything opens it; an unreadable one
// is renamed aside to the first free "<name>.unreadable", "<name>.unreadable-2", ... and
// nothing is ever replaced by that; and a write that failed is explained in the learner's
// words.
class SafeFile {
    Q_DECLARE_TR_FUNCTIONS(SafeFile)

public:
    // What stands under the name.
    enum class Kind {
        Missing,
        File,
        Folder,
        Fifo,
        Device,
        Socket,
        LinkToFile,
        LinkToOther,  // a link to a folder, FIFO, device or socket
        DanglingLink, // a link whose target cannot be reached: `error` says why
        Unreachable,  // the name itself cannot be looked up: `error` says why
    };
    struct Entry {
        Kind kind = Kind::Missing;
        int error = 0; // the system's error number, for DanglingLink and Unreachable
        bool isFile() const { return kind == Kind::File || kind == Kind::LinkToFile; }
    };

    // Why the file could not be used, each with its text for the learner.
    enum class Reason {
        FolderUnopened, // the folder could not be opened at start
        DanglingLink,
        LinkToOther,
        NotAFile,
        LockHeld, // another window is writing it
        FolderGone,
        DiskReadOnly,
        DiskFull,
        FolderReadOnly,
        FileReadOnly,
        Refused, // none of these: the system's own words, where it gave any
    };

    // Which file the texts speak of: some languages say "its folder" of each differently.
    enum class Subject { Scores, History };

    // How the file is written, which decides whether a read-only folder is what stopped it.
    enum class Writing {
        // A new file beside it is renamed over it or, where the folder cannot hold one, the
        // file is written in place: the folder is the reason only when the file is read-only
        // too.
        ReplacedOrInPlace,
        // Written where it is, with files of its own beside it: the file being read-only comes
        // first, then the folder.
        InPlace,
    };
    // What the writer itself saw of the failure, where it tells more than the system's state.
    enum class Reported { Nothing, LockHeld, DiskFull };

    // `name` inside `folder`, which must outlive this object.
    SafeFile(const ScoreFolder &folder, const QString &name, Subject subject);

    const QString &name() const { return m_name; }
    // A path for toolkits that take one; it reaches the file through the open folder.
    QString path() const;

    Entry inspect() const;
    // A descriptor for reading (-1 with errno set). It never waits, in case the name was
    // swapped for a FIFO since it was inspected, and never becomes a controlling terminal.
    int openForReading() const;

    // Renames the file to the first free aside name (a link is moved itself, its target is
    // never touched). 0 with `aside` set to that name, or the system's error number (EEXIST
    // when every name was taken) with nothing moved. Each `companions` suffix names a file
    // of its own beside it that follows, where there is one, to the aside name plus suffix.
    int moveAside(QString &aside, std::initializer_list<const char *> companions = {}) const;
    // The aside name tried at `attempt` (1, 2, ...).
    static QString asideName(const QString &name, int attempt);

    // Why a write failed, from the state of the folder, its disk and the file.
    Reason diagnose(Writing writing, Reported reported = Reported::Nothing) const;
    // The learner's words for `reason`; for Refused `systemError`, where it is not empty.
    QString text(Reason reason, const QString &systemError = QString()) const;
    // diagnose() in words.
    QString whyWriteFailed(Writing writing, const QString &systemError,
                           Reported reported = Reported::Nothing) const;

    static QString systemText(int error);

private:
    const ScoreFolder &m_folder;
    QString m_name;
    QByteArray m_encodedName;
    Subject m_subject;
};
