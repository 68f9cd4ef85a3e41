// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ClassView.h"

#include "classview/ClassExport.h"
#include "classview/ClassFolder.h"
#include "classview/ClassReader.h"
#include "classview/ClassTableModel.h"
#include "classview/ClassTableView.h"
#include "classview/PupilReader.h"
#include "classview/ReadOnlyHistory.h"
#include "classview/ServerClassReader.h"
#include "classview/ServerClassStatistics.h"
#include "classview/TaskThread.h"
#include "progress/ProgressPage.h"
#include "record/HistoryDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QThread>

// Feeds one table from either of two sources, a folder of pupils or the class server, with
// m_server saying which one counts. A folder arrives in batches that are appended, while a reading
// of the server replaces the whole table. Both ways begin with stopReadings, so that the former
// source does not mix with the new. One pupil at a time is shown through m_progress, from the
// pupil's own history file or from a database in memory filled with the server's answers; the page
// must let go of a database before it is closed. Exports work on a copy of the pupils and end in
// finishExport.
ClassView::ClassView(QObject *parent)
    : QObject(parent), m_model(std::make_unique<ClassTableModel>()),
      m_view(std::make_unique<ClassTableView>(m_model.get())),
      m_progress(std::make_unique<ProgressPage>(nullptr)),
      m_reader(std::make_unique<ClassReader>()),
      m_serverReader(std::make_unique<ServerClassReader>()) {
    qRegisterMetaType<PupilSummary>();
    connect(m_serverReader.get(), &ServerClassReader::classRead, this,
            &ClassView::receivedFromServer);
    connect(m_serverReader.get(), &ServerClassReader::readFailed, this, &ClassView::serverFailed);
    connect(m_serverReader.get(), &ServerClassReader::pupilRead, this, &ClassView::serverPupilRead);
    connect(m_serverReader.get(), &ServerClassReader::pupilFailed, this,
            [this](const QString &, const QString &sentence) { serverPupilFailed(sentence); });
    connect(m_reader.get(), &ClassReader::pupilsRead, this, &ClassView::received);
    // A folder's reading stopped for the server may still hand over what it had read.
    connect(m_reader.get(), &ClassReader::finished, this, [this] {
        if (m_server) {
            return;
        }
        m_reading = false;
        emit progressChanged();
        emit finished();
    });
}

ClassView::~ClassView() {
    m_serverReader->stop();
    closeServerPupil();
    // An export still running is abandoned; its file is left as it was.
    if (m_exportThread) {
        m_exportStop->store(true);
        // The thread's work captures this object, so it must have ended before the members go.
        m_exportThread->wait();
    }
}

QObject *ClassView::table() const {
    return m_view.get();
}

QString ClassView::folderName() const {
    if (m_server) {
        return m_serverConfig.className;
    }
    return m_folder.isEmpty() ? QString() : QFileInfo(m_folder).fileName();
}

void ClassView::openUrl(const QUrl &folder) {
    open(folder.isLocalFile() ? folder.toLocalFile() : folder.toString());
}

void ClassView::open(const QString &folder) {
    stopReadings();
    m_server = false;
    // An empty name stays empty: made absolute, it would become the current directory.
    m_folder =
        folder.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    m_problem.clear();
    m_model->clear();
    QStringList folders;
    QString error;
    if (!m_folder.isEmpty() && !ClassFolder::pupilFolders(m_folder, folders, error)) {
        m_problem = tr("The folder cannot be read: %1.").arg(error);
    } else if (!m_folder.isEmpty() && folders.isEmpty()) {
        m_problem = tr("There are no pupils' folders in this folder. Each pupil has a folder of "
                       "their own inside it, where they start pelomar.");
    }
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    // Today is one of the week's kWeekDays days, so the first lies kWeekDays - 1 days back.
    m_model->setWeekStart(now.toLocalTime().date().addDays(1 - PupilReader::kWeekDays));
    m_total = folders.size();
    m_read = 0;
    m_reading = !folders.isEmpty();
    emit folderChanged();
    emit progressChanged();
    if (m_reading) {
        m_reader->start(folders, now);
    } else {
        emit finished();
    }
}

void ClassView::reload() {
    if (m_server) {
        m_serverReader->refreshNow();
    } else {
        open(m_folder);
    }
}

void ClassView::openServer(const QString &file) {
    stopReadings();
    // stopReadings has already taken the page off this history, so it may go.
    m_pupilHistory.reset();
    m_server = true;
    m_folder = QDir::cleanPath(QDir::current().absoluteFilePath(file));
    m_model->clear();
    m_total = 0;
    m_read = 0;
    QString error;
    m_serverConfig = ServerConfig();
    // If the configuration cannot be read, the view stays turned to the server with the problem
    // set, and no reading starts.
    m_reading = ServerConfig::read(m_folder, &m_serverConfig, &error);
    m_problem = error;
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    m_model->setWeekStart(now.toLocalTime().date().addDays(1 - PupilReader::kWeekDays));
    emit folderChanged();
    emit progressChanged();
    if (m_reading) {
        m_serverReader->start(m_serverConfig, m_now);
    }
}

void ClassView::receivedFromServer(const QVector<PupilSummary> &pupils) {
    m_model->replace(pupils);
    m_total = pupils.size();
    m_read = pupils.size();
    m_reading = false;
    m_problem = pupils.isEmpty() ? tr("The class server holds no class %1 that %2 may read.")
                                       .arg(m_serverConfig.className, m_serverConfig.user)
                                 : QString();
    // Readings repeat, so the week moves on when midnight passes between two of them; a moment set
    // with setNow keeps it fixed.
    if (!m_now.isValid()) {
        m_model->setWeekStart(QDate::currentDate().addDays(1 - PupilReader::kWeekDays));
    }
    emit folderChanged();
    emit progressChanged();
    emit serverRead();
}

void ClassView::serverFailed(const QString &sentence) {
    // The table read last stays; the reading goes on trying.
    m_reading = false;
    m_problem = m_model->rowCount() > 0
                    ? tr("%1 The table shows the class as it was read last; it is read again "
                         "every few seconds.")
                          .arg(sentence)
                    : tr("%1 It is tried again every few seconds.").arg(sentence);
    emit folderChanged();
    emit progressChanged();
    emit serverRead();
}

void ClassView::received(const QVector<PupilSummary> &pupils) {
    // A batch sent before the change to the server may still arrive; it must not join the server's
    // table.
    if (m_server) {
        return;
    }
    m_model->append(pupils);
    m_read += pupils.size();
    emit progressChanged();
}

bool ClassView::pupilReading() const {
    return m_serverReader->readingPupil();
}

bool ClassView::openPupil(int row) {
    // `row` counts the rows as sorted and filtered, the model's list does not, so it is translated
    // first.
    const int at = m_view->tableRow(row);
    if (at < 0) {
        return false;
    }
    const PupilSummary &pupil = m_model->pupils().at(at);
    m_pupilName = pupil.name;
    m_pupilProblem.clear();
    if (m_server) {
        // True means only that the pupil was asked for; serverPupilRead or serverPupilFailed tells
        // the outcome later.
        m_serverReader->readPupil(pupil.name);
        emit pupilChanged();
        return true;
    }
    // The page's connection goes before the history it reads.
    m_progress->readFrom(QSqlDatabase());
    m_pupilHistory = std::make_unique<ReadOnlyHistory>(
        pupil.folder + QLatin1Char('/') + QString::fromLatin1(HistoryDatabase::kFileName));
    bool ok = m_pupilHistory->open();
    if (!ok) {
        m_pupilProblem = tr("The history cannot be read: %1.").arg(m_pupilHistory->reason());
    } else {
        m_progress->readFrom(m_pupilHistory->database());
    }
    emit pupilChanged();
    if (ok) {
        emit pupilOpened();
    } else {
        emit pupilFailed();
    }
    return ok;
}

namespace {
const QString kServerPupilConnection = QStringLiteral("pelomar-class-server-pupil");
} // namespace

void ClassView::stopReadings() {
    m_reader->stop();
    // Asked before stop(), which drops the pending pupil; afterwards there would be no telling
    // that pupilReading changed.
    const bool pupilWasReading = pupilReading();
    m_serverReader->stop();
    closeServerPupil();
    if (pupilWasReading) {
        emit pupilChanged();
    }
}

void ClassView::closeServerPupil() {
    // Qt wants no QSqlDatabase copy left in use when a connection is removed, so the page is given
    // an empty one first.
    m_progress->readFrom(QSqlDatabase());
    if (QSqlDatabase::contains(kServerPupilConnection)) {
        // `false` keeps Qt from opening the database just to close it; the temporary handle is
        // gone before removeDatabase.
        QSqlDatabase::database(kServerPupilConnection, false).close();
        QSqlDatabase::removeDatabase(kServerPupilConnection);
    }
}

// The pupil's answers from the server, written into a history in memory that the Progress
// page reads as it reads a pupil's folder.
void ClassView::serverPupilRead(const QString &pupil, const QVector<AnswerRecord> &answers) {
    closeServerPupil();
    m_pupilHistory.reset();
    m_pupilName = pupil;
    QString error;
    bool ok = false;
    {
        // The handle lives only in this block: closeServerPupil, reached on failure, removes the
        // connection, and no copy may be left by then.
        QSqlDatabase history =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kServerPupilConnection);
        // Such a database belongs to its one connection and vanishes when that closes, so the next
        // pupil starts from an empty one.
        history.setDatabaseName(QStringLiteral(":memory:"));
        ok = history.open() && ServerClassStatistics::writeHistory(answers, history, &error);
        // When open() fails, writeHistory never runs and `error` is still empty; the reason is
        // then the connection's.
        if (!ok && error.isEmpty()) {
            error = history.lastError().text();
        }
    }
    if (!ok) {
        serverPupilFailed(error);
        return;
    }
    m_progress->readFrom(QSqlDatabase::database(kServerPupilConnection, false));
    emit pupilChanged();
    emit pupilOpened();
}

void ClassView::serverPupilFailed(const QString &sentence) {
    // The page is emptied here too, so that a former pupil's answers do not stand under the new
    // name.
    closeServerPupil();
    m_pupilProblem = tr("The answers cannot be read from the class server: %1").arg(sentence);
    emit pupilChanged();
    emit pupilFailed();
}

QString ClassView::displayName(const QUrl &file) const {
    return file.isLocalFile() ? QFileInfo(file.toLocalFile()).fileName() : file.fileName();
}

namespace {
QString localPath(const QUrl &file) {
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}

// Writes through a temporary file beside the target: a failed export leaves the old file.
template <typename Write> QString writeFile(const QString &path, const Write &write) {
    if (path.isEmpty()) {
        return ClassView::tr("no file was chosen");
    }
    QSaveFile out(path);
    QString problem;
    if (!out.open(QIODevice::WriteOnly)) {
        return out.errorString();
    }
    if (!write(out, problem)) {
        out.cancelWriting();
        return problem.isEmpty() ? out.errorString() : problem;
    }
    // Writes held back in a buffer may fail only now, so success is known by commit() alone.
    return out.commit() ? QString() : out.errorString();
}
} // namespace

bool ClassView::exportTable(const QUrl &file) {
    // Every pupil, whatever the filter shows, in the order of their names.
    const QVector<PupilSummary> pupils = m_model->pupils();
    finishExport(writeFile(localPath(file),
                           [&](QIODevice &out, QString &problem) {
                               return ClassExport::writeTable(pupils, out, &problem);
                           }),
                 0);
    return m_exportProblem.isEmpty();
}

bool ClassView::exportAnswers(const QUrl &file) {
    // One export of answers at a time: m_exportThread stays set until finishExport.
    if (m_exportThread) {
        return false;
    }
    // The thread works on its own list, so a reading that changes the table meanwhile does not
    // disturb it.
    const QVector<PupilSummary> pupils = m_model->pupils();
    const QString path = localPath(file);
    // Each run has a flag of its own, shared with the thread so that it lives as long as either
    // needs it.
    m_exportStop = std::make_shared<std::atomic<bool>>(false);
    const std::shared_ptr<std::atomic<bool>> stop = m_exportStop;
    m_exportThread.reset(new TaskThread([this, pupils, path, stop] {
        int skipped = 0;
        const QString problem = writeFile(path, [&](QIODevice &out, QString &why) {
            return ClassExport::writeAllAnswers(pupils, out, &skipped, &why, stop.get());
        });
        // The stop comes from the destructor, which is waiting for this thread: no outcome is to
        // be told any more.
        if (stop->load()) {
            return;
        }
        // finishExport waits for this thread and deletes it, so it must run on the view's thread,
        // from its event loop. `problem` and `skipped` are copied because the locals end here.
        QMetaObject::invokeMethod(
            this, [this, problem, skipped] { finishExport(problem, skipped); },
            Qt::QueuedConnection);
    }));
    m_exportThread->start();
    emit exportingChanged();
    return true;
}

void ClassView::finishExport(const QString &problem, int skipped) {
    if (m_exportThread) {
        // The queued call may arrive while the thread is still winding up, and a running QThread
        // must not be destroyed.
        m_exportThread->wait();
        m_exportThread.reset();
        emit exportingChanged();
    }
    m_exportProblem = problem;
    m_answersSkipped = skipped;
    emit exportFinished();
}
