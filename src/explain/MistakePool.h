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
    void removeType(MistakeType type);

    const QVector<QSharedPointer<Mistake>> &entries() const { return m_pool; }

private:
    QVector<QSharedPointer<Mistake>> m_pool;
};
