// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classview/PupilSummary.h"

#include <QAbstractListModel>
#include <QDate>
#include <QVector>

// The class table: one row per pupil, in the order read. QML reads it through the roles; the
// sorting and the filters are ClassTableView's.
class ClassTableModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        SourceRole,          // PupilSummary::Source as a number
        ReasonRole,          // why the row could not be read, a sentence; else empty
        AnswersThisWeekRole, // -1 when not known
        AnswersInAllRole,    // -1 when not known
        WeekShareRole,       // percent right at the first try this week; -1 without steps
        MasteryRole,         // [{type, name, steps, rightFirstTime, percent, mastered}]
        BelowMasteryRole,    // an operation practised but not mastered
        MistakeRole,         // the most frequent mistake of 30 days; 0 when none
        MistakeNameRole,
        MistakeCountRole,
        LastActiveRole,     // QDate, invalid when never
        LastActiveTextRole, // the day in the locale's short form; empty when never
        ActiveThisWeekRole,
        MasteredCountRole, // operations mastered, for sorting
    };
    Q_ENUM(Role)

    explicit ClassTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The first day that counts as this week.
    void setWeekStart(const QDate &day);
    void clear();
    void append(const QVector<PupilSummary> &pupils);
    // The whole table anew; rows of the same pupils in the same order change in place, so
    // that the window keeps its choice of row.
    void replace(const QVector<PupilSummary> &pupils);
    const QVector<PupilSummary> &pupils() const { return m_pupils; }

private:
    QVector<PupilSummary> m_pupils;
    QDate m_weekStart;
};
