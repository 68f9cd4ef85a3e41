// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Mistake.h"

#include <QSharedPointer>
#include <QVector>

// The shuffled collection from which the mistake kinds of a step's wrong candidates
// are drawn. Its construction seeds the process-wide random source.
class MistakePool {
public:
    MistakePool();

    void fill();
    void shuffle();
    // Removes every entry it looks at; UNDEFINED_MISTAKE once the pool runs out.
    MistakeType draw(OperatorType type);
    // Draws one of the entries that fit, an entry of kind k with a chance in proportion to
    // weights[k] (a kind beyond the list, or a weight below 1, weighs 1), and takes out only
    // that entry. UNDEFINED_MISTAKE, without a draw from the random source, when none fits.
    MistakeType drawWeighted(OperatorType type, const QVector<int> &weights);
    void removeType(MistakeType type);

    const QVector<QSharedPointer<Mistake>> &entries() const { return m_pool; }

private:
    QVector<QSharedPointer<Mistake>> m_pool;
};
