// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Equation.h"
#include "model/Mistake.h"
#include "model/Variable.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

// The four answer buttons A to D as rows: the candidate each one offers and how it is
// marked. There are always four rows, so the buttons keep their places and their order for
// the keyboard; a row without a candidate is a button that is not shown. A new set of
// candidates changes the rows in place, so the buttons stay and only draw anew.
class ChoiceModel : public QAbstractListModel {
    Q_OBJECT
    // How many buttons offer a candidate; 0 once the task is solved.
    Q_PROPERTY(int candidateCount READ candidateCount NOTIFY candidateCountChanged)

public:
    static constexpr int kButtons = 4;

    enum class Mark { NONE = 0, CORRECT = 1, WRONG = 2 };
    Q_ENUM(Mark)

    enum Role {
        // The candidate, a QSharedPointer<Equation> in a QVariant; empty when none is offered.
        EquationRole = Qt::UserRole + 1,
        // The variable to solve for, a QSharedPointer<Variable>: drawn in red.
        VariableRole,
        // Whether the button offers a candidate at all.
        OfferedRole,
        // Its Mark, as an int.
        MarkRole,
        // The MistakeType the candidate commits, as an int; 0 for the correct one.
        MistakeRole,
    };

    explicit ChoiceModel(QObject *parent = nullptr);

    // Candidate i on button i, all unmarked; the buttons beyond the list offer nothing.
    void offer(const QList<QSharedPointer<Equation>> &candidates,
               const QSharedPointer<Variable> &variable);
    // Marks one button; a button outside 0 to 3 is ignored.
    void mark(int button, Mark mark);
    void clearMarks();

    int candidateCount() const { return m_candidates.size(); }
    // The candidate on that button; null when it offers none.
    QSharedPointer<Equation> candidate(int button) const;
    // The kind of mistake on that button; UNDEFINED_MISTAKE for the correct candidate and for a
    // button without one.
    MistakeType mistake(int button) const;
    Mark markOf(int button) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void candidateCountChanged();

private:
    QList<QSharedPointer<Equation>> m_candidates;
    QSharedPointer<Variable> m_variable;
    Mark m_marks[kButtons] = {Mark::NONE, Mark::NONE, Mark::NONE, Mark::NONE};
};
