// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classserver/ServerConfig.h"

#include <QDateTime>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>
#include <QVector>

#include <atomic>
#include <memory>

class ClassReader;
class QThread;
class ServerClassReader;
class ClassTableModel;
class ClassTableView;
class ProgressPage;
class ReadOnlyHistory;
struct AnswerRecord;
struct PupilSummary;

// The class view, published to its window as "ClassView": a folder of pupils' folders read
// off the window's thread into the table, or a class read from the class server and read
// again every few seconds; the export of the table and of every answer, and one pupil's
// Progress page at a time, read-only (published as "Progress").
class ClassView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(QString folderName READ folderName NOTIFY folderChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY folderChanged)
    Q_PROPERTY(int total READ total NOTIFY progressChanged)
    Q_PROPERTY(int read READ read NOTIFY progressChanged)
    Q_PROPERTY(bool reading READ reading NOTIFY progressChanged)
    Q_PROPERTY(QObject *table READ table CONSTANT)
    Q_PROPERTY(QString pupilName READ pupilName NOTIFY pupilChanged)
    Q_PROPERTY(bool pupilReading READ pupilReading NOTIFY pupilChanged)
    Q_PROPERTY(QString exportProblem READ exportProblem NOTIFY exportFinished)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
    Q_PROPERTY(bool server READ server NOTIFY folderChanged)

public:
    explicit ClassView(QObject *parent = nullptr);
    ~ClassView() override;

    // Lists the folder's pupils and starts reading them; a reading still running stops.
    Q_INVOKABLE void open(const QString &folder);
    Q_INVOKABLE void openUrl(const QUrl &folder);
    // Shows the class that the class server's configuration `file` names, read again every
    // few seconds; `problem` says why when the file cannot be used or the server not reached.
    void openServer(const QString &file);
    // Reads the same folder, or the server, again.
    Q_INVOKABLE void reload();
    // Shows the pupil of row `row` of the table as shown on the Progress page: pupilOpened()
    // when the page may be shown, pupilFailed() with pupilProblem() the reason when the
    // pupil's history cannot be read. A pupil's folder is read at once: false when it failed.
    // The class server's pupil is read off the window's thread, pupilReading meanwhile: true,
    // and the outcome follows; a new request, or the view turned elsewhere, drops it.
    Q_INVOKABLE bool openPupil(int row);
    Q_INVOKABLE QString pupilProblem() const { return m_pupilProblem; }
    // Writes the table or every answer of every pupil as CSV; the file is replaced only by a
    // complete export. The table at once: false, with exportProblem set, when it failed. The
    // answers, which may be many, on a thread of their own: false when that cannot start;
    // exportFinished() tells the end, with exportProblem empty when it worked.
    Q_INVOKABLE bool exportTable(const QUrl &file);
    Q_INVOKABLE bool exportAnswers(const QUrl &file);
    // How many pupils the last "every answer" export left out, their history unreadable.
    Q_INVOKABLE int answersSkipped() const { return m_answersSkipped; }
    Q_INVOKABLE QString displayName(const QUrl &file) const;

    // The class folder, or the server's configuration file.
    QString folder() const { return m_folder; }
    QString folderName() const;
    QString problem() const { return m_problem; }
    int total() const { return m_total; }
    int read() const { return m_read; }
    bool reading() const { return m_reading; }
    QObject *table() const;
    ClassTableView *tableView() const { return m_view.get(); }
    ClassTableModel *tableModel() const { return m_model.get(); }
    ProgressPage *progress() const { return m_progress.get(); }
    QString pupilName() const { return m_pupilName; }
    bool pupilReading() const;
    QString exportProblem() const { return m_exportProblem; }
    bool exporting() const { return m_exportThread != nullptr; }
    bool server() const { return m_server; }

    // The moment the reading takes as now; the clock when unset.
    void setNow(const QDateTime &now) { m_now = now; }

signals:
    void folderChanged();
    void progressChanged();
    void pupilChanged();
    void pupilOpened();
    void pupilFailed();
    void exportFinished();
    void exportingChanged();
    // The reading of the folder has ended, also when it was stopped.
    void finished();
    // A reading of the server has ended, whether or not it worked.
    void serverRead();

private:
    void received(const QVector<PupilSummary> &pupils);
    void receivedFromServer(const QVector<PupilSummary> &pupils);
    void serverFailed(const QString &sentence);
    void serverPupilRead(const QString &pupil, const QVector<AnswerRecord> &answers);
    void serverPupilFailed(const QString &sentence);
    // Ends the table's reading and a pupil's pending one, before another source is read.
    void stopReadings();
    void closeServerPupil();
    void finishExport(const QString &problem, int skipped);

    std::unique_ptr<ClassTableModel> m_model;
    std::unique_ptr<ClassTableView> m_view;
    std::unique_ptr<ReadOnlyHistory> m_pupilHistory;
    std::unique_ptr<ProgressPage> m_progress;
    std::unique_ptr<ClassReader> m_reader;
    std::unique_ptr<ServerClassReader> m_serverReader;
    ServerConfig m_serverConfig;
    bool m_server = false;
    std::unique_ptr<QThread> m_exportThread;
    std::shared_ptr<std::atomic<bool>> m_exportStop;
    QDateTime m_now;
    QString m_folder;
    QString m_problem;
    int m_total = 0;
    int m_read = 0;
    bool m_reading = false;
    QString m_pupilName;
    QString m_pupilProblem;
    QString m_exportProblem;
    int m_answersSkipped = 0;
};
