// SPDX-License-Identifier: GPL-3.0-or-later
// Random tasks by difficulty: two random operator trees of letters, one of whose letters is
// the variable to solve for; Expert adds squares and square roots.
#pragma once

#include "model/Difficulty.h"
#include "model/Expression.h"
#include "model/Operator.h"
#include "model/RandomSource.h"
#include "model/Task.h"
#include "model/TaskChooser.h"
#include "model/Variable.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Keeps nothing between tasks: a task depends only on the numbers drawn while it is made. The
// order of the draws is part of the contract, since a seeded run must give the same tasks in
// every version: per operator node, a node before its children and the left subtree before the
// right one, the operator, then (above the lowest level) two numbers for the shape; after both
// sides, the variable to solve for.
class TaskGenerator {
public:
    // A non-negative number per call; the generator reduces it with %.
    using Draw = std::function<int()>;

    // Letter variables for one equation, handed out in order: "a", then "b", and so on.
    class Letters {
    public:
        // From the letter of index `first` on ("a" is 0).
        explicit Letters(int first = 0) : m_first(first) {}
        QSharedPointer<Variable> next();
        // How many have been handed out.
        int count() const { return m_count; }

    private:
        int m_first;
        int m_count = 0;
    };

    // ADD, SUB, MUL and DIV: what the trees are made of (Expert's squares and roots are put
    // around parts of them afterwards).
    static QVector<OperatorType> basicOperators();

    // Chooses operators from `operators`, in ascending order whatever order they come in.
    explicit TaskGenerator(Draw draw = &RandomSource::next,
                           QVector<OperatorType> operators = basicOperators());

    // Easy is easyTask(), Medium has trees of depths 2 and 1, Hard 2 and 2; Expert is
    // expertTask(). Any other value is read as Easy.
    Task generate(Difficulty difficulty) const;
    // chooser.candidateCount() tasks of the difficulty, generated one after another, and the
    // one the chooser picks.
    Task generate(Difficulty difficulty, const TaskChooser &chooser) const;
    // As generate(), but a task among the recent ones is drawn again (a limited number of
    // times), with the chooser when one is given; the task given is added to them.
    Task generateFresh(Difficulty difficulty, class RecentTasks &recent,
                       const TaskChooser *chooser = nullptr) const;

    // One or two operations over three or four letters of one of a few alphabets: a op b = c
    // op d, a op b = c, a = b op c, (a op b) op c = d and the like, the variable to solve for
    // any letter that does not stand alone on its side.
    Task easyTask() const;

    // A side of depth 0 is one letter. Any letter but the last one may become the variable to
    // solve for, so there must be two letters at least.
    Task letterTask(int leftDepth, int rightDepth) const;
    // Hard's equations with a square or a square root on the way to the variable, and at times
    // one more anywhere, kept only when every correct step is right for all positive letters
    // (ExpertTasks.cpp).
    Task expertTask() const;

    // An operator other than `parent` at the root (UNDEFINED excludes none), and below it, down
    // to `depth` levels (below 1 read as 1), a node that has at least one operator child.
    QSharedPointer<Operator> randomOperatorTree(int depth, OperatorType parent,
                                                Letters &letters) const;
    // One draw among the operators but `excluded`; UNDEFINED when none is left.
    OperatorType randomOperatorType(OperatorType excluded) const;

private:
    Draw m_draw;
    QVector<OperatorType> m_operators;
};

// The tasks given lately, per difficulty, so that none comes again soon: a task is its
// equation's text and the variable to solve for.
class RecentTasks {
public:
    static constexpr int kRemembered = 50;
    bool contains(Difficulty difficulty, const Task &task) const;
    void add(Difficulty difficulty, const Task &task);

private:
    QHash<int, QStringList> m_recent;
};

// A new variable named by the letter of `index`: 0 is "a", 1 is "b", and so on.
QSharedPointer<Variable> letterVariable(int index);
// The first variable of that exact name in the tree, the left subtree searched before the right
// one; null when there is none.
QSharedPointer<Variable> findVariable(const QSharedPointer<Expression> &expression,
                                      const QString &name);
