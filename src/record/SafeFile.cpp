// SPDX-License-Identifier: GPL-3.0-or-later
// Inspects, moves aside and explains a learner's file, all through the held folder's descriptor.
#include "record/SafeFile.h"

#include "record/ScoreFolder.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// Far more than anyone keeps; beyond it the file stays where it is and the caller says so.
constexpr int kAsideNames = 1000;

// Expects a mode that is not a link's: inspect() sorts links out first, and one passed in here
// would come out as Device.
SafeFile::Kind kindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return SafeFile::Kind::File;
    }
    if (S_ISDIR(mode)) {
        return SafeFile::Kind::Folder;
    }
    if (S_ISFIFO(mode)) {
        return SafeFile::Kind::Fifo;
    }
    if (S_ISSOCK(mode)) {
        return SafeFile::Kind::Socket;
    }
    // A character or block device: with links, the last kinds there are.
    return SafeFile::Kind::Device;
}

// Renames within the folder without replacing anything there. 0, or the system's error number.
int renameNoReplace(int folder, const QByteArray &from, const QByteArray &to) {
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // Only these two mean that the flag or the call is not supported. Any other error is the
    // answer itself, above all EEXIST, which moveAside() needs to go on to the next name.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without the flag: a new link never replaces an entry either.
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) == 0) {
        // Until this succeeds the file stands under both names. When it fails, the new name is
        // taken away again, with errno saved first because that second unlinkat() may overwrite
        // it.
        if (::unlinkat(folder, from.constData(), 0) == 0) {
            return 0;
        }
        // Not moved after all: the entry keeps its one name.
        const int error = errno;
        ::unlinkat(folder, to.constData(), 0);
        return error;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) {
        return errno;
    }
    // Nor hard links: check, then rename; only a program renaming at the same moment can be
    // replaced.
    struct stat existing {};
    // Not following links makes a dangling link under the new name count as taken; followed, it
    // would give ENOENT and be replaced by the rename.
    if (::fstatat(folder, to.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        return EEXIST;
    }
    return ::renameat(folder, from.constData(), folder, to.constData()) == 0 ? 0 : errno;
}
} // namespace

// The name is kept twice: as text for messages and paths, and encoded as the bytes the system
// calls take.
SafeFile::SafeFile(const ScoreFolder &folder, const QString &name, Subject subject)
    : m_folder(folder), m_name(name), m_encodedName(QFile::encodeName(name)), m_subject(subject) {}

QString SafeFile::path() const {
    return m_folder.filePath(m_name);
}

SafeFile::Entry SafeFile::inspect() const {
    const int folder = m_folder.descriptor();
    struct stat entry {};
    // The first lookup describes the entry itself, the second one below follows it. Only ENOENT
    // here means that nothing is there; a refused search of the folder, for example, is
    // Unreachable.
    if (::fstatat(folder, m_encodedName.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? Entry{Kind::Missing, 0} : Entry{Kind::Unreachable, errno};
    }
    if (!S_ISLNK(entry.st_mode)) {
        return Entry{kindOf(entry.st_mode), 0};
    }
    struct stat target {};
    if (::fstatat(folder, m_encodedName.constData(), &target, 0) != 0) {
        // The error tells the cases apart: ENOENT for a missing target, ELOOP for links in a
        // circle, EACCES for a folder on the way that may not be searched.
        return Entry{Kind::DanglingLink, errno};
    }
    return Entry{S_ISREG(target.st_mode) ? Kind::LinkToFile : Kind::LinkToOther, 0};
}

// Links are followed here, so a LinkToFile opens its target. The caller owns the descriptor and
// has to close it.
int SafeFile::openForReading() const {
    return ::openat(m_folder.descriptor(), m_encodedName.constData(),
                    O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// For "score.json", attempt 1 gives "score.json.unreadable" and attempt 2
// "score.json.unreadable-2".
QString SafeFile::asideName(const QString &name, int attempt) {
    const QString aside = name + QStringLiteral(".unreadable");
    return attempt == 1 ? aside : aside + QStringLiteral("-%1").arg(attempt);
}

int SafeFile::moveAside(QString &aside, std::initializer_list<const char *> companions) const {
    const int folder = m_folder.descriptor();
    // Starting from EEXIST lets the first attempt run. After that only a taken name leads to
    // another attempt; success or a different error ends the loop at once.
    int error = EEXIST;
    for (int attempt = 1; error == EEXIST && attempt <= kAsideNames; ++attempt) {
        aside = asideName(m_name, attempt);
        error = renameNoReplace(folder, m_encodedName, QFile::encodeName(aside));
    }
    if (error != 0) {
        return error;
    }
    // Results are ignored on purpose: a companion that does not exist gives ENOENT, and the file
    // itself has already moved. With the suffix "-wal", "a.sqlite-wal" becomes
    // "a.sqlite.unreadable-wal", matching the number the main file got.
    for (const char *suffix : companions) {
        renameNoReplace(folder, m_encodedName + suffix, QFile::encodeName(aside) + suffix);
    }
    return 0;
}

// The first reason that applies wins, so the order matters: a deleted folder comes before all
// else, then what the writer reported of a lock, then the disk, and permissions last.
SafeFile::Reason SafeFile::diagnose(Writing writing, Reported reported) const {
    if (m_folder.isDeleted()) {
        return Reason::FolderGone;
    }
    if (reported == Reported::LockHeld) {
        return Reason::LockHeld;
    }
    const int folder = m_folder.descriptor();
    struct statvfs disk {};
    if (::fstatvfs(folder, &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) {
            return Reason::DiskReadOnly;
        }
        // f_bavail counts the blocks open to ordinary users, so it can be 0 while some remain for
        // root. The writer's report counts even if space has been freed since.
        if (disk.f_bavail == 0 || reported == Reported::DiskFull) {
            return Reason::DiskFull;
        }
    }
    const bool folderWritable = ::faccessat(folder, ".", W_OK, 0) == 0;
    struct stat entry {};
    // Follows a link, so the permissions judged are those of its target. A missing file is neither
    // existing nor writable, and so is never called read-only below.
    const bool fileExists = ::fstatat(folder, m_encodedName.constData(), &entry, 0) == 0;
    const bool fileWritable =
        fileExists && ::faccessat(folder, m_encodedName.constData(), W_OK, 0) == 0;
    // With folder and file both read-only this gives FolderReadOnly, while InPlace goes on to
    // FileReadOnly. A missing file in a read-only folder gives FolderReadOnly for both ways of
    // writing.
    if (writing == Writing::ReplacedOrInPlace && !folderWritable && !fileWritable) {
        return Reason::FolderReadOnly;
    }
    if (fileExists && !fileWritable) {
        return Reason::FileReadOnly;
    }
    if (writing == Writing::InPlace && !folderWritable) {
        return Reason::FolderReadOnly;
    }
    return Reason::Refused;
}

QString SafeFile::text(Reason reason, const QString &systemError) const {
    switch (reason) {
    case Reason::FolderUnopened:
        return tr("the folder pelomar was started from cannot be opened");
    case Reason::DanglingLink:
        return tr("a link to something that does not exist");
    case Reason::LinkToOther:
        return tr("a link to something that is not a file");
    case Reason::NotAFile:
        return tr("%1 is not a file").arg(m_name);
    case Reason::LockHeld:
        return tr("another pelomar window is saving");
    case Reason::FolderGone:
        // "Its" is the file's, which some languages say differently of each.
        return m_subject == Subject::Scores
                   ? tr("its folder no longer exists", "of the score file")
                   : tr("its folder no longer exists", "of the answer history");
    case Reason::DiskReadOnly:
        return tr("the disk is read-only");
    case Reason::DiskFull:
        return tr("the disk is full");
    case Reason::FolderReadOnly:
        return tr("the folder is read-only");
    case Reason::FileReadOnly:
        return tr("%1 is read-only").arg(m_name);
    // Leaves the switch for the system's own words below, or a general text when there are none.
    case Reason::Refused:
        break;
    }
    return systemError.isEmpty() ? tr("the system refused to write it") : systemError;
}

QString SafeFile::whyWriteFailed(Writing writing, const QString &systemError,
                                 Reported reported) const {
    return text(diagnose(writing, reported), systemError);
}

QString SafeFile::systemText(int error) {
    // strerror() may reuse its buffer at the next call, so the text is copied at once. It is in
    // the locale's encoding, hence fromLocal8Bit().
    return QString::fromLocal8Bit(std::strerror(error));
}
