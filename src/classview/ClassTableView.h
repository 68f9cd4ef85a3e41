// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QSortFilterProxyModel>

class ClassTableModel;

// The class table as the window shows it: sorted by one column, both ways, and filtered.
// Rows that could not be read pass every filter: they need the teacher's eye most.
class ClassTableView : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int column READ column NOTIFY orderChanged)
    Q_PROPERTY(bool descending READ descending NOTIFY orderChanged)
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Column { Name, ThisWeek, InAll, WeekShare, Mastery, Mistake, LastActive };
    Q_ENUM(Column)
    enum Filter { AllPupils, NotActiveThisWeek, BelowMastery };
    Q_ENUM(Filter)

    explicit ClassTableView(ClassTableModel *table, QObject *parent = nullptr);

    int column() const { return m_column; }
    bool descending() const { return m_descending; }
    int filter() const { return m_filter; }
    void setFilter(int filter);
    int count() const { return rowCount(); }

    // Sorts by `column`; by the same column again, the other way round. Names and mistakes
    // sort A to Z first, numbers and days from the largest and latest.
    Q_INVOKABLE void sortBy(int column);
    // The row of the table (ClassTableModel) that row `row` here shows; -1 when none.
    Q_INVOKABLE int tableRow(int row) const;

signals:
    void orderChanged();
    void filterChanged();
    void countChanged();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    ClassTableModel *m_table;
    int m_column = Name;
    bool m_descending = false;
    int m_filter = AllPupils;
};
