// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/ChoiceModel.h"

#include "model/Equation.h"

// Keeps a candidate list that may be shorter than the fixed number of rows, beside one mark per
// row. A new offer replaces the list and resets the marks, which then change one at a time. Reads
// go through candidate(), whose null result stands for a row without an equation.
ChoiceModel::ChoiceModel(QObject *parent) : QAbstractListModel(parent) {}

void ChoiceModel::offer(const QList<QSharedPointer<Equation>> &candidates,
                        const QSharedPointer<Variable> &variable) {
    // Read before the list is replaced: four candidates followed by four others emit dataChanged
    // but no candidateCountChanged.
    const int before = m_candidates.size();
    m_candidates = candidates.mid(0, kButtons);
    m_variable = variable;
    for (Mark &m : m_marks) {
        m = Mark::NONE;
    }
    // Without a role list, views treat every role of the four rows as changed.
    emit dataChanged(index(0), index(kButtons - 1));
    if (m_candidates.size() != before) {
        emit candidateCountChanged();
    }
}

void ChoiceModel::mark(int button, Mark mark) {
    // An unchanged mark emits nothing, so clearMarks() after a single marked button sends one
    // dataChanged, not four.
    if (button < 0 || button >= kButtons || m_marks[button] == mark) {
        return;
    }
    m_marks[button] = mark;
    emit dataChanged(index(button), index(button), {MarkRole});
}

void ChoiceModel::clearMarks() {
    for (int button = 0; button < kButtons; ++button) {
        mark(button, Mark::NONE);
    }
}

QSharedPointer<Equation> ChoiceModel::candidate(int button) const {
    return button >= 0 && button < m_candidates.size() ? m_candidates.at(button)
                                                       : QSharedPointer<Equation>();
}

MistakeType ChoiceModel::mistake(int button) const {
    const QSharedPointer<Equation> shown = candidate(button);
    return shown ? shown->mistakeType() : MistakeType::UNDEFINED_MISTAKE;
}

ChoiceModel::Mark ChoiceModel::markOf(int button) const {
    return button >= 0 && button < kButtons ? m_marks[button] : Mark::NONE;
}

int ChoiceModel::rowCount(const QModelIndex &parent) const {
    // A valid parent is itself a row, and rows in a flat list have no children.
    return parent.isValid() ? 0 : kButtons;
}

QVariant ChoiceModel::data(const QModelIndex &index, int role) const {
    // Past this check the row lies within 0 to 3, so MarkRole can index m_marks directly.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return QVariant();
    }
    const int button = index.row();
    switch (role) {
    case EquationRole: {
        const QSharedPointer<Equation> shown = candidate(button);
        return shown ? QVariant::fromValue(shown) : QVariant();
    }
    case VariableRole:
        return QVariant::fromValue(m_variable);
    case OfferedRole:
        return !candidate(button).isNull();
    case MarkRole:
        return static_cast<int>(m_marks[button]);
    case MistakeRole:
        return static_cast<int>(mistake(button));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ChoiceModel::roleNames() const {
    return {{EquationRole, "equation"},
            {VariableRole, "variable"},
            {OfferedRole, "offered"},
            {MarkRole, "mark"},
            {MistakeRole, "mistake"}};
}
