// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/MistakePool.h"

#include "model/MistakeTable.h"
#include "model/RandomSource.h"

#include <QDateTime>

#include <algorithm>
#include <random>

namespace {
constexpr int kEntriesPerKind = 10;
constexpr int kShufflePasses = 3;
} // namespace

MistakePool::MistakePool() {
    // The one place that seeds the process-wide source: whole seconds since the epoch.
    const qint64 seconds = QDateTime::currentMSecsSinceEpoch() / 1000;
    RandomSource::seed(static_cast<quint32>(seconds));
}

void MistakePool::fill() {
    // Starts from an empty pool, so entries left over from earlier draws do not add up with the
    // new ones.
    m_pool.resize(0);
    for (const MistakeTable::Row &row : MistakeTable::kRows) {
        for (int n = 0; n < kEntriesPerKind; ++n) {
            m_pool.append(QSharedPointer<Mistake>::create(row.type));
        }
    }
}

void MistakePool::shuffle() {
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        std::random_device device;
        std::mt19937 engine(device());
        std::shuffle(m_pool.begin(), m_pool.end(), engine);
    }
}

MistakeType MistakePool::draw(OperatorType type) {
    // Every entry looked at leaves the pool, fitting or not, until the next fill().
    while (!m_pool.isEmpty()) {
        const int position = RandomSource::next() % m_pool.size();
        const QSharedPointer<Mistake> entry = m_pool.takeAt(position);
        if (entry->appliesTo(type)) {
            return entry->mistakeType();
        }
    }
    return MistakeType::UNDEFINED_MISTAKE;
}

// Unlike draw, this removes only the entry it returns; entries that do not fit the operator stay
// for later calls. Weights are looked up by the numeric value of the mistake type and count per
// entry, so ten entries of weight 3 have a share of 30.
MistakeType MistakePool::drawWeighted(OperatorType type, const QVector<int> &weights) {
    const auto weightOf = [&weights](const QSharedPointer<Mistake> &entry) {
        // A type beyond the end of the list weighs 1, and zero or negative weights are raised to
        // 1. So every fitting entry can be drawn, and a total of 0 means that none fits.
        return qint64(std::max(weights.value(static_cast<int>(entry->mistakeType()), 1), 1));
    };
    qint64 total = 0;
    for (const QSharedPointer<Mistake> &entry : qAsConst(m_pool)) {
        if (entry->appliesTo(type)) {
            total += weightOf(entry);
        }
    }
    if (total == 0) {
        return MistakeType::UNDEFINED_MISTAKE;
    }
    qint64 pick = RandomSource::next() % total;
    for (int i = 0; i < m_pool.size(); ++i) {
        const QSharedPointer<Mistake> &entry = m_pool.at(i);
        if (!entry->appliesTo(type)) {
            continue;
        }
        // With fitting entries of weight 1, 3 and 2 the total is 6. A pick of 4 goes to 3, then 0,
        // then -2, so the third is taken; 0 takes the first, 1 to 3 the second.
        pick -= weightOf(entry);
        if (pick < 0) {
            return m_pool.takeAt(i)->mistakeType();
        }
    }
    return MistakeType::UNDEFINED_MISTAKE; // not reached: the picks add up to the total
}

void MistakePool::removeType(MistakeType type) {
    m_pool.erase(std::remove_if(m_pool.begin(), m_pool.end(),
                                [type](const QSharedPointer<Mistake> &entry) {
                                    return entry->mistakeType() == type;
                                }),
                 m_pool.end());
}
