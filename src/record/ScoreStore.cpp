// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/ScoreStore.h"

#include "record/ScoreFile.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Long enough for another window's save (a few milliseconds, an fsync on a slow disk), short
// enough that the window never seems to hang; a save that cannot wait is tried again.
constexpr int kLockWaitMs = 1000;
// Far more than any score file: something larger is not read into memory.
constexpr qint64 kLargestScoreFile = 1 << 20;
// A lock file that still names no process this long after it was made was left unfinished by
// a program killed while making it; its maker fills it within microseconds.
constexpr qint64 kUnfinishedLockMs = 250;

QString lockName() {
    return QString::fromLatin1(ScoreFile::fileName) + QStringLiteral(".lock");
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

ScoreStore::ScoreStore(QObject *parent)
    : QObject(parent),
      m_file(m_folder, QString::fromLatin1(ScoreFile::fileName), SafeFile::Subject::Scores) {}

ScoreStore::~ScoreStore() = default;

QString ScoreStore::displayPath() const {
    return m_folder.displayPath(m_file.name());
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
        m_entryProblem = m_file.text(SafeFile::Reason::FolderUnopened);
        return Entry::Blocked;
    }
    const SafeFile::Entry entry = m_file.inspect();
    switch (entry.kind) {
    case SafeFile::Kind::Missing:
        return Entry::Missing;
    case SafeFile::Kind::Unreachable:
        m_entryProblem = SafeFile::systemText(entry.error);
        return Entry::Blocked;
    // A link's target is never touched; only the link is moved.
    case SafeFile::Kind::DanglingLink:
        return moveAside(m_file.text(SafeFile::Reason::DanglingLink));
    case SafeFile::Kind::LinkToOther:
        return moveAside(m_file.text(SafeFile::Reason::LinkToOther));
    case SafeFile::Kind::Folder:
    case SafeFile::Kind::Fifo:
    case SafeFile::Kind::Device:
    case SafeFile::Kind::Socket:
        m_entryProblem = m_file.text(SafeFile::Reason::NotAFile);
        return Entry::NotAFile;
    case SafeFile::Kind::File:
    case SafeFile::Kind::LinkToFile:
        break;
    }

    const int fd = m_file.openForReading();
    if (fd < 0) {
        return moveAside(SafeFile::systemText(errno));
    }
    QByteArray content;
    struct stat opened {};
    bool read = false;
    QString problem;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        problem = m_file.text(SafeFile::Reason::NotAFile);
    } else if (opened.st_size > kLargestScoreFile) {
        problem = tr("too large to be a score file");
    } else if (!readAll(fd, opened.st_size, content)) {
        problem = SafeFile::systemText(errno);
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
    QString aside;
    const int error = m_file.moveAside(aside);
    if (error != 0) {
        m_entryProblem = tr("it cannot be read (%1) and cannot be moved aside (%2)")
                             .arg(reason, SafeFile::systemText(error));
        return Entry::Blocked;
    }
    qWarning().noquote() << QStringLiteral("Couldn't open file for reading. %1: %2. It is kept as "
                                           "%3, and a new score.json is started.")
                                .arg(displayPath(), reason, m_folder.displayPath(aside));
    return Entry::MovedAside;
}

bool ScoreStore::save(Counters &tried, Counters &successful) {
    m_retrySoon = false;
    if (!m_folder.isValid()) {
        return fail(m_file.text(SafeFile::Reason::FolderUnopened), QString());
    }
    const QString lockPath = m_folder.filePath(lockName());
    QLockFile lock(lockPath);
    if (!takeLock(lock, lockPath) && lock.error() == QLockFile::LockFailedError) {
        m_retrySoon = true;
        return fail(m_file.text(SafeFile::Reason::LockHeld), QStringLiteral("the lock is held"));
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
    if (!ScoreFile::write(m_file.path(), ScoreFile::serialize(mergedTried, mergedSuccessful),
                          &error)) {
        return fail(m_file.whyWriteFailed(SafeFile::Writing::ReplacedOrInPlace, error), error);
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
