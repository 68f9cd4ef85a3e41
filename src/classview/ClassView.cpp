// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ClassView.h"

#include "classview/ClassExport.h"
#include "classview/ClassFolder.h"
#include "classview/ClassReader.h"
#include "classview/ClassTableModel.h"
#include "classview/ClassTableView.h"
#include "classview/PupilReader.h"
#include "classview/ReadOnlyHistory.h"
#include "classview/TaskThread.h"
#include "progress/ProgressPage.h"
#include "record/HistoryDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

ClassView::ClassView(QObject *parent)
    : QObject(parent), m_model(std::make_unique<ClassTableModel>()),
      m_view(std::make_unique<ClassTableView>(m_model.get())),
      m_progress(std::make_unique<ProgressPage>(nullptr)),
      m_reader(std::make_unique<ClassReader>()) {
    qRegisterMetaType<PupilSummary>();
    connect(m_reader.get(), &ClassReader::pupilsRead, this, &ClassView::received);
    connect(m_reader.get(), &ClassReader::finished, this, [this] {
        m_reading = false;
        emit progressChanged();
        emit finished();
    });
}

ClassView::~ClassView() {
    // An export still running is abandoned; its file is left as it was.
    if (m_exportThread) {
        m_exportStop->store(true);
        m_exportThread->wait();
    }
}

QObject *ClassView::table() const {
    return m_view.get();
}

QString ClassView::folderName() const {
    return m_folder.isEmpty() ? QString() : QFileInfo(m_folder).fileName();
}

void ClassView::openUrl(const QUrl &folder) {
    open(folder.isLocalFile() ? folder.toLocalFile() : folder.toString());
}

void ClassView::open(const QString &folder) {
    m_reader->stop();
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
    open(m_folder);
}

void ClassView::received(const QVector<PupilSummary> &pupils) {
    m_model->append(pupils);
    m_read += pupils.size();
    emit progressChanged();
}

bool ClassView::openPupil(int row) {
    const int at = m_view->tableRow(row);
    if (at < 0) {
        return false;
    }
    const PupilSummary &pupil = m_model->pupils().at(at);
    m_pupilName = pupil.name;
    m_pupilProblem.clear();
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
    return ok;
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
    if (m_exportThread) {
        return false;
    }
    const QVector<PupilSummary> pupils = m_model->pupils();
    const QString path = localPath(file);
    m_exportStop = std::make_shared<std::atomic<bool>>(false);
    const std::shared_ptr<std::atomic<bool>> stop = m_exportStop;
    m_exportThread.reset(new TaskThread([this, pupils, path, stop] {
        int skipped = 0;
        const QString problem = writeFile(path, [&](QIODevice &out, QString &why) {
            return ClassExport::writeAllAnswers(pupils, out, &skipped, &why, stop.get());
        });
        if (stop->load()) {
            return;
        }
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
        m_exportThread->wait();
        m_exportThread.reset();
        emit exportingChanged();
    }
    m_exportProblem = problem;
    m_answersSkipped = skipped;
    emit exportFinished();
}
