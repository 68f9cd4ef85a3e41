// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/StepModel.h"

#include "model/Equation.h"

// Keeps the equations of one task as list rows: startTask() replaces them all inside a model
// reset, append() adds one at the bottom, and data() serves a row's own equation together with the
// one variable that the rows share.
StepModel::StepModel(QObject *parent) : QAbstractListModel(parent) {}

void StepModel::startTask(const QSharedPointer<Equation> &first,
                          const QSharedPointer<Variable> &variable) {
    beginResetModel();
    m_steps = {first};
    m_variable = variable;
    endResetModel();
    emit countChanged();
}

void StepModel::append(const QSharedPointer<Equation> &step) {
    const int row = m_steps.size();
    beginInsertRows(QModelIndex(), row, row);
    m_steps.append(step);
    endInsertRows();
    // The hint flag is worked out from the row count, so a new last row turns the one above false.
    // With two rows present, `row` is 2 and row 1 is announced again, for HintRole alone.
    if (row > 0) {
        const QModelIndex above = index(row - 1);
        emit dataChanged(above, above, {HintRole});
    }
    emit countChanged();
}

int StepModel::rowCount(const QModelIndex &parent) const {
    // A valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : m_steps.size();
}

QVariant StepModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return QVariant();
    }
    switch (role) {
    case EquationRole:
        return QVariant::fromValue(m_steps.at(index.row()));
    case VariableRole:
        return QVariant::fromValue(m_variable);
    case HintRole:
        return index.row() == m_steps.size() - 1;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> StepModel::roleNames() const {
    return {{EquationRole, "equation"}, {VariableRole, "variable"}, {HintRole, "hint"}};
}
