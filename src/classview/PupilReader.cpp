// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/PupilReader.h"

#include "classview/ReadOnlyHistory.h"
#include "progress/HistoryStatistics.h"
#include "progress/ProgressPage.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A score file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kScoreFileLimit = 1 << 20;
// Read as immutable, the history may change under the reading when the pupil's program
// starts meanwhile; a lock the program holds may outlast the wait for it; the log's index
// may be in the middle of a change that a read-only reader cannot wait out. Each time the
// history is read again, the last time without the log.
constexpr int kAttempts = 4;

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString timeText(const QDateTime &time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// The pupil's answers: false with `error` set when a query failed.
bool readHistory(const QSqlDatabase &db, const QDateTime &now, PupilSummary &pupil,
                 QString &error) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const auto failed = [&] {
        error = ReadOnlyHistory::describe(query.lastError());
        return false;
    };
    if (!query.exec(QStringLiteral("SELECT count(*) FROM answers")) || !query.next()) {
        return failed();
    }
    pupil.answersInAll = query.value(0).toInt();
    query.finish();
    // One index range: the answers of the week only.
    query.prepare(QStringLiteral(
        "SELECT count(*), coalesce(sum(first_answer = 1), 0),"
        " coalesce(sum(first_answer = 1 AND mistake = 0), 0) FROM answers WHERE answered_at >= ?"));
    query.addBindValue(timeText(now.addDays(-PupilReader::kWeekDays)));
    if (!query.exec() || !query.next()) {
        return failed();
    }
    pupil.answersThisWeek = query.value(0).toInt();
    pupil.stepsThisWeek = query.value(1).toInt();
    pupil.rightFirstTimeThisWeek = query.value(2).toInt();
    query.finish();
    if (!query.exec(QStringLiteral("SELECT max(answered_at) FROM answers")) || !query.next()) {
        return failed();
    }
    const QDateTime last = QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs);
    pupil.lastActive = last.isValid() ? last.toLocalTime().date() : QDate();
    query.finish();

    // The Progress page's own statistics, so that both say the same of the pupil.
    pupil.mastery.clear();
    for (const HistoryStatistics::OperationMastery &row :
         HistoryStatistics::mastery(db, ProgressPage::masteryWindow)) {
        const bool expertOnly =
            row.type == SolveStrategy::SolveType::SQU || row.type == SolveStrategy::SolveType::SQT;
        if (!expertOnly || row.steps > 0) {
            pupil.mastery.append(row);
        }
    }
    const QVector<HistoryStatistics::MistakeCount> mistakes =
        HistoryStatistics::frequentMistakes(db, now, PupilReader::kMistakeDays, 1);
    pupil.mistake = mistakes.isEmpty() ? MistakeType::UNDEFINED_MISTAKE : mistakes.first().mistake;
    pupil.mistakeCount = mistakes.isEmpty() ? 0 : mistakes.first().count;
    return true;
}

void unreadable(PupilSummary &pupil, const QString &sentence) {
    pupil.source = PupilSummary::Source::Unreadable;
    pupil.reason = sentence;
}

// score.json as bytes, without the pupil's program's lock or its moving aside of a damaged
// file. Leaves the row as Nothing when there is no file.
void readScoreFile(const QString &folder, PupilSummary &pupil) {
    const QByteArray path =
        QFile::encodeName(folder + QLatin1Char('/') + QString::fromLatin1(ScoreFile::fileName));
    const auto fail = [&](const QString &why) {
        unreadable(pupil,
                   QCoreApplication::translate("PupilReader", "The score file cannot be read: %1.")
                       .arg(why));
    };
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        if (errno != ENOENT) {
            fail(systemText(errno));
        }
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        fail(QCoreApplication::translate("PupilReader", "it is not a file"));
        return;
    }
    if (info.st_size > kScoreFileLimit) {
        fail(QCoreApplication::translate("PupilReader", "it is damaged"));
        return;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fail(systemText(errno));
        return;
    }
    QByteArray content(int(info.st_size), '\0');
    const ssize_t got = ::read(fd, content.data(), size_t(content.size()));
    const int readError = errno;
    ::close(fd);
    if (got < 0) {
        fail(systemText(readError));
        return;
    }
    content.truncate(int(got));
    QHash<int, int> tried;
    QHash<int, int> successful;
    if (ScoreFile::parse(content, tried, successful) == ScoreFile::Reading::Unparsable) {
        fail(QCoreApplication::translate("PupilReader", "it is damaged"));
        return;
    }
    qint64 sum = 0;
    for (int difficulty = 0; difficulty < ScoreFile::kDifficulties; ++difficulty) {
        sum = ScoreFile::saturatedSum(sum, tried.value(difficulty));
    }
    pupil.source = PupilSummary::Source::ScoreFile;
    pupil.answersInAll = int(sum);
    // Written after every answer: its time is the last answer's.
    pupil.lastActive = QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec, Qt::LocalTime).date();
}
} // namespace

PupilSummary PupilReader::read(const QString &folder, const QDateTime &now) {
    PupilSummary pupil;
    pupil.folder = folder;
    pupil.name = QFileInfo(folder).fileName();
    ReadOnlyHistory history(folder + QLatin1Char('/') +
                            QString::fromLatin1(HistoryDatabase::kFileName));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!history.open(attempt + 1 == kAttempts)) {
            if (history.lockedForAMoment() && attempt + 1 < kAttempts) {
                continue;
            }
            unreadable(pupil,
                       QCoreApplication::translate("PupilReader", "The history cannot be read: %1.")
                           .arg(history.reason()));
            return pupil;
        }
        if (!history.exists() || history.version() == 0) {
            break;
        }
        QString error;
        const bool done = readHistory(history.database(), now, pupil, error);
        if (!history.unchangedSinceOpen()) {
            continue;
        }
        if (!done && history.journal() == ReadOnlyHistory::Journal::WriteAheadLog) {
            continue;
        }
        if (!done) {
            unreadable(pupil,
                       QCoreApplication::translate("PupilReader", "The history cannot be read: %1.")
                           .arg(error));
            return pupil;
        }
        pupil.source = PupilSummary::Source::History;
        return pupil;
    }
    history.close();
    if (history.exists() && history.version() != 0) {
        unreadable(pupil,
                   QCoreApplication::translate("PupilReader", "The history cannot be read: %1.")
                       .arg(QCoreApplication::translate("PupilReader",
                                                        "it changed during every reading")));
        return pupil;
    }
    readScoreFile(folder, pupil);
    return pupil;
}
