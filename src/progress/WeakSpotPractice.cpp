// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/WeakSpotPractice.h"

#include "model/MistakeTable.h"
#include "model/Operator.h"
#include "model/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace WeakSpotPractice {
namespace {
// Far more steps than any equation has operators: a step that changed nothing cannot loop.
constexpr int kMostSteps = 64;
// A kind with half of the recent mistakes gets half of this on top: 100 + 150 = 250.
constexpr int kRecentBonus = 3 * kPlainWeight;

// The kinds that make a wrong candidate of the equation, on the operator the step undoes.
QVector<MistakeType> mistakesOn(const QSharedPointer<Equation> &equation,
                                const QSharedPointer<Variable> &unknown) {
    // The outermost operator on the side with the unknown is the one the step undoes. An unknown
    // that stands there alone has no operator, and so no mistakes.
    const QSharedPointer<Expression> side =
        containsVariable(equation->left(), unknown) ? equation->left() : equation->right();
    const QSharedPointer<Operator> op = side.objectCast<Operator>();
    QVector<MistakeType> mistakes;
    if (op.isNull()) {
        return mistakes;
    }
    for (const MistakeTable::Row &row : MistakeTable::kRows) {
        // Each trial runs on its own clone, so that what solveWrong does to an equation is not
        // carried over to the next row.
        if (row.appliesTo == op->type() && equation->clone()->solveWrong(unknown, row.type)) {
            mistakes.append(row.type);
        }
    }
    return mistakes;
}

// Lower is the better task to practise; equal tuples tie.
auto rank(const TaskScore &score) {
    // Tuples compare from the left, and the negated counts put the larger one first: (0.2, -2,
    // -50, 4) comes before (0.2, -1, -300, 1), as two weak steps outweigh more recent mistakes.
    return std::make_tuple(score.weakest, -score.weakSteps, -score.recentMistakes, score.steps);
}
} // namespace

QVector<Step> stepsOf(const QSharedPointer<Equation> &equation,
                      const QSharedPointer<Variable> &unknown) {
    QVector<Step> steps;
    if (equation.isNull() || unknown.isNull()) {
        return steps;
    }
    // The walk solves a clone step by step; the caller's equation stays as it was given.
    const QSharedPointer<Equation> current = equation->clone();
    while (!current->isSolved(unknown) && steps.size() < kMostSteps) {
        Step step;
        // Gathered before solve(), which takes `current` on to the next step.
        step.mistakes = mistakesOn(current, unknown);
        const QSharedPointer<SolveStrategy> strategy = current->solve(unknown);
        if (strategy.isNull() || strategy->solveType() == SolveType::UNDEFINED) {
            break;
        }
        step.type = strategy->solveType();
        steps.append(step);
    }
    return steps;
}

double masteryOf(SolveType type, const QVector<HistoryStatistics::OperationMastery> &mastery) {
    for (const HistoryStatistics::OperationMastery &operation : mastery) {
        if (operation.type == type) {
            // Few steps are held against the minimum: 4 right of 5 give 4 / 10 = 0.4, while 18
            // right of 20 give 18 / 20 = 0.9.
            return double(std::max(operation.rightFirstTime, 0)) /
                   std::max(operation.steps, kStepsForMastery);
        }
    }
    return 0;
}

QVector<int> mistakeWeights(const QVector<HistoryStatistics::MistakeCount> &recent) {
    QVector<int> weights(MistakeTable::kLargestValue + 1, kPlainWeight);

    qint64 total = 0;
    for (const HistoryStatistics::MistakeCount &mistake : recent) {
        total += std::max(mistake.count, 0);
    }
    if (total == 0) {
        return weights;
    }
    for (const HistoryStatistics::MistakeCount &mistake : recent) {
        const int kind = static_cast<int>(mistake.mistake);
        if (kind > 0 && kind < weights.size() && mistake.count > 0) {
            // Counts of 3 and 1 give 100 + 225 = 325 and 100 + 75 = 175. A kind listed twice adds
            // up; one outside the table counts in `total` but gets no weight.
            weights[kind] += int(std::lround(double(kRecentBonus) * mistake.count / total));
        }
    }
    return weights;
}

TaskScore scoreOf(const QVector<Step> &steps,
                  const QVector<HistoryStatistics::OperationMastery> &mastery,
                  const QVector<int> &weights) {
    TaskScore score;
    score.steps = steps.size();
    for (const Step &step : steps) {
        // Equal shares come from the same integers, so they compare equal exactly.
        const double share = masteryOf(step.type, mastery);
        // Shares of 0.4, 0.9 and 0.4 end as weakest 0.4 with two weak steps. A task without steps
        // keeps weakest 1 and no weak steps, so it ranks behind a fully mastered one that has
        // steps.
        if (score.weakSteps == 0 || share < score.weakest) {
            score.weakest = share;
            score.weakSteps = 1;
        } else if (share == score.weakest) {
            ++score.weakSteps;
        }
        for (const MistakeType kind : step.mistakes) {
            // Just the part above the plain weight counts, once for every step that allows the
            // kind; a kind beyond the end of `weights` adds 0.
            score.recentMistakes +=
                std::max(weights.value(static_cast<int>(kind), kPlainWeight) - kPlainWeight, 0);
        }
    }
    return score;
}

int chooseTask(const QVector<QVector<Step>> &tasks,
               const QVector<HistoryStatistics::OperationMastery> &mastery,
               const QVector<int> &weights) {
    QVector<int> best;
    TaskScore bestScore;
    for (int i = 0; i < tasks.size(); ++i) {
        const TaskScore score = scoreOf(tasks.at(i), mastery, weights);
        // A strictly better task drops the ties gathered so far.
        if (best.isEmpty() || rank(score) < rank(bestScore)) {
            best = {i};
            bestScore = score;
        } else if (rank(score) == rank(bestScore)) {
            best.append(i);
        }
    }
    if (best.size() <= 1) {
        return best.isEmpty() ? -1 : best.first();
    }
    return best.at(RandomSource::next() % best.size());
}
} // namespace WeakSpotPractice
