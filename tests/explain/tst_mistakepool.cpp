// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/MistakePool.h"
#include "model/Mistake.h"
#include "model/MistakeTable.h"
#include "model/RandomSource.h"

#include <QDateTime>
#include <QMetaEnum>
#include <QSet>
#include <QtTest>

#include <algorithm>

using Entries = QVector<QSharedPointer<Mistake>>;

namespace {
// Raw enum values, so that loops can cover each operator type. 0 is included on purpose: no kind
// applies to it, and a draw for it must find nothing.
constexpr int kAllOperatorTypes[] = {0, 1, 2, 3, 4, 5, 6};
// Ten entries of every kind.
constexpr int kFull = 10 * MistakeTable::kCount;

// Keeps the order of the entries, so the result can be compared position by position or tested for
// being sorted.
QVector<int> kindsOf(const Entries &entries) {
    QVector<int> kinds;
    for (const auto &entry : entries) {
        kinds.append(static_cast<int>(entry->mistakeType()));
    }
    return kinds;
}

// Whether `part` keeps the objects of `whole` in their relative order.
bool isSubsequence(const Entries &part, const Entries &whole) {
    // Walks `whole` once and advances in `part` on each match. For [a, c] in [a, b, c] the index
    // goes 1, 1, 2 and reaches the end; for [c, a] it stops at 1. An empty `part` passes.
    int at = 0;
    for (const auto &entry : whole) {
        if (at < part.size() && part.at(at) == entry) {
            ++at;
        }
    }
    return at == part.size();
}

// The entries of `whole` that are no longer in `part`, by object identity.
Entries removedEntries(const Entries &whole, const Entries &part) {
    // Comparing by kind would not do, since ten entries share each kind. The raw pointers stay
    // valid because both vectors hold shared pointers during the call.
    QSet<Mistake *> kept;
    for (const auto &entry : part) {
        kept.insert(entry.data());
    }
    Entries removed;
    for (const auto &entry : whole) {
        if (!kept.contains(entry.data())) {
            removed.append(entry);
        }
    }
    return removed;
}

// Reseeds the shared source and leaves it advanced by `count` numbers. A test must therefore seed
// again before its own draws, or call this only after them.
QVector<int> nextNumbers(quint32 seed, int count) {
    RandomSource::seed(seed);
    QVector<int> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.append(RandomSource::next());
    }
    return numbers;
}
} // namespace

// Checks how MistakePool is filled, shuffled and drained, and which operator type each kind of
// mistake fits. The draws take their numbers from RandomSource, which is global: constructing a
// pool reseeds it, so tests that need known numbers seed after building the pool. Identity of
// entries matters throughout, which is why the helpers above compare objects rather than kinds.
class TestMistakePool : public QObject {
    Q_OBJECT
private slots:
    void appliesToEveryOperatorType_data();
    void appliesToEveryOperatorType();
    void fillHoldsTenOfEachKindInKindOrder();
    void fillAfterDrainingStartsAfresh();
    void shuffleKeepsTheContentAndChangesTheOrder();
    void constructorSeedsWithWholeSecondsSinceTheEpoch();
    void drawTakesOutEveryEntryItLooksAt_data();
    void drawTakesOutEveryEntryItLooksAt();
    void drawPicksPositionsFromTheRandomSource();
    void drawForUndefinedTypeEmptiesThePool();
    void drawOnEmptyPoolDrawsNoNumber();
    void squareRootStepGetsOneKindOnly();
    void oneStepOfAnAdditionDrawsEachAdditionKindOnce();
    void removeTypeTakesOutExactlyThatKind();
};

// 0, 33 and -1 stand for values that fit no operator type. The rows for add and sqt list the same
// kinds that the two tests of a whole step expect to draw.
void TestMistakePool::appliesToEveryOperatorType_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("operatorType"); // the only type the kind applies to; -1 for none

    const int add = 1, sub = 2, mul = 3, div = 4, squ = 5, sqt = 6, none = -1;
    const QVector<QPair<int, int>> table = {
        {0, none}, {1, add},  {2, mul},  {3, sub},  {4, div},  {5, squ},   {6, sqt},
        {7, sub},  {8, div},  {9, add},  {10, mul}, {11, sub}, {12, div},  {13, add},
        {14, sub}, {15, add}, {16, sub}, {17, mul}, {18, div}, {19, mul},  {20, div},
        {21, mul}, {22, mul}, {23, div}, {24, add}, {25, squ}, {26, sqt},  {27, squ},
        {28, sqt}, {29, squ}, {30, sqt}, {31, div}, {32, sqt}, {33, none}, {-1, none}};
    for (const auto &row : table) {
        QTest::addRow("kind %d", row.first) << row.first << row.second;
    }
}

// Tries each kind against all operator types, not just the matching one, so a kind that also
// applied to a second type would fail. The member and the static function must agree.
void TestMistakePool::appliesToEveryOperatorType() {
    QFETCH(int, kind);
    QFETCH(int, operatorType);
    const Mistake mistake(static_cast<MistakeType>(kind));
    for (int type : kAllOperatorTypes) {
        const bool expected = type == operatorType;
        QVERIFY2(mistake.appliesTo(static_cast<OperatorType>(type)) == expected,
                 qPrintable(QStringLiteral("operator type %1").arg(type)));
        QCOMPARE(
            Mistake::appliesTo(static_cast<MistakeType>(kind), static_cast<OperatorType>(type)),
            expected);
    }
}

void TestMistakePool::fillHoldsTenOfEachKindInKindOrder() {
    MistakePool pool;
    QVERIFY(pool.entries().isEmpty());
    pool.fill();
    QVector<int> expected;
    // Positions 0 to 9 hold kind 1, positions 10 to 19 hold kind 2, and so on. Kind 0 is never put
    // into the pool.
    for (int kind = 1; kind <= MistakeTable::kLargestValue; ++kind) {
        expected.append(QVector<int>(10, kind));
    }
    QCOMPARE(kindsOf(pool.entries()), expected);
    // Each entry is an object of its own, so taking one out never touches another.
    QSet<Mistake *> objects;
    for (const auto &entry : pool.entries()) {
        objects.insert(entry.data());
    }
    QCOMPARE(objects.size(), kFull);
}

// Disturbs the pool in each way it can change, by order, by kind and by draw, before filling it
// again. A fill that only appended would exceed the full size.
void TestMistakePool::fillAfterDrainingStartsAfresh() {
    MistakePool pool;
    pool.fill();
    pool.shuffle();
    pool.removeType(MistakeType::ADD_INVERSE);
    pool.draw(OperatorType::DIV);
    // This copy also keeps the old objects alive. Without it, a new entry could be allocated at a
    // freed address and look like an old one in the check below.
    const Entries before = pool.entries();
    QVERIFY(before.size() < kFull);

    pool.fill();
    QCOMPARE(pool.entries().size(), kFull);
    QVector<int> sorted = kindsOf(pool.entries());
    QVERIFY(std::is_sorted(sorted.begin(), sorted.end()));
    QCOMPARE(sorted.count(1), 10);
    // The held objects were released and replaced.
    for (const auto &entry : pool.entries()) {
        QVERIFY(!before.contains(entry));
    }
}

void TestMistakePool::shuffleKeepsTheContentAndChangesTheOrder() {
    MistakePool pool;
    pool.fill();
    const Entries ordered = pool.entries();
    pool.shuffle();
    const Entries shuffled = pool.entries();

    QCOMPARE(shuffled.size(), kFull);
    // Together with the equal size, this shows that the same objects are still there and none was
    // replaced by a copy.
    QVERIFY(removedEntries(ordered, shuffled).isEmpty());
    QVector<int> kinds = kindsOf(shuffled);
    // A shuffle of hundreds of entries that leaves kind order standing is practically impossible.
    QVERIFY(!std::is_sorted(kinds.begin(), kinds.end()));
    std::sort(kinds.begin(), kinds.end());
    QCOMPARE(kinds, kindsOf(ordered));

    // The shuffle takes its seed from the random device, not from the shared source: two
    // pools shuffled from the same source state still come out in different orders.
    MistakePool first;
    first.fill();
    MistakePool second;
    second.fill();
    RandomSource::seed(5);
    first.shuffle();
    RandomSource::seed(5);
    second.shuffle();
    // Compares kinds because the two pools own different objects, so comparing the entries
    // themselves would succeed even for equal orders.
    QVERIFY(kindsOf(first.entries()) != kindsOf(second.entries()));
}

// Reads the clock before and after building the pool, then looks for a second in that span whose
// seed reproduces the number drawn.
void TestMistakePool::constructorSeedsWithWholeSecondsSinceTheEpoch() {
    // Puts the source into a different known state first, so the number drawn later reflects a
    // reseeding by the constructor.
    RandomSource::seed(12345);
    const qint64 before = QDateTime::currentMSecsSinceEpoch() / 1000;
    MistakePool pool;
    const int drawn = RandomSource::next();
    const qint64 after = QDateTime::currentMSecsSinceEpoch() / 1000;

    bool matched = false;
    // Usually this runs once. If the clock ticks over between the two readings, both seconds are
    // tried, so the test does not fail by chance.
    for (qint64 seconds = before; seconds <= after; ++seconds) {
        RandomSource::seed(static_cast<quint32>(seconds));
        matched = matched || RandomSource::next() == drawn;
    }
    QVERIFY(matched);
}

// Six operator types with three seeds each give 18 rows. Type 0 is left out because no entry fits
// it, and it has a test of its own.
void TestMistakePool::drawTakesOutEveryEntryItLooksAt_data() {
    QTest::addColumn<int>("operatorType");
    QTest::addColumn<quint32>("seed");
    for (int type = 1; type <= 6; ++type) {
        for (quint32 seed : {1u, 77u, 2024u}) {
            QTest::addRow("type %d seed %u", type, seed) << type << seed;
        }
    }
}

void TestMistakePool::drawTakesOutEveryEntryItLooksAt() {
    QFETCH(int, operatorType);
    QFETCH(quint32, seed);
    const auto type = static_cast<OperatorType>(operatorType);

    MistakePool pool;
    pool.fill();
    pool.shuffle();
    // Has to come after the pool is built, since the constructor reseeds the source. The shuffled
    // order still varies between runs, so the checks below must hold for any order.
    RandomSource::seed(seed);
    const Entries before = pool.entries();
    const MistakeType drawn = pool.draw(type);
    const Entries after = pool.entries();

    QVERIFY(Mistake::appliesTo(drawn, type));
    QVERIFY(isSubsequence(after, before));
    const Entries removed = removedEntries(before, after);
    QVERIFY(!removed.isEmpty());
    // Exactly one fitting entry was looked at: the last one, of the kind returned. Every other
    // entry that left the pool was passed over because it does not fit.
    int fitting = 0;
    for (const auto &entry : removed) {
        fitting += entry->appliesTo(type) ? 1 : 0;
    }
    QCOMPARE(fitting, 1);
    // Rules out entries that were added or duplicated by the draw: the loss in size must equal the
    // number of missing objects.
    QCOMPARE(before.size() - after.size(), removed.size());
    bool returnedKindRemoved = false;
    for (const auto &entry : removed) {
        returnedKindRemoved = returnedKindRemoved || entry->mistakeType() == drawn;
    }
    // Since `drawn` fits the type and just one removed entry does, that entry must be the one
    // whose kind was returned.
    QVERIFY(returnedKindRemoved);
}

void TestMistakePool::drawPicksPositionsFromTheRandomSource() {
    // In kind order a MUL draw must pass over entries first; each look takes the entry at
    // next() % size, so a seeded draw always removes the same entries in the same way.
    MistakePool pool;
    pool.fill();
    Entries model = pool.entries();
    // One number per entry is enough, because each look removes an entry. The call leaves the
    // source advanced, hence the second seeding before the real draw.
    const QVector<int> numbers = nextNumbers(99, kFull);
    MistakeType expected = MistakeType::UNDEFINED_MISTAKE;
    for (int i = 0; !model.isEmpty(); ++i) {
        // The divisor shrinks with each look: the first number is taken modulo the full size, the
        // second modulo one less. Using the original size would pick other entries or run past the
        // end.
        const auto entry = model.takeAt(numbers.at(i) % model.size());
        if (entry->appliesTo(OperatorType::MUL)) {
            expected = entry->mistakeType();
            break;
        }
    }
    RandomSource::seed(99);
    QCOMPARE(pool.draw(OperatorType::MUL), expected);
    // Compares the remaining objects in order, so the pool must close the gap after a removal
    // without moving its last entry into it.
    QCOMPARE(pool.entries(), model);
}

// With nothing to fit, the draw looks at each entry once, discards it and ends when the pool is
// empty.
void TestMistakePool::drawForUndefinedTypeEmptiesThePool() {
    MistakePool pool;
    pool.fill();
    pool.shuffle();
    RandomSource::seed(3);
    QCOMPARE(pool.draw(OperatorType::UNDEFINED), MistakeType::UNDEFINED_MISTAKE);
    QVERIFY(pool.entries().isEmpty());
    // One number per entry looked at, none more.
    const int following = RandomSource::next();
    // The draw used up kFull numbers, so the next one must be number kFull + 1 of the same seed.
    // It is read beforehand because nextNumbers() reseeds the source.
    QCOMPARE(following, nextNumbers(3, kFull + 1).last());
}

void TestMistakePool::drawOnEmptyPoolDrawsNoNumber() {
    MistakePool pool;
    RandomSource::seed(42);
    for (int type : kAllOperatorTypes) {
        QCOMPARE(pool.draw(static_cast<OperatorType>(type)), MistakeType::UNDEFINED_MISTAKE);
    }
    const int following = RandomSource::next();
    // After seven draws from an empty pool, the source must still deliver its very first number.
    QCOMPARE(following, nextNumbers(42, 1).first());
}

void TestMistakePool::squareRootStepGetsOneKindOnly() {
    // The draws of one step: each square root kind once, then the pool runs out.
    MistakePool pool;
    pool.fill();
    pool.shuffle();
    QSet<int> drawn;
    for (int i = 0; i < 5; ++i) {
        const MistakeType kind = pool.draw(OperatorType::SQT);
        drawn.insert(static_cast<int>(kind));
        // Needed because up to nine entries of the drawn kind may remain and could come up again.
        // With them gone, five draws give five different kinds; a repeat would make the set
        // smaller.
        pool.removeType(kind);
    }
    QCOMPARE(drawn, (QSet<int>{6, 26, 28, 30, 32}));
    // No fitting entry is left, so this draw passes over all the others and empties the pool.
    QCOMPARE(pool.draw(OperatorType::SQT), MistakeType::UNDEFINED_MISTAKE);
    QVERIFY(pool.entries().isEmpty());
}

// The same sequence as for square roots, repeated with 50 seeds and a fresh pool each time,
// because the result must not depend on which numbers are drawn.
void TestMistakePool::oneStepOfAnAdditionDrawsEachAdditionKindOnce() {
    // The Controller's selection for one step: draw, remove the kind, draw again.
    for (quint32 seed = 1; seed <= 50; ++seed) {
        MistakePool pool;
        pool.fill();
        pool.shuffle();
        RandomSource::seed(seed);
        QSet<int> drawn;
        for (int i = 0; i < 5; ++i) {
            const MistakeType kind = pool.draw(OperatorType::ADD);
            drawn.insert(static_cast<int>(kind));
            pool.removeType(kind);
        }
        QCOMPARE(drawn, (QSet<int>{1, 9, 13, 15, 24}));
        QCOMPARE(pool.draw(OperatorType::ADD), MistakeType::UNDEFINED_MISTAKE);
        QVERIFY(pool.entries().isEmpty());
    }
}

// Removes the kinds one after another and checks after each that exactly its ten entries are gone
// and the rest kept their order.
void TestMistakePool::removeTypeTakesOutExactlyThatKind() {
    MistakePool pool;
    pool.fill();
    pool.shuffle();
    // No entry has this kind, so the call must change nothing. It matters because draw() returns
    // this value when nothing fits.
    pool.removeType(MistakeType::UNDEFINED_MISTAKE);
    QCOMPARE(pool.entries().size(), kFull);

    // Only supplies the name of the kind for the failure message.
    const QMetaEnum kinds = QMetaEnum::fromType<Mistake::MistakeType>();
    for (int kind = MistakeTable::kLargestValue; kind >= 1; --kind) {
        const Entries before = pool.entries();
        pool.removeType(static_cast<MistakeType>(kind));
        const Entries after = pool.entries();
        QVERIFY2(isSubsequence(after, before), kinds.valueToKey(kind));
        QCOMPARE(after.size(), before.size() - 10);
        for (const auto &entry : removedEntries(before, after)) {
            QCOMPARE(static_cast<int>(entry->mistakeType()), kind);
        }
    }
    // With each kind from the largest down to 1 removed, an entry still present would have a kind
    // outside that range.
    QVERIFY(pool.entries().isEmpty());
}

QTEST_APPLESS_MAIN(TestMistakePool)
#include "tst_mistakepool.moc"
