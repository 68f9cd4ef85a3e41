// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Equation.h"
#include "model/Variable.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

// The lines of the current task as the window's step list shows them, one row each, from
// the generated equation down to the one being worked on. Rows are only ever added at the
// end within a task, so the delegates of earlier rows stay as they are drawn; a new task
// resets the model.
class StepModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        // The step, a QSharedPointer<Equation> in a QVariant.
        EquationRole = Qt::UserRole + 1,
        // The variable to solve for, a QSharedPointer<Variable>: drawn in red.
        VariableRole,
        // True on the newest row only: the row that may offer the hint.
        HintRole,
    };

    explicit StepModel(QObject *parent = nullptr);

    // A new task: `first` alone, solved for `variable`.
    void startTask(const QSharedPointer<Equation> &first, const QSharedPointer<Variable> &variable);
    // The next line below the others; it takes the hint over from the row above.
    void append(const QSharedPointer<Equation> &step);

    // Every line in order; the last one is the equation being worked on.
    const QList<QSharedPointer<Equation>> &steps() const { return m_steps; }
    int count() const { return m_steps.size(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<QSharedPointer<Equation>> m_steps;
    QSharedPointer<Variable> m_variable;
};
