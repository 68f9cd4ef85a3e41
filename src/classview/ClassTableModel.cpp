// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ClassTableModel.h"

#include "progress/MasteryEntry.h"

#include "progress/ProgressNames.h"

#include <QLocale>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

namespace {
QVariantList masteryList(const PupilSummary &pupil) {
    QVariantList list;
    for (const HistoryStatistics::OperationMastery &row : pupil.mastery) {
        list.append(MasteryEntry::of(row));
    }
    return list;
}

int masteredCount(const PupilSummary &pupil) {
    int count = 0;
    // Counts each operation marked as mastered, without a look at its steps.
    for (const HistoryStatistics::OperationMastery &row : pupil.mastery) {
        count += row.mastered ? 1 : 0;
    }
    return count;
}
} // namespace

// Six days back plus today make seven days: on the 10th the week starts on the 4th. The date is
// taken once, so a model that lives past midnight needs setWeekStart().
ClassTableModel::ClassTableModel(QObject *parent)
    : QAbstractListModel(parent), m_weekStart(QDate::currentDate().addDays(-6)) {}

int ClassTableModel::rowCount(const QModelIndex &parent) const {
    // The list is flat: only the invalid root index has rows, and a row has no children.
    return parent.isValid() ? 0 : m_pupils.size();
}

QVariant ClassTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_pupils.size()) {
        return {};
    }
    const PupilSummary &pupil = m_pupils.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return pupil.name;
    case SourceRole:
        return int(pupil.source);
    case ReasonRole:
        return pupil.reason;
    case AnswersThisWeekRole:
        return pupil.answersThisWeek;
    case AnswersInAllRole:
        return pupil.answersInAll;
    case WeekShareRole:
        return pupil.weekShare();
    // The list is built anew at each call, so a caller holds a copy and not the model's data.
    case MasteryRole:
        return masteryList(pupil);
    case BelowMasteryRole:
        return pupil.belowMastery();
    case MistakeRole:
        return int(pupil.mistake);
    // MistakeRole still gives a number when there is no mistake; the name is empty then.
    case MistakeNameRole:
        return pupil.mistake == MistakeType::UNDEFINED_MISTAKE
                   ? QString()
                   : ProgressNames::mistake(pupil.mistake);
    case MistakeCountRole:
        return pupil.mistakeCount;
    case LastActiveRole:
        return pupil.lastActive;
    case LastActiveTextRole:
        return pupil.lastActive.isValid()
                   ? QLocale().toString(pupil.lastActive, QLocale::ShortFormat)
                   : QString();
    case ActiveThisWeekRole:
        return pupil.activeSince(m_weekStart);
    case MasteredCountRole:
        return masteredCount(pupil);
    default:
        return {};
    }
}

// QML reaches a role by these names only, so a new role needs an entry here as well as a case in
// data().
QHash<int, QByteArray> ClassTableModel::roleNames() const {
    return {{NameRole, "name"},
            {SourceRole, "source"},
            {ReasonRole, "reason"},
            {AnswersThisWeekRole, "answersThisWeek"},
            {AnswersInAllRole, "answersInAll"},
            {WeekShareRole, "weekShare"},
            {MasteryRole, "mastery"},
            {BelowMasteryRole, "belowMastery"},
            {MistakeRole, "mistake"},
            {MistakeNameRole, "mistakeName"},
            {MistakeCountRole, "mistakeCount"},
            {LastActiveRole, "lastActive"},
            {LastActiveTextRole, "lastActiveText"},
            {ActiveThisWeekRole, "activeThisWeek"},
            {MasteredCountRole, "masteredCount"}};
}

void ClassTableModel::setWeekStart(const QDate &day) {
    m_weekStart = day;
    // An empty table has no first or last index to report. Only ActiveThisWeekRole depends on the
    // week's start, so the views need not read the other roles again.
    if (!m_pupils.isEmpty()) {
        emit dataChanged(index(0), index(m_pupils.size() - 1), {ActiveThisWeekRole});
    }
}

void ClassTableModel::clear() {
    beginResetModel();
    m_pupils.clear();
    endResetModel();
}

void ClassTableModel::append(const QVector<PupilSummary> &pupils) {
    // Without this, the last row announced below would lie before the first, which
    // beginInsertRows() does not allow.
    if (pupils.isEmpty()) {
        return;
    }
    // Both rows are inclusive: 2 pupils added to 3 are the rows 3 to 4. The call must come before
    // the vector grows.
    beginInsertRows(QModelIndex(), m_pupils.size(), m_pupils.size() + pupils.size() - 1);
    m_pupils += pupils;
    endInsertRows();
}

void ClassTableModel::replace(const QVector<PupilSummary> &pupils) {
    // The sizes are compared first, because std::equal reads as many rows from m_pupils as
    // `pupils` has. Pupils are matched by name and position, so a changed order counts as a
    // different table.
    const bool samePupils =
        pupils.size() == m_pupils.size() &&
        std::equal(pupils.begin(), pupils.end(), m_pupils.begin(),
                   [](const PupilSummary &a, const PupilSummary &b) { return a.name == b.name; });
    if (!samePupils) {
        // A reset makes the views drop their indexes, and with them the chosen row.
        beginResetModel();
        m_pupils = pupils;
        endResetModel();
        return;
    }
    m_pupils = pupils;
    if (!m_pupils.isEmpty()) {
        // No roles are listed, which tells the views that any of them may have changed.
        emit dataChanged(index(0), index(m_pupils.size() - 1));
    }
}
