// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/ScoreStore.h"

#include "record/ScoreFile.h"

#include "record/FileReplace.h"
#include "record/ScoreLock.h"

#include <QDebug>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Far more than any score file: something larger is not read into memory.
constexpr qint64 kLargestScoreFile = 1 << 20;

QByteArray lockName() {
    return QByteArray(ScoreFile::fileName) + ".lock";
}

// The temporary files of saves killed before their rename: left by this folder's windows,
// and old enough that no save still writes them.
void removeLeftTemporaries(int folder) {
    // The age is the time since the file was last modified, and it has to exceed 60 seconds: at 60
    // the file stays, at 61 it goes. A save can also run without the lock, so a young temporary
    // may still be in use.
    constexpr time_t kOldSeconds = 60;
    // The folder is opened a second time because closedir() also closes the descriptor the listing
    // was made from. Given `folder` itself, it would close the descriptor that later saves still
    // need.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        // When fdopendir() fails it does not take over the descriptor, so it is closed here.
        if (listing >= 0) {
            ::close(listing);
        }
        return;
    }
    const QByteArray prefix = QByteArray(ScoreFile::fileName) + ".new-";
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(entries)) {
        struct stat info {};
        // The name is compared first, so only matching entries cost a stat. Links and folders that
        // carry the prefix are not regular files and stay.
        if (std::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) == 0 &&
            ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && now - info.st_mtime > kOldSeconds) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

// `size` is what fstat() reported. readEntry() has already limited it to kLargestScoreFile, so it
// fits the int that resize() takes. False means a read error, with errno still set for the caller.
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
        // The file became shorter after its size was taken. What was read counts as the content,
        // and the parser judges whether it is whole.
        if (n == 0) {
            break;
        }
        done += n;
    }
    content.truncate(int(done));
    return true;
}
} // namespace

// m_file is built from m_folder, so m_folder has to stay declared before it in the class: members
// are initialised in the order of declaration.
ScoreStore::ScoreStore(QObject *parent)
    : QObject(parent),
      m_file(m_folder, QString::fromLatin1(ScoreFile::fileName), SafeFile::Subject::Scores) {}

// m_retrySoon is still set only if the latest write() found the lock held. The counters come from
// the copies made then, as the caller's own cannot be reached from here.
ScoreStore::~ScoreStore() {
    if (m_retrySoon) {
        write(m_unsavedTried, m_unsavedSuccessful, true);
    }
}

QString ScoreStore::displayPath() const {
    return m_folder.displayPath(m_file.name());
}

bool ScoreStore::load(Counters &tried, Counters &successful) {
    const Entry entry = readEntry(tried, successful);
    // Until this window's first save, the file counts as holding what was read: the save
    // then merges with whatever another window wrote in between.
    m_savedTried = tried;
    m_savedSuccessful = successful;
    // Only these two results leave their reason in m_entryProblem for the caller to report. A file
    // that was moved aside has already been logged by moveAside().
    if (entry == Entry::NotAFile || entry == Entry::Blocked) {
        qWarning().noquote() << QStringLiteral("Couldn't open file for reading. %1: %2")
                                    .arg(displayPath(), m_entryProblem);
    }
    return entry == Entry::Read || entry == Entry::ReadOlder;
}

// Both load() and write() come through here, so a save can also find an unreadable file and move
// it aside. The checks run from the name to the open file to its content, and each failure ends in
// a result that tells write() whether it may put a file under the name.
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
    // The name may have come to stand for something else since inspect(), so type and size are
    // taken from the descriptor that is actually read.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        problem = m_file.text(SafeFile::Reason::NotAFile);
    } else if (opened.st_size > kLargestScoreFile) {
        // The limit itself is allowed: 1048576 bytes are read, 1048577 are not.
        problem = tr("too large to be a score file");
    } else if (!readAll(fd, opened.st_size, content)) {
        // The text is made before close(), which could change errno.
        problem = SafeFile::systemText(errno);
    } else {
        read = true;
    }
    ::close(fd);
    if (!read) {
        return moveAside(problem);
    }
    // Nothing to keep: a file emptied by a program killed while writing it in place is
    // simply written again.
    if (content.trimmed().isEmpty()) {
        return Entry::Empty;
    }
    QStringList lost;
    switch (ScoreFile::parse(content, tried, successful, &lost)) {
    case ScoreFile::Reading::Complete:
        return Entry::Read;
    case ScoreFile::Reading::WithoutExpert:
        return Entry::ReadOlder;
    case ScoreFile::Reading::Damaged:
        return moveAside(tr("it is damaged"), &lost);
    case ScoreFile::Reading::Unparsable:
        break;
    }
    return moveAside(tr("it is not a score file"));
}

// `lost` selects the message: null when no counters could be taken from the file, empty when a
// damaged file gave up all of them, otherwise the names of those that start at 0. If the move
// fails the result is Blocked, which makes write() refuse instead of replacing the file.
ScoreStore::Entry ScoreStore::moveAside(const QString &reason, const QStringList *lost) {
    QString aside;
    const int error = m_file.moveAside(aside);
    if (error != 0) {
        m_entryProblem = tr("it cannot be read (%1) and cannot be moved aside (%2)")
                             .arg(reason, SafeFile::systemText(error));
        return Entry::Blocked;
    }
    const QString kept = m_folder.displayPath(aside);
    QString message = QStringLiteral("Couldn't open file for reading. %1: %2. It is kept as %3, "
                                     "and a new score.json is started")
                          .arg(displayPath(), reason, kept);
    if (!lost) {
        addNotice(tr("score.json could not be read (%1): it is kept as %2, and a new one was "
                     "started.")
                      .arg(reason, kept));
    } else if (lost->isEmpty()) {
        message += QStringLiteral(" with every counter it held");
        addNotice(tr("score.json was damaged: the original is kept as %1, and every counter in "
                     "it was recovered.")
                      .arg(kept));
    } else {
        message += QStringLiteral("; these counters start at 0: %1").arg(lost->join(", "));
        addNotice(tr("score.json was damaged: the original is kept as %1, and these counters "
                     "started at 0: %2.")
                      .arg(kept, lost->join(QStringLiteral(", "))));
    }
    qWarning().noquote() << message + QLatin1Char('.');
    return Entry::MovedAside;
}

bool ScoreStore::save(Counters &tried, Counters &successful) {
    return write(tried, successful, false);
}

bool ScoreStore::write(Counters &tried, Counters &successful, bool waitForLock) {
    // Cleared first so that only a held lock sets it again; a save that fails for another reason
    // asks for no early retry.
    m_retrySoon = false;
    if (!m_folder.isValid()) {
        return fail(m_file.text(SafeFile::Reason::FolderUnopened), QString());
    }
    // Lives until the function returns, so one lock covers reading, merging and replacing, and
    // every return releases it.
    ScoreLock lock;
    QString lockNote;
    // A few milliseconds are the most another window holds it; the end of the run waits that.
    constexpr int kLastSaveWaitMs = 2000;
    const ScoreLock::State state =
        waitForLock ? lock.takeWaiting(m_folder.descriptor(), lockName(), kLastSaveWaitMs)
                    : lock.take(m_folder.descriptor(), lockName());
    switch (state) {
    case ScoreLock::State::Taken:
        if (!m_temporariesRemoved) {
            removeLeftTemporaries(m_folder.descriptor());
            m_temporariesRemoved = true;
        }
        break;
    case ScoreLock::State::Held:
        m_retrySoon = true;
        m_unsavedTried = tried;
        m_unsavedSuccessful = successful;
        return fail(m_file.text(SafeFile::Reason::LockHeld), QStringLiteral("the lock is held"));
    case ScoreLock::State::NotAFile:
        // Left alone: the save goes on without it, and the window says what that risks.
        lockNote = tr("Your scores are saved, but other pelomar windows in this folder may "
                      "overwrite them: %1 is not a file.")
                       .arg(QString::fromLatin1(lockName()));
        break;
    case ScoreLock::State::Unavailable:
        // Where no lock can be made (a folder the learner may not write) the file may still
        // be writable in place: go on without it.
        break;
    }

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
            // With 12 saved last and 15 now, the merge below gives 12 + (15 - 12) = 15. Left at
            // the 0 read from the older file, it would give 3.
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
            // Only this window's own gain is added. If it last saved 10 and now has 12 while the
            // file has grown to 14, the result is 14 + (12 - 10) = 16; adding the full 12 would
            // count the first 10 twice. The difference is taken in 64 bits, so it cannot overflow.
            mergedTried[difficulty] = ScoreFile::saturatedSum(
                fileTried.value(difficulty), nowTried - m_savedTried.value(difficulty, 0));
            mergedSuccessful[difficulty] =
                ScoreFile::saturatedSum(fileSuccessful.value(difficulty),
                                        nowSuccessful - m_savedSuccessful.value(difficulty, 0));
        } else {
            // Reached when a replacement was asked for or no valid score file was read: the
            // window's counters are written without adding the file's.
            mergedTried[difficulty] = ScoreFile::saturatedSum(nowTried, 0);
            mergedSuccessful[difficulty] = ScoreFile::saturatedSum(nowSuccessful, 0);
        }
    }

    QString error;
    // Until this succeeds, the saved counters, m_replace and the caller's counters stay as they
    // were, so after a failure the next save works out the same gain plus whatever was added
    // since.
    if (!FileReplace::replace(m_folder.descriptor(), m_file.name(),
                              ScoreFile::serialize(mergedTried, mergedSuccessful), &error)) {
        return fail(m_file.whyWriteFailed(SafeFile::Writing::ReplacedOrInPlace, error), error);
    }
    m_savedTried = mergedTried;
    m_savedSuccessful = mergedSuccessful;
    m_replace = false;
    for (int difficulty = 0; difficulty < ScoreFile::kDifficulties; ++difficulty) {
        // The caller's counters have to move together with the saved ones. With 16 saved but 12
        // left in the window, the next save would take the difference as -4 and subtract answers.
        tried[difficulty] = mergedTried.value(difficulty);
        successful[difficulty] = mergedSuccessful.value(difficulty);
    }
    // An empty note clears the message of an earlier failure. With a note, the save succeeds and
    // the window still shows the risk.
    setProblem(lockNote);
    return true;
}

bool ScoreStore::fail(const QString &reason, const QString &detail) {
    QString message =
        QStringLiteral("Couldn't open file for writing. %1: %2").arg(displayPath(), reason);
    // The detail goes to the log only; the window is given just the reason.
    if (!detail.isEmpty() && detail != reason) {
        message += QStringLiteral(" (%1)").arg(detail);
    }
    qWarning().noquote() << message;
    setProblem(tr("Your scores cannot be saved: %1.").arg(reason));
    return false;
}

// Notices are never removed, so they outlast later successful saves. Passing the current save
// problem again rebuilds the text with the new notice in it.
void ScoreStore::addNotice(const QString &text) {
    m_notices.append(text);
    setProblem(m_saveProblem);
}

void ScoreStore::setProblem(const QString &text) {
    m_saveProblem = text;
    QStringList lines = m_notices;
    if (!text.isEmpty()) {
        lines.prepend(text);
    }
    const QString problem = lines.join(QLatin1Char('\n'));
    // Saves that fail repeatedly for the same reason give the same text, and the window is not
    // notified again.
    if (problem == m_problem) {
        return;
    }
    // Stored before the signal, so that a slot reading problem() gets the new text.
    m_problem = problem;
    emit problemChanged();
}
