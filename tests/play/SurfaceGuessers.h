// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Learners who guess without any algebra: each looks at what the buttons show on the surface
// (where the variable stands, how a side reads compared with the others, fraction bars, roots,
// squares, length, number of operations) and picks by one such feature, or by two in turn.
// Played against the candidates of many steps, the best of them shows how much the surface
// gives away; a guess among tied candidates counts as a share of a hit.

#include "model/Equation.h"
#include "model/EquationText.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <numeric>

namespace SurfaceGuessers {

inline int countOperators(const QSharedPointer<Expression> &e, OperatorType type, bool any) {
    const auto op = e.dynamicCast<Operator>();
    if (op.isNull())
        return 0;
    return ((any || op->type() == type) ? 1 : 0) + countOperators(op->left(), type, any) +
           countOperators(op->right(), type, any);
}

inline const QStringList &featureNames() {
    static const QStringList names{"variable left",    "variable right",
                                   "left side shared", "right side shared",
                                   "fraction bars",    "roots",
                                   "squares",          "length",
                                   "operations",       "fraction bars shared",
                                   "roots shared",     "squares shared",
                                   "length shared",    "operations shared"};
    return names;
}

// The features of every candidate of one step; "shared" counts the other candidates with the
// same value, so its low end is the odd one out.
inline QVector<QVector<int>> features(const QList<QSharedPointer<Equation>> &candidates,
                                      const QSharedPointer<Variable> &v) {
    QVector<QVector<int>> rows;
    QStringList lefts;
    QStringList rights;
    for (const auto &c : candidates) {
        const QString left = EquationText::display(c->left().data());
        const QString right = EquationText::display(c->right().data());
        lefts << left;
        rights << right;
        const int fractions = countOperators(c->left(), OperatorType::DIV, false) +
                              countOperators(c->right(), OperatorType::DIV, false);
        const int roots = countOperators(c->left(), OperatorType::SQT, false) +
                          countOperators(c->right(), OperatorType::SQT, false);
        const int squares = countOperators(c->left(), OperatorType::SQU, false) +
                            countOperators(c->right(), OperatorType::SQU, false);
        const int operations = countOperators(c->left(), OperatorType::UNDEFINED, true) +
                               countOperators(c->right(), OperatorType::UNDEFINED, true);
        rows.append({containsVariable(c->left(), v) ? 1 : 0,
                     containsVariable(c->right(), v) ? 1 : 0, 0, 0, fractions, roots, squares,
                     int(EquationText::display(*c).size()), operations, 0, 0, 0, 0, 0});
    }
    const auto shared = [&rows](int feature, int column) {
        for (auto &row : rows)
            row[column] = int(std::count_if(
                              rows.begin(), rows.end(),
                              [&](const auto &other) { return other[feature] == row[feature]; })) -
                          1;
    };
    for (int i = 0; i < rows.size(); ++i) {
        rows[i][2] = int(lefts.count(lefts.at(i))) - 1;
        rows[i][3] = int(rights.count(rights.at(i))) - 1;
    }
    for (int f = 4; f <= 8; ++f)
        shared(f, f + 5);
    return rows;
}

// A guesser: up to two features, each taken at its highest (+1) or lowest (-1) value, the
// second one deciding among the candidates the first leaves tied.
struct Guesser {
    int first;
    int firstSign;
    int second = -1;
    int secondSign = 0;
    QString name() const {
        QString text = (firstSign > 0 ? "most " : "fewest ") + featureNames().at(first);
        if (second >= 0)
            text += ", then " + QString(secondSign > 0 ? "most " : "fewest ") +
                    featureNames().at(second);
        return text;
    }
};

inline QVector<Guesser> allGuessers() {
    QVector<Guesser> guessers;
    const int n = featureNames().size();
    for (int f = 0; f < n; ++f)
        for (int s : {1, -1}) {
            guessers.append({f, s});
            for (int g = 0; g < n; ++g)
                if (g != f)
                    for (int t : {1, -1})
                        guessers.append({f, s, g, t});
        }
    return guessers;
}

// The share of a first-try hit: 1/k when the correct candidate is among the k it ties.
inline double hit(const Guesser &guesser, const QVector<QVector<int>> &rows, int correct) {
    const auto key = [&](const QVector<int> &row) {
        return qMakePair(guesser.firstSign * row[guesser.first],
                         guesser.second < 0 ? 0 : guesser.secondSign * row[guesser.second]);
    };
    auto best = key(rows.first());
    for (const auto &row : rows)
        best = std::max(best, key(row));
    int tied = 0;
    for (const auto &row : rows)
        tied += key(row) == best ? 1 : 0;
    return key(rows.at(correct)) == best ? 1.0 / tied : 0.0;
}

// The tally over many steps, in all and by a category the caller names (the kind of step, say),
// so that a guesser's lead can be traced to the steps that give it.
class Table {
public:
    Table() : m_guessers(allGuessers()) {}
    void addStep(const QList<QSharedPointer<Equation>> &candidates, int correct,
                 const QSharedPointer<Variable> &v, const QString &category = {}) {
        const QVector<QVector<int>> rows = features(candidates, v);
        for (Tally *tally : {&m_all, &m_byCategory[category]}) {
            if (tally->hits.isEmpty())
                tally->hits.fill(0.0, m_guessers.size());
            for (int g = 0; g < m_guessers.size(); ++g)
                tally->hits[g] += hit(m_guessers.at(g), rows, correct);
            tally->chance += 1.0 / candidates.size();
            tally->buttonSum += candidates.size();
            ++tally->steps;
        }
    }
    int steps() const { return m_all.steps; }
    double buttons() const { return m_all.buttons(); }
    double chance() const { return m_all.chanceShare(); }
    double best() const { return m_all.share(m_all.bestIndex()); }
    QString bestName() const { return m_guessers.at(m_all.bestIndex()).name(); }

    // Per category: its steps, buttons and chance, how far the overall best guesser is above
    // chance there, and the category's own best guesser with its lead.
    QStringList breakdown() const {
        QStringList lines;
        const int overall = m_all.bestIndex();
        for (auto it = m_byCategory.cbegin(); it != m_byCategory.cend(); ++it) {
            const Tally &t = it.value();
            const int own = t.bestIndex();
            lines << QStringLiteral("%1: %2 steps, %3 buttons, chance %4 %, overall best %5 "
                                    "(%6 points), own best %7 % (%8, %9 points)")
                         .arg(it.key())
                         .arg(t.steps)
                         .arg(t.buttons(), 0, 'f', 2)
                         .arg(100 * t.chanceShare(), 0, 'f', 1)
                         .arg(100 * t.share(overall), 0, 'f', 1)
                         .arg(100 * (t.share(overall) - t.chanceShare()), 0, 'f', 1)
                         .arg(100 * t.share(own), 0, 'f', 1)
                         .arg(m_guessers.at(own).name())
                         .arg(100 * (t.share(own) - t.chanceShare()), 0, 'f', 1);
        }
        return lines;
    }
    // The guessers with the highest hits in all, best first.
    QStringList leaders(int count) const {
        QVector<int> order(m_guessers.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [this](int a, int b) { return m_all.hits.at(a) > m_all.hits.at(b); });
        QStringList lines;
        for (int i = 0; i < std::min(count, int(order.size())); ++i)
            lines << QStringLiteral("%1 % %2")
                         .arg(100 * m_all.share(order.at(i)), 0, 'f', 1)
                         .arg(m_guessers.at(order.at(i)).name());
        return lines;
    }

private:
    struct Tally {
        QVector<double> hits;
        double chance = 0;
        qint64 buttonSum = 0;
        int steps = 0;
        int bestIndex() const {
            return int(std::max_element(hits.begin(), hits.end()) - hits.begin());
        }
        double share(int guesser) const { return steps ? hits.at(guesser) / steps : 0; }
        double chanceShare() const { return steps ? chance / steps : 0; }
        double buttons() const { return steps ? double(buttonSum) / steps : 0; }
    };
    QVector<Guesser> m_guessers;
    Tally m_all;
    QMap<QString, Tally> m_byCategory;
};

} // namespace SurfaceGuessers
