// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ClassTableView.h"

#include "classview/ClassTableModel.h"

#include <QCollator>

namespace {
// Sorts and filters the rows of the class table without changing it. The proxy is always told to
// sort by column 0, and lessThan looks up the chosen column's values by role, so sortBy sets the
// column and direction before it has the rows ordered again. filterAcceptsRow decides which rows
// remain, and tableRow leads from a shown row back to the table's own. Changes to the rows or the
// filter are passed on as countChanged.
QCollator nameCollator() {
    QCollator collator;
    // Digits compare as numbers: "Pupil 2" comes before "Pupil 10", which plain text order would
    // turn round.
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}
} // namespace

ClassTableView::ClassTableView(ClassTableModel *table, QObject *parent)
    : QSortFilterProxyModel(parent), m_table(table) {
    setSourceModel(table);
    setDynamicSortFilter(true);
    for (const char *change :
         {SIGNAL(rowsInserted(QModelIndex, int, int)), SIGNAL(rowsRemoved(QModelIndex, int, int)),
          SIGNAL(modelReset()), SIGNAL(layoutChanged())}) {
        connect(this, change, this, SIGNAL(countChanged()));
    }
    // Until sort() is first called, the proxy keeps the table's own order.
    sort(0, Qt::AscendingOrder);
}

void ClassTableView::setFilter(int filter) {
    if (filter == m_filter) {
        return;
    }
    m_filter = filter;
    invalidateFilter();
    emit filterChanged();
    emit countChanged();
}

void ClassTableView::sortBy(int column) {
    if (column == m_column) {
        m_descending = !m_descending;
    } else {
        m_column = column;
        m_descending = column != Name && column != Mistake;
    }
    // The order is all lessThan's: the proxy sorts its one column ascending or descending.
    sort(0, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Going from Name to Mistake leaves the proxy's column at 0 and its order ascending, so sort()
    // sees nothing new; this makes it compare the rows again.
    invalidate();
    emit orderChanged();
}

int ClassTableView::tableRow(int row) const {
    const QModelIndex shown = index(row, 0);
    return shown.isValid() ? mapToSource(shown).row() : -1;
}

bool ClassTableView::lessThan(const QModelIndex &left, const QModelIndex &right) const {
    const auto value = [&](const QModelIndex &at, int role) { return at.data(role); };
    static const QCollator collator = nameCollator();
    const auto nameBefore = [&](const QModelIndex &a, const QModelIndex &b) {
        return collator.compare(value(a, ClassTableModel::NameRole).toString(),
                                value(b, ClassTableModel::NameRole).toString()) < 0;
    };
    const auto byName = [&] { return nameBefore(left, right); };
    // Ties keep the names' order whichever way the column goes.
    const auto tie = [&] { return m_descending ? nameBefore(right, left) : byName(); };
    const auto byNumbers = [&](std::initializer_list<int> roles) {
        for (const int role : roles) {
            const double a = value(left, role).toDouble();
            const double b = value(right, role).toDouble();
            if (a != b) {
                return a < b;
            }
        }
        return tie();
    };
    switch (m_column) {
    case ThisWeek:
        return byNumbers({ClassTableModel::AnswersThisWeekRole});
    case InAll:
        return byNumbers({ClassTableModel::AnswersInAllRole});
    case WeekShare:
        return byNumbers({ClassTableModel::WeekShareRole});
    case Mastery:
        return byNumbers({ClassTableModel::MasteredCountRole});
    case Mistake: {
        const QString a = value(left, ClassTableModel::MistakeNameRole).toString();
        const QString b = value(right, ClassTableModel::MistakeNameRole).toString();
        if (a != b) {
            // Pupils without a mistake come last either way.
            if (a.isEmpty() || b.isEmpty()) {
                // Ascending, the empty name counts as the greater; descending, as the lesser,
                // which the reversed order again puts last.
                return m_descending ? a.isEmpty() : b.isEmpty();
            }
            return collator.compare(a, b) < 0;
        }
        return tie();
    }
    case LastActive: {
        const QDate a = value(left, ClassTableModel::LastActiveRole).toDate();
        const QDate b = value(right, ClassTableModel::LastActiveRole).toDate();
        if (a != b) {
            // A pupil without a valid date counts as earlier than any day: last when descending,
            // first when ascending.
            return !a.isValid() || (b.isValid() && a < b);
        }
        return tie();
    }
    case Name:
    default:
        return byName();
    }
}

bool ClassTableView::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    const QModelIndex row = m_table->index(sourceRow, 0, sourceParent);
    if (row.data(ClassTableModel::ReasonRole).toString().size() > 0) {
        return true;
    }
    switch (m_filter) {
    case NotActiveThisWeek:
        return !row.data(ClassTableModel::ActiveThisWeekRole).toBool();
    case BelowMastery:
        return row.data(ClassTableModel::BelowMasteryRole).toBool();
    // AllPupils, and a number that names no filter, keep every row.
    default:
        return true;
    }
}
