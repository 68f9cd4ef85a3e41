// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/ScoreStore.h"

#include "record/ScoreFile.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// Long enough for another window's save (a few milliseconds, an fsync on a slow disk), short
// enough that the window never seems to hang; a save that cannot wait is tried again.
constexpr int kLockWaitMs = 1000;
// Far more than any score file: something larger is not read into memory.
constexpr qint64 kLargestScoreFile = 1 << 20;
constexpr int kAsideNames = 1000;
// A lock file that still names no process this long after it was made was left unfinished by
// a program killed while making it; its maker fills it within microseconds.
constexpr qint64 kUnfinishedLockMs = 250;

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString lockName() {
    return QString::fromLatin1(ScoreFile::fileName) + QStringLiteral(".lock");
}

QString asideName(int attempt) {
    const QString name = QString::fromLatin1(ScoreFile::fileName) + QStringLiteral(".unreadable");
    return attempt == 1 ? name : name + QStringLiteral("-%1").arg(attempt);
}

// Renames without replacing an existing file.
int renameNoReplace(const QByteArray &from, const QByteArray &to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without the flag: check, then rename.
    struct stat existing {};
    if (::lstat(to.constData(), &existing) == 0) {
        return EEXIST;
    }
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Whether a lock file still names no process well after it was made: its maker was killed
// between creating and filling it.
bool isUnfinishedLock(const QString &path) {
    QLockFile probe(path);
    qint64 pid = 0;
    QString host;
    QString application;
    if (probe.getLockInfo(&pid, &host, &application)) {
        return false;
    }
    const QDateTime made = QFileInfo(path).lastModified();
    return made.isValid() && made.msecsTo(QDateTime::currentDateTime()) >= kUnfinishedLockMs;
}

// Removes such unfinished lock files: the lock itself, and the "<lock>.rmlock" (and its own
// ".rmlock") through which QLockFile takes over a stale lock, left empty by a program killed
// in the middle of a take-over. QLockFile would wait 30 s before it takes over an empty file
// (a lock naming a process that is gone it takes over at once), and an empty ".rmlock" keeps
// it from taking over the stale lock beneath it for as long.
bool removeUnfinishedLocks(const QString &path) {
    bool removed = false;
    QString name = path;
    for (int level = 0; level < 3; ++level, name += QStringLiteral(".rmlock")) {
        if (isUnfinishedLock(name)) {
            removed = QLockFile(name).removeStaleLockFile() || removed;
        }
    }
    return removed;
}

bool takeLock(QLockFile &lock, const QString &path) {
    if (lock.tryLock(0)) {
        return true;
    }
    if (lock.error() != QLockFile::LockFailedError) {
        return false;
    }
    if (removeUnfinishedLocks(path) && lock.tryLock(0)) {
        return true;
    }
    if (lock.tryLock(kLockWaitMs)) {
        return true;
    }
    return lock.error() == QLockFile::LockFailedError && removeUnfinishedLocks(path) &&
           lock.tryLock(0);
}

bool readAll(int fd, qint64 size, QByteArray &content) {
    content.resize(int(size));
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, content.data() + done, size_t(size - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        done += n;
    }
    content.truncate(int(done));
    return true;
}
} // namespace

ScoreStore::ScoreStore(QObject *parent) : QObject(parent) {}

ScoreStore::~ScoreStore() = default;

QString ScoreStore::displayPath() const {
    return m_folder.displayPath(QString::fromLatin1(ScoreFile::fileName));
}

bool ScoreStore::load(Counters &tried, Counters &successful) {
    const Entry entry = readEntry(tried, successful);
    // Until this window's first save, the file counts as holding what was read: the save
    // then merges with whatever another window wrote in between.
    m_savedTried = tried;
    m_savedSuccessful = successful;
    if (entry == Entry::NotAFile || entry == Entry::Blocked) {
        qWarning().noquote() << QStringLiteral("Couldn't open file for reading. %1: %2")
                                    .arg(displayPath(), m_entryProblem);
    }
    return entry == Entry::Read || entry == Entry::ReadOlder;
}

ScoreStore::Entry ScoreStore::readEntry(Counters &tried, Counters &successful) {
    ScoreFile::parse(QByteArray(), tried, successful); // all zeros
    if (!m_folder.isValid()) {
        m_entryProblem = tr("the folder pelomar was started from cannot be opened");
        return Entry::Blocked;
    }
    const QByteArray path = QFile::encodeName(m_folder.filePath(ScoreFile::fileName));
    struct stat entry {};
    if (::lstat(path.constData(), &entry) != 0) {
        if (errno == ENOENT) {
            return Entry::Missing;
        }
        m_entryProblem = systemText(errno);
        return Entry::Blocked;
    }
    const bool isLink = S_ISLNK(entry.st_mode);
    struct stat target = entry;
    if (isLink && ::stat(path.constData(), &target) != 0) {
        return moveAside(tr("a link to something that does not exist"));
    }
    if (!S_ISREG(target.st_mode)) {
        // A link's target is never touched; only the link is moved.
        if (isLink) {
            return moveAside(tr("a link to something that is not a file"));
        }
        m_entryProblem = tr("score.json is not a file");
        return Entry::NotAFile;
    }

    // Non-blocking, in case the name was swapped for a FIFO since the check above.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return moveAside(systemText(errno));
    }
    QByteArray content;
    struct stat opened {};
    bool read = false;
    QString problem;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        problem = tr("score.json is not a file");
    } else if (opened.st_size > kLargestScoreFile) {
        problem = tr("too large to be a score file");
    } else if (!readAll(fd, opened.st_size, content)) {
        problem = systemText(errno);
    } else {
        read = true;
    }
    ::close(fd);
    if (!read) {
        return moveAside(problem);
    }
    switch (ScoreFile::parse(content, tried, successful)) {
    case ScoreFile::Reading::Complete:
        return Entry::Read;
    case ScoreFile::Reading::WithoutExpert:
        return Entry::ReadOlder;
    case ScoreFile::Reading::Damaged:
        return moveAside(tr("not every counter could be read (each is a whole number from 0 to "
                            "2147483647, with nothing after them)"));
    case ScoreFile::Reading::Unparsable:
        break;
    }
    return moveAside(tr("not a score file"));
}

ScoreStore::Entry ScoreStore::moveAside(const QString &reason) {
    const QString name = QString::fromLatin1(ScoreFile::fileName);
    const QByteArray from = QFile::encodeName(m_folder.filePath(name));
    int error = EEXIST;
    int attempt = 0;
    while (error == EEXIST && attempt < kAsideNames) {
        ++attempt;
        error = renameNoReplace(from, QFile::encodeName(m_folder.filePath(asideName(attempt))));
    }
    if (error != 0) {
        m_entryProblem = tr("it cannot be read (%1) and cannot be moved aside (%2)")
                             .arg(reason, systemText(error));
        return Entry::Blocked;
    }
    qWarning().noquote() << QStringLiteral("Couldn't open file for reading. %1: %2. It is kept as "
                                           "%3, and a new score.json is started.")
                                .arg(displayPath(), reason,
                                     m_folder.displayPath(asideName(attempt)));
    return Entry::MovedAside;
}

bool ScoreStore::save(Counters &tried, Counters &successful) {
    m_retrySoon = false;
    if (!m_folder.isValid()) {
        return fail(tr("the folder pelomar was started from cannot be opened"), QString());
    }
    const QString lockPath = m_folder.filePath(lockName());
    QLockFile lock(lockPath);
    if (!takeLock(lock, lockPath) && lock.error() == QLockFile::LockFailedError) {
        m_retrySoon = true;
        return fail(tr("another pelomar window is saving"), QStringLiteral("the lock is held"));
    }
    // Where no lock can be made (a folder the learner may not write) the file may still be
    // writable in place: go on without it.

    Counters fileTried;
    Counters fileSuccessful;
    const Entry entry = readEntry(fileTried, fileSuccessful);
    if (entry == Entry::NotAFile || entry == Entry::Blocked) {
        return fail(m_entryProblem, QString());
    }
    if (entry == Entry::ReadOlder) {
        // A program from before Expert rewrote the file and left the Expert counters out: they
        // still hold what this window saved last.
        for (int difficulty = ScoreFile::kFirstFileDifficulties;
             difficulty < ScoreFile::kDifficulties; ++difficulty) {
            fileTried[difficulty] = m_savedTried.value(difficulty, 0);
            fileSuccessful[difficulty] = m_savedSuccessful.value(difficulty, 0);
        }
    }
    Counters mergedTried;
    Counters mergedSuccessful;
    for (int difficulty = 0; difficulty < ScoreFile::kDifficulties; ++difficulty) {
        const qint64 nowTried = tried.value(difficulty, 0);
        const qint64 nowSuccessful = successful.value(difficulty, 0);
        if ((entry == Entry::Read || entry == Entry::ReadOlder) && !m_replace) {
            mergedTried[difficulty] = ScoreFile::saturatedSum(
                fileTried.value(difficulty), nowTried - m_savedTried.value(difficulty, 0));
            mergedSuccessful[difficulty] =
                ScoreFile::saturatedSum(fileSuccessful.value(difficulty),
                                        nowSuccessful - m_savedSuccessful.value(difficulty, 0));
        } else {
            mergedTried[difficulty] = ScoreFile::saturatedSum(nowTried, 0);
            mergedSuccessful[difficulty] = ScoreFile::saturatedSum(nowSuccessful, 0);
        }
    }

    QString error;
    if (!ScoreFile::write(m_folder.filePath(QString::fromLatin1(ScoreFile::fileName)),
                          ScoreFile::serialize(mergedTried, mergedSuccessful), &error)) {
        return fail(diagnose(error), error);
    }
    m_savedTried = mergedTried;
    m_savedSuccessful = mergedSuccessful;
    m_replace = false;
    for (int difficulty = 0; difficulty < ScoreFile::kDifficulties; ++difficulty) {
        tried[difficulty] = mergedTried.value(difficulty);
        successful[difficulty] = mergedSuccessful.value(difficulty);
    }
    setProblem(QString());
    return true;
}

QString ScoreStore::diagnose(const QString &systemError) const {
    if (m_folder.isDeleted()) {
        return tr("its folder no longer exists");
    }
    struct statvfs disk {};
    if (::fstatvfs(m_folder.descriptor(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) {
            return tr("the disk is read-only");
        }
        if (disk.f_bavail == 0) {
            return tr("the disk is full");
        }
    }
    const QByteArray folder = QFile::encodeName(m_folder.filePath(QStringLiteral(".")));
    const QByteArray file = QFile::encodeName(m_folder.filePath(ScoreFile::fileName));
    const bool folderWritable = ::access(folder.constData(), W_OK) == 0;
    struct stat entry {};
    const bool fileExists = ::lstat(file.constData(), &entry) == 0;
    const bool fileWritable = fileExists && ::access(file.constData(), W_OK) == 0;
    if (!folderWritable && !fileWritable) {
        return tr("the folder is read-only");
    }
    if (fileExists && !fileWritable) {
        return tr("score.json is read-only");
    }
    return systemError.isEmpty() ? tr("the system refused to write it") : systemError;
}

bool ScoreStore::fail(const QString &reason, const QString &detail) {
    QString message =
        QStringLiteral("Couldn't open file for writing. %1: %2").arg(displayPath(), reason);
    if (!detail.isEmpty() && detail != reason) {
        message += QStringLiteral(" (%1)").arg(detail);
    }
    qWarning().noquote() << message;
    setProblem(tr("Your scores cannot be saved: %1.").arg(reason));
    return false;
}

void ScoreStore::setProblem(const QString &text) {
    if (text == m_problem) {
        return;
    }
    m_problem = text;
    emit problemChanged();
}
