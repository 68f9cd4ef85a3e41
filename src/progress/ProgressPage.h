// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

class HistoryDatabase;

// What the Progress page shows, read from the answer history each time the page opens
// (refresh()), as plain lists and maps for QML:
//   dailySeries       one entry per difficulty {difficulty, points: [{x, y, steps}]}, x the
//                     day's local noon in milliseconds since the epoch, y the percentage of
//                     steps right at the first try; Easy, Medium and Hard always, Expert once
//                     it has steps in the period
//   mastery           per operation {type, name, steps, rightFirstTime, percent, mastered};
//                     square and square root only once the learner has met them
//   frequentMistakes  up to three {mistake, name, count}, most frequent first
//   totals            {answers, steps, rightFirstTime, percent, hintsOpened}
//   ways              {writtenSteps, writtenShare, writtenPercent, chosenSteps, chosenPercent}:
//                     the steps first answered by writing the line, their share of all steps,
//                     and the percentages right at the first try of written and chosen steps
// and the switch of weak-spot practice, kept in the history database.
class ProgressPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool empty READ empty NOTIFY refreshed)
    Q_PROPERTY(QVariantList dailySeries READ dailySeries NOTIFY refreshed)
    Q_PROPERTY(QDateTime firstDay READ firstDay NOTIFY refreshed)
    Q_PROPERTY(QDateTime lastDay READ lastDay NOTIFY refreshed)
    Q_PROPERTY(QVariantList mastery READ mastery NOTIFY refreshed)
    Q_PROPERTY(QVariantList frequentMistakes READ frequentMistakes NOTIFY refreshed)
    Q_PROPERTY(QVariantMap totals READ totals NOTIFY refreshed)
    Q_PROPERTY(QVariantMap ways READ ways NOTIFY refreshed)
    Q_PROPERTY(bool weakSpotPractice READ weakSpotPractice WRITE setWeakSpotPractice NOTIFY
                   weakSpotPracticeChanged)
    Q_PROPERTY(QString exportProblem READ exportProblem NOTIFY exportFinished)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY refreshed)

public:
    // The period of the chart and of the frequent mistakes, and the steps a mastery bar counts.
    static constexpr int days = 30;
    static constexpr int masteryWindow = 20;

    explicit ProgressPage(HistoryDatabase *history, QObject *parent = nullptr);

    Q_INVOKABLE void refresh();
    // Writes the history as CSV to a local file (".csv" added to a name without an
    // extension); false, with exportProblem set, when it failed or the name holds no regular
    // file. The file is replaced only by a complete export.
    Q_INVOKABLE bool exportCsv(const QUrl &file);
    // Before the export: {linkLeadsTo, replacesExisting, problem} of the chosen name (see
    // CsvExport::Target), so that the page can ask before a link's file is replaced.
    Q_INVOKABLE QVariantMap exportTarget(const QUrl &file) const;
    // The name the export's file dialog suggests: pelomar-history-YYYY-MM-DD.csv for today.
    Q_INVOKABLE QString suggestedExportName() const;
    // A share in per cent as the learner's language writes it ("25%", "25 %").
    Q_INVOKABLE QString percentText(int percent) const;
    // The explanation dialog's text for a mistake kind, told on the example of mistakeExample.
    Q_INVOKABLE QString mistakeExplanation(int mistake) const;
    // What the explanation of a mistake kind shows beside its text: the learner's newest step
    // and line of that kind as the history keeps them, as texts {ownStep, ownLine} (empty when
    // there is none), and an example drawn as formulas {step, chosen, correct, variable,
    // stepPart, chosenPart, correctPart, colour}, as the Controller gives a wrong answer's lines.
    Q_INVOKABLE QVariantMap mistakeExample(int mistake) const;
    // The file's name for the message after an export.
    Q_INVOKABLE QString displayName(const QUrl &file) const;
    // Once the page has closed: the memory its opening freed, which the allocator would keep
    // for later, goes back to the system.
    Q_INVOKABLE void releaseFreedMemory();

    bool empty() const { return m_empty; }
    QVariantList dailySeries() const { return m_dailySeries; }
    QDateTime firstDay() const { return m_firstDay; }
    QDateTime lastDay() const { return m_lastDay; }
    QVariantList mastery() const { return m_mastery; }
    QVariantList frequentMistakes() const { return m_frequentMistakes; }
    QVariantMap totals() const { return m_totals; }
    QVariantMap ways() const { return m_ways; }
    bool weakSpotPractice() const { return m_weakSpotPractice; }
    void setWeakSpotPractice(bool on);
    QString exportProblem() const { return m_exportProblem; }

    // Shows another learner's history, opened for reading only by the caller (who keeps it
    // open while the page shows it): nothing is stored, and weak-spot practice is not offered.
    void readFrom(const QSqlDatabase &db);
    bool readOnly() const { return m_history == nullptr; }

    // The moment refresh() takes as now; the clock when unset.
    void setNow(const QDateTime &now) { m_now = now; }

signals:
    void refreshed();
    void weakSpotPracticeChanged();
    void exportFinished();

private:
    void refreshWays(const QSqlDatabase &db, bool open);

    HistoryDatabase *m_history;
    QSqlDatabase m_readOnly;
    QDateTime m_now;
    bool m_empty = true;
    QVariantList m_dailySeries;
    QDateTime m_firstDay;
    QDateTime m_lastDay;
    QVariantList m_mastery;
    QVariantList m_frequentMistakes;
    QVariantMap m_totals;
    QVariantMap m_ways;
    bool m_weakSpotPractice = false;
    QString m_exportProblem;
};
