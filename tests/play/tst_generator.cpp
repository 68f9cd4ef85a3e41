// SPDX-License-Identifier: GPL-3.0-or-later
// The task generator of Easy, Medium and Hard: the shapes of its equations, the order of its
// draws from the random source, and the choice among several tasks.
#include "model/Constant.h"
#include "model/Difficulty.h"
#include "model/RandomSource.h"
#include "model/TaskGenerator.h"

#include <QMap>
#include <QtTest>

#include <algorithm>

namespace {
using ExprPtr = QSharedPointer<Expression>;

// Fully bracketed infix form, independent of how the model prints itself.
QString describe(const ExprPtr &e) {
    if (const auto v = e.dynamicCast<Variable>()) {
        return v->name();
    }
    if (const auto o = e.dynamicCast<Operator>()) {
        const QString signs = QStringLiteral("?+-*/rs");
        const int type = static_cast<int>(o->type());
        const QChar sign = type >= 0 && type < signs.size() ? signs.at(type) : QChar('?');
        return QLatin1Char('(') + describe(o->left()) + sign + describe(o->right()) +
               QLatin1Char(')');
    }
    return QStringLiteral("#");
}

QString describe(const QSharedPointer<Equation> &eq) {
    return describe(eq->left()) + QLatin1Char('=') + describe(eq->right());
}

// What a side of a generated equation is made of.
struct Side {
    QVector<QSharedPointer<Variable>> leaves; // left to right
    int depth = 0;
    bool onlyLettersAndBasicOperators = true;
    bool everyOperatorDiffersFromItsParent = true;
    int rootType = 0;
};

int walk(const ExprPtr &e, int parentType, Side &side) {
    if (const auto v = e.dynamicCast<Variable>()) {
        side.leaves.append(v);
        return 0;
    }
    const auto o = e.dynamicCast<Operator>();
    if (o.isNull()) {
        side.onlyLettersAndBasicOperators = false;
        return 0;
    }
    const int type = static_cast<int>(o->type());
    if (type < 1 || type > 4) {
        side.onlyLettersAndBasicOperators = false;
    }
    if (type == parentType) {
        side.everyOperatorDiffersFromItsParent = false;
    }
    const int l = walk(o->left(), type, side);
    const int r = walk(o->right(), type, side);
    return 1 + std::max(l, r);
}

Side analyse(const ExprPtr &e) {
    Side side;
    side.depth = walk(e, 0, side);
    if (const auto o = e.dynamicCast<Operator>()) {
        side.rootType = static_cast<int>(o->type());
    }
    return side;
}

QVector<int> leafCountsFor(int depth) {
    return depth == 0 ? QVector<int>{1} : depth == 1 ? QVector<int>{2} : QVector<int>{3, 4};
}

// Checks one generated equation against the rules of the generator; the first broken rule
// is returned, an empty text when all hold.
QString brokenRule(const QSharedPointer<Equation> &eq, const QSharedPointer<Variable> &unknown,
                   int leftDepth, int rightDepth) {
    if (eq.isNull()) {
        return QStringLiteral("no equation");
    }
    if (eq->relation() != Equation::RelationType::EQUAL) {
        return QStringLiteral("relation");
    }
    if (eq->mistakeType() != MistakeType::UNDEFINED_MISTAKE) {
        return QStringLiteral("mistake stamp");
    }
    const Side left = analyse(eq->left());
    const Side right = analyse(eq->right());
    if (left.depth != leftDepth || right.depth != rightDepth) {
        return QStringLiteral("depths %1/%2").arg(left.depth).arg(right.depth);
    }
    if (!leafCountsFor(leftDepth).contains(left.leaves.size()) ||
        !leafCountsFor(rightDepth).contains(right.leaves.size())) {
        return QStringLiteral("leaf counts");
    }
    if (!left.onlyLettersAndBasicOperators || !right.onlyLettersAndBasicOperators) {
        return QStringLiteral("a number, root, power or unknown operator");
    }
    if (!left.everyOperatorDiffersFromItsParent || !right.everyOperatorDiffersFromItsParent) {
        return QStringLiteral("operator equal to its parent's");
    }
    const QVector<QSharedPointer<Variable>> leaves = left.leaves + right.leaves;
    for (int i = 0; i < leaves.size(); ++i) {
        if (leaves.at(i)->name() != QString(QChar('a' + i))) {
            return QStringLiteral("letter order");
        }
    }
    const int occurrences = static_cast<int>(std::count(leaves.begin(), leaves.end(), unknown));
    if (occurrences != 1) {
        return QStringLiteral("unknown occurs %1 times").arg(occurrences);
    }
    if (unknown == leaves.last()) {
        return QStringLiteral("unknown is the last letter");
    }
    return QString();
}

const QVector<QPair<int, int>> kDepths = {{1, 1}, {2, 1}, {2, 2}};

// Hands out the numbers it was given, in order, and counts what was taken; 0 once they are
// used up.
struct ScriptedDraws {
    QVector<int> numbers;
    int taken = 0;
    TaskGenerator::Draw draw() {
        return [this] { return taken < numbers.size() ? numbers.at(taken++) : (++taken, 0); };
    }
};

// Takes the task at `pick` among `count`, and keeps what it was shown.
class RecordingChooser : public TaskChooser {
public:
    RecordingChooser(int count, int pick) : m_count(count), m_pick(pick) {}
    int candidateCount() const override { return m_count; }
    int choose(const QVector<Task> &tasks) const override {
        shown.append(tasks);
        // Where the source stood when the choice was asked for.
        nextDrawAtChoice = RandomSource::next();
        return m_pick;
    }
    mutable QVector<QVector<Task>> shown;
    mutable int nextDrawAtChoice = -1;

private:
    int m_count;
    int m_pick;
};
} // namespace

class TestGenerator : public QObject {
    Q_OBJECT
private slots:
    void difficultyChoosesTheDepths_data();
    void difficultyChoosesTheDepths();
    void fixedSeedFollowsTheDrawOrder_data();
    void fixedSeedFollowsTheDrawOrder();
    void sameSeedSameEquation();
    void manySeedsKeepEveryRuleAndReachEveryShape();
    void randomOperatorTypeChoosesFromTheRemainingChoices_data();
    void randomOperatorTypeChoosesFromTheRemainingChoices();
    void operatorChoicesAreRespected();
    void newVariableNamesByIndex();
    void findVariableSearchesLeftFirst();
    void generatedEquationsAreSolvedInFewSteps();
    void everyDrawComesFromTheGivenSource_data();
    void everyDrawComesFromTheGivenSource();
    void chooserPicksAmongSuccessiveTasks_data();
    void chooserPicksAmongSuccessiveTasks();
    void easyTasksHaveTheirShapes_data();
    void easyTasksHaveTheirShapes();
    void easyVariesAndNoTaskComesAgainSoon();

private:
    // Draws from the process-wide source, as the program's does.
    const TaskGenerator generator;
};

void TestGenerator::difficultyChoosesTheDepths_data() {
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("leftDepth");
    QTest::addColumn<int>("rightDepth");
    QTest::newRow("Medium") << 1 << 2 << 1;
    QTest::newRow("Hard") << 2 << 2 << 2;
}

void TestGenerator::difficultyChoosesTheDepths() {
    QFETCH(int, difficulty);
    QFETCH(int, leftDepth);
    QFETCH(int, rightDepth);
    QSet<int> letterCounts;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        RandomSource::seed(seed);
        const Task task = generator.generate(static_cast<Difficulty>(difficulty));
        const QSharedPointer<Equation> eq = task.equation;
        const QString broken = brokenRule(eq, task.unknown, leftDepth, rightDepth);
        QVERIFY2(broken.isEmpty(), qPrintable(describe(eq) + QStringLiteral(": ") + broken));
        letterCounts.insert(analyse(eq->left()).leaves.size() + analyse(eq->right()).leaves.size());
    }
    // Medium has five or six letters, Hard six to eight.
    QSet<int> expected;
    for (int l : leafCountsFor(leftDepth)) {
        for (int r : leafCountsFor(rightDepth)) {
            expected.insert(l + r);
        }
    }
    QCOMPARE(letterCounts, expected);
}

void TestGenerator::fixedSeedFollowsTheDrawOrder_data() {
    // Worked out by hand from the first numbers of the source after seeding, with the
    // choices in ascending order (ADD, SUB, MUL, DIV):
    // seed 7: 163870807 488206946 1674862860 684987643 941476641 2100717673 ...
    // seed 2024: 1262751556 1625974525 1501324592 1586447680 404053261 1277999890
    //            94078175 1917804635 440274836 2120214079 227768288 ...
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("leftDepth");
    QTest::addColumn<int>("rightDepth");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("unknown");
    // op 3 -> DIV, op 2 -> MUL, k = 1674862860 % 3 = 0.
    QTest::newRow("Easy, seed 7") << 7u << 1 << 1 << "(a/b)=(c*d)"
                                  << "a";
    // op 3 -> DIV; e, f even -> leaf, subtree; subtree op of {+,-,*} at 1 -> SUB; right side
    // op 1 -> SUB; k = 2100717673 % 4 = 1.
    QTest::newRow("Medium, seed 7") << 7u << 2 << 1 << "(a/(b-c))=(d-e)"
                                    << "b";
    // left op 0 -> ADD, e odd -> two subtrees, both op of {-,*,/} at 1 -> MUL; right op 2 ->
    // MUL, e odd, subtrees of {+,-,/} at 2 -> DIV and at 1 -> SUB; k = 227768288 % 7 = 6.
    QTest::newRow("Hard, seed 2024") << 2024u << 2 << 2 << "((a*b)+(c*d))=((e/f)*(g-h))"
                                     << "g";
}

void TestGenerator::fixedSeedFollowsTheDrawOrder() {
    QFETCH(quint32, seed);
    QFETCH(int, leftDepth);
    QFETCH(int, rightDepth);
    QFETCH(QString, equation);
    QFETCH(QString, unknown);
    RandomSource::seed(seed);
    const Task task = generator.letterTask(leftDepth, rightDepth);
    QCOMPARE(describe(task.equation), equation);
    QVERIFY(task.unknown);
    QCOMPARE(task.unknown->name(), unknown);
}

void TestGenerator::sameSeedSameEquation() {
    RandomSource::seed(31337);
    const Task firstTask = generator.letterTask(2, 2);
    const auto first = firstTask.equation;
    const QString firstUnknown = firstTask.unknown->name();
    const auto following = generator.letterTask(2, 2).equation;
    // The next equation starts at "a" again.
    QCOMPARE(analyse(following->left()).leaves.first()->name(), QStringLiteral("a"));

    RandomSource::seed(31337);
    const Task againTask = generator.letterTask(2, 2);
    const auto again = againTask.equation;
    QCOMPARE(describe(again), describe(first));
    QCOMPARE(againTask.unknown->name(), firstUnknown);
    // A fresh equation of fresh objects: the unknown is a leaf of the new one only.
    const auto unknown = againTask.unknown;
    QVERIFY(containsVariable(again->left(), unknown) || containsVariable(again->right(), unknown));
    QVERIFY(!containsVariable(first->left(), unknown) &&
            !containsVariable(first->right(), unknown));
}

void TestGenerator::manySeedsKeepEveryRuleAndReachEveryShape() {
    for (const auto &depths : kDepths) {
        QSet<QString> sideShapes;
        QSet<QString> unknowns;
        QSet<QString> lastLetters;
        QSet<int> rootTypes;
        QSet<int> childTypes;
        int equalRoots = 0;
        const int runs = 3000;
        RandomSource::seed(1000u + static_cast<quint32>(depths.first * 10 + depths.second));
        for (int run = 0; run < runs; ++run) {
            const Task task = generator.letterTask(depths.first, depths.second);
            const auto eq = task.equation;
            const auto unknown = task.unknown;
            const QString broken = brokenRule(eq, unknown, depths.first, depths.second);
            QVERIFY2(broken.isEmpty(), qPrintable(describe(eq) + QStringLiteral(": ") + broken));

            const Side left = analyse(eq->left());
            const Side right = analyse(eq->right());
            // The shape of the left side, with letters and operators blotted out.
            QString shape = describe(eq->left());
            for (QChar &ch : shape) {
                ch = ch.isLetter() ? QChar('x') : (ch == '(' || ch == ')') ? ch : QChar('o');
            }
            sideShapes.insert(shape);
            unknowns.insert(unknown->name());
            lastLetters.insert(right.leaves.last()->name());
            rootTypes.insert(left.rootType);
            if (const auto child =
                    eq->left().dynamicCast<Operator>()->left().dynamicCast<Operator>()) {
                childTypes.insert(static_cast<int>(child->type()) * 10 + left.rootType);
            }
            equalRoots += left.rootType == right.rootType ? 1 : 0;
        }
        const QString context = QStringLiteral("depths %1/%2").arg(depths.first).arg(depths.second);
        // Every letter but the last of the largest equations can be the unknown.
        const int letters =
            leafCountsFor(depths.first).last() + leafCountsFor(depths.second).last();
        QVERIFY2(unknowns.size() == letters - 1, qPrintable(context));
        QVERIFY2(!unknowns.contains(QString(QChar('a' + letters - 1))), qPrintable(context));
        QCOMPARE(rootTypes, (QSet<int>{1, 2, 3, 4}));
        // The sides choose their roots independently: one in four pairs agrees.
        QVERIFY2(equalRoots > runs / 5 && equalRoots < runs * 3 / 10, qPrintable(context));
        if (depths.first == 1) {
            QCOMPARE(sideShapes, (QSet<QString>{"(xox)"}));
            QCOMPARE(lastLetters, (QSet<QString>{"d"}));
        } else {
            QCOMPARE(sideShapes, (QSet<QString>{"((xox)o(xox))", "((xox)ox)", "(xo(xox))"}));
            // Every pair of child and parent operator occurs, none with equal operators.
            QCOMPARE(childTypes.size(), 12);
        }
    }
}

void TestGenerator::randomOperatorTypeChoosesFromTheRemainingChoices_data() {
    QTest::addColumn<int>("excluded");
    QTest::addColumn<QVector<int>>("remaining");
    QTest::newRow("none") << 0 << QVector<int>{1, 2, 3, 4};
    QTest::newRow("ADD") << 1 << QVector<int>{2, 3, 4};
    QTest::newRow("SUB") << 2 << QVector<int>{1, 3, 4};
    QTest::newRow("MUL") << 3 << QVector<int>{1, 2, 4};
    QTest::newRow("DIV") << 4 << QVector<int>{1, 2, 3};
    QTest::newRow("SQU, not a choice") << int(OperatorType::SQU) << QVector<int>{1, 2, 3, 4};
}

void TestGenerator::randomOperatorTypeChoosesFromTheRemainingChoices() {
    QFETCH(int, excluded);
    QFETCH(QVector<int>, remaining);
    QMap<int, int> counts;
    for (quint32 seed = 1; seed <= 400; ++seed) {
        RandomSource::seed(seed);
        const int first = RandomSource::next();
        const int second = RandomSource::next();
        RandomSource::seed(seed);
        const int chosen =
            static_cast<int>(generator.randomOperatorType(static_cast<OperatorType>(excluded)));
        // One number per choice, taken modulo the number of remaining choices.
        QCOMPARE(chosen, remaining.at(first % remaining.size()));
        QCOMPARE(RandomSource::next(), second);
        counts[chosen] += 1;
    }
    QCOMPARE(counts.keys().toVector(), remaining);
    for (int count : counts) {
        QVERIFY(count > 400 / remaining.size() * 2 / 3);
    }
}

void TestGenerator::operatorChoicesAreRespected() {
    // Given out of order and twice: the choice is among ADD and DIV all the same.
    const TaskGenerator addOrDivide(&RandomSource::next,
                                    {OperatorType::DIV, OperatorType::ADD, OperatorType::DIV});
    RandomSource::seed(77);
    for (int run = 0; run < 300; ++run) {
        const Task task = addOrDivide.letterTask(2, 2);
        const QString text = describe(task.equation);
        // With two choices a child always takes the operator its parent did not.
        QVERIFY2(!text.contains('-') && !text.contains('*'), qPrintable(text));
        const QString broken = brokenRule(task.equation, task.unknown, 2, 2);
        QVERIFY2(broken.isEmpty(), qPrintable(text + QStringLiteral(": ") + broken));
    }
    // Ascending order, so the same numbers pick the same operators whatever the given order.
    RandomSource::seed(77);
    const QString divideFirst = describe(addOrDivide.letterTask(2, 2).equation);
    RandomSource::seed(77);
    const TaskGenerator addFirst(&RandomSource::next, {OperatorType::ADD, OperatorType::DIV});
    QCOMPARE(describe(addFirst.letterTask(2, 2).equation), divideFirst);

    const TaskGenerator onlySubtract(&RandomSource::next, {OperatorType::SUB});
    for (int run = 0; run < 20; ++run) {
        QCOMPARE(describe(onlySubtract.letterTask(1, 1).equation), QStringLiteral("(a-b)=(c-d)"));
    }
}

void TestGenerator::newVariableNamesByIndex() {
    const QString letters = QStringLiteral("abcdefgh");
    for (int i = 0; i < letters.size(); ++i) {
        const auto v = letterVariable(i);
        QCOMPARE(v->name(), QString(letters.at(i)));
        QVERIFY(v != letterVariable(i));
    }
    // Leaves are handed out in order from "a", and a second tree continues the letters.
    RandomSource::seed(5);
    TaskGenerator::Letters handedOut;
    const auto tree = generator.randomOperatorTree(1, OperatorType::UNDEFINED, handedOut);
    QCOMPARE(handedOut.count(), 2);
    QCOMPARE(describe(tree).remove(QRegularExpression("[^a-z]")), QStringLiteral("ab"));
    const auto more = generator.randomOperatorTree(2, OperatorType::UNDEFINED, handedOut);
    QVERIFY(handedOut.count() == 5 || handedOut.count() == 6);
    QVERIFY(describe(more).remove(QRegularExpression("[^a-z]")).startsWith(QStringLiteral("cde")));
}

void TestGenerator::findVariableSearchesLeftFirst() {
    const auto a = QSharedPointer<Variable>::create(QStringLiteral("a"));
    const auto b1 = QSharedPointer<Variable>::create(QStringLiteral("b"));
    const auto b2 = QSharedPointer<Variable>::create(QStringLiteral("b"));
    const auto c = QSharedPointer<Variable>::create(QStringLiteral("c"));
    const auto number = QSharedPointer<Constant>::create(2.0);
    // ((a * 2) + b1) - (c / b2)
    const ExprPtr tree = QSharedPointer<Operator>::create(
        OperatorType::SUB,
        QSharedPointer<Operator>::create(
            OperatorType::ADD, QSharedPointer<Operator>::create(OperatorType::MUL, a, number), b1),
        QSharedPointer<Operator>::create(OperatorType::DIV, c, b2));

    QCOMPARE(findVariable(tree, "a"), a);
    QCOMPARE(findVariable(tree, "b"), b1); // the first of two of that name
    QCOMPARE(findVariable(tree, "c"), c);  // found in the right subtree
    QVERIFY(findVariable(tree, "B").isNull());
    QVERIFY(findVariable(tree, "d").isNull());
    QVERIFY(findVariable(tree, "").isNull());
    QCOMPARE(findVariable(b2, "b"), b2);
    QVERIFY(findVariable(number, "a").isNull());
    QVERIFY(findVariable(ExprPtr(), "a").isNull());
}

void TestGenerator::generatedEquationsAreSolvedInFewSteps() {
    for (const auto &depths : kDepths) {
        QMap<int, int> stepsNeeded;
        RandomSource::seed(4000u + static_cast<quint32>(depths.first * 10 + depths.second));
        for (int run = 0; run < 3000; ++run) {
            const Task task = generator.letterTask(depths.first, depths.second);
            QSharedPointer<Equation> eq = task.equation;
            const auto unknown = task.unknown;
            QVERIFY(!eq->isSolved(unknown));
            // Each inverse step peels one operator off the unknown, or moves a subtrahend or
            // divisor that holds it to the other side first; so twice its side's depth bounds
            // the steps.
            const int bound = 2 * std::max(depths.first, depths.second);
            int steps = 0;
            while (!eq->isSolved(unknown) && steps <= bound) {
                const auto next = eq->clone();
                QVERIFY2(next->solve(unknown), qPrintable(describe(eq)));
                QVERIFY(containsVariable(next->left(), unknown) ||
                        containsVariable(next->right(), unknown));
                eq = next;
                ++steps;
            }
            QVERIFY2(eq->isSolved(unknown), qPrintable(describe(eq)));
            QVERIFY(steps >= 1);
            stepsNeeded[steps] += 1;
        }
        QString figures;
        for (auto it = stepsNeeded.cbegin(); it != stepsNeeded.cend(); ++it) {
            figures += QStringLiteral(" %1 steps: %2;").arg(it.key()).arg(it.value());
        }
        qInfo("depths %d/%d, 3000 equations:%s", depths.first, depths.second, qPrintable(figures));
    }
}

void TestGenerator::everyDrawComesFromTheGivenSource_data() {
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QVector<int>>("numbers");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("unknown");
    // Operators by position among the choices (ADD, SUB, MUL, DIV, less the parent's).
    // Left MUL, right SUB, then k = 5 % 3.
    // Easy: shape 0, one operation a side; alphabet a; left MUL, right SUB; k = 5 % 4.
    QTest::newRow("Easy") << 0 << QVector<int>{0, 0, 2, 1, 5} << "(a*b)=(c-d)"
                          << "b";
    // Shape 3, two operations on one side, the inner one first; alphabet p; the right side
    // (odd); outer ADD, inner MUL (at 1 of SUB, MUL, DIV); the letters q, r, s, k = 2.
    QTest::newRow("Easy, two operations on the right")
        << 0 << QVector<int>{3, 1, 1, 0, 1, 2} << "p=((q*r)+s)"
        << "s";
    // Left DIV; e even, f odd: a subtree then a leaf; the subtree ADD (first but DIV); right
    // SUB; k = 0.
    QTest::newRow("Medium") << 1 << QVector<int>{3, 0, 1, 0, 1, 0} << "((a+b)/c)=(d-e)"
                            << "a";
    // Left ADD, e odd: two subtrees, SUB and DIV; right MUL, e and f even: a leaf then a subtree
    // DIV; k = 6 % 6.
    QTest::newRow("Hard") << 2 << QVector<int>{0, 1, 0, 0, 2, 2, 0, 0, 2, 6}
                          << "((a-b)+(c/d))=(e*(f/g))"
                          << "a";
}

// The numbers come from the source the generator was given, in the documented order, and the
// process-wide source is left alone.
void TestGenerator::everyDrawComesFromTheGivenSource() {
    QFETCH(int, difficulty);
    QFETCH(QVector<int>, numbers);
    QFETCH(QString, equation);
    QFETCH(QString, unknown);
    ScriptedDraws script{numbers};
    const TaskGenerator scripted(script.draw());
    RandomSource::seed(3);
    const int untouched = RandomSource::next();
    RandomSource::seed(3);
    const Task task = scripted.generate(static_cast<Difficulty>(difficulty));
    QCOMPARE(describe(task.equation), equation);
    QCOMPARE(task.unknown->name(), unknown);
    QCOMPARE(script.taken, numbers.size());
    QCOMPARE(RandomSource::next(), untouched);
}

void TestGenerator::chooserPicksAmongSuccessiveTasks_data() {
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("given"); // the index of the task given
    QTest::newRow("Hard, the third of five") << 2 << 5 << 2 << 2;
    QTest::newRow("Expert, the last of four") << 3 << 4 << 3 << 3;
    QTest::newRow("an index past the end gives the first") << 1 << 3 << 3 << 0;
    QTest::newRow("a negative index gives the first") << 0 << 3 << -1 << 0;
    QTest::newRow("no count still makes one task") << 0 << 0 << 0 << 0;
}

// The chooser is shown the tasks that so many generations in a row would give, and is asked
// after all of their draws; the one it picks is given, the very objects.
void TestGenerator::chooserPicksAmongSuccessiveTasks() {
    QFETCH(int, difficulty);
    QFETCH(int, count);
    QFETCH(int, pick);
    QFETCH(int, given);
    const auto level = static_cast<Difficulty>(difficulty);
    RandomSource::seed(808);
    QStringList inARow;
    for (int i = 0; i < std::max(count, 1); ++i) {
        const Task task = generator.generate(level);
        inARow << describe(task.equation) + QLatin1Char(' ') + task.unknown->name();
    }
    const int nextAfterThem = RandomSource::next();

    RandomSource::seed(808);
    const RecordingChooser chooser(count, pick);
    const Task task = generator.generate(level, chooser);
    QCOMPARE(chooser.shown.size(), 1);
    const QVector<Task> &shown = chooser.shown.first();
    QStringList texts;
    for (const Task &candidate : shown) {
        texts << describe(candidate.equation) + QLatin1Char(' ') + candidate.unknown->name();
    }
    QCOMPARE(texts, inARow);
    QCOMPARE(chooser.nextDrawAtChoice, nextAfterThem);
    QCOMPARE(task.equation, shown.at(given).equation);
    QCOMPARE(task.unknown, shown.at(given).unknown);
}

void TestGenerator::easyTasksHaveTheirShapes_data() {
    QTest::addColumn<int>("difficulty");
    QTest::newRow("Easy") << 0;
    QTest::newRow("4 as Easy") << 4;
    QTest::newRow("-1 as Easy") << -1;
}

// One or two operations over three or four letters in a row of one alphabet, the variable once,
// never alone on its side; every shape, on either side, turns up.
void TestGenerator::easyTasksHaveTheirShapes() {
    QFETCH(int, difficulty);
    QSet<QString> shapes;
    QSet<QString> firstLetters;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        RandomSource::seed(seed);
        const Task task = generator.generate(static_cast<Difficulty>(difficulty));
        const QSharedPointer<Equation> eq = task.equation;
        const QString where = describe(eq);
        QCOMPARE(eq->relation(), Equation::RelationType::EQUAL);
        const Side left = analyse(eq->left());
        const Side right = analyse(eq->right());
        QVERIFY2(left.onlyLettersAndBasicOperators && right.onlyLettersAndBasicOperators,
                 qPrintable(where));
        QVERIFY2(left.everyOperatorDiffersFromItsParent && right.everyOperatorDiffersFromItsParent,
                 qPrintable(where));
        const int operations = left.leaves.size() + right.leaves.size() - 2;
        QVERIFY2(operations == 1 || operations == 2, qPrintable(where));
        const QVector<QSharedPointer<Variable>> leaves = left.leaves + right.leaves;
        const QChar first = leaves.first()->name().at(0);
        for (int i = 0; i < leaves.size(); ++i)
            QVERIFY2(leaves.at(i)->name() == QString(QChar(first.unicode() + i)),
                     qPrintable(where));
        QCOMPARE(std::count(leaves.begin(), leaves.end(), task.unknown), 1);
        const bool unknownLeft = left.leaves.contains(task.unknown);
        QVERIFY2((unknownLeft ? left : right).depth >= 1, qPrintable(where));
        firstLetters.insert(first);
        shapes.insert(QStringLiteral("%1/%2 %3")
                          .arg(left.depth)
                          .arg(right.depth)
                          .arg(unknownLeft ? "left" : "right"));
    }
    QCOMPARE(firstLetters, (QSet<QString>{"a", "p", "u"}));
    QCOMPARE(shapes, (QSet<QString>{"1/1 left", "1/1 right", "1/0 left", "0/1 right", "2/0 left",
                                    "0/2 right"}));
}

// A hundred Easy tasks in one window show at least sixty equations, and none of the last fifty
// of a difficulty comes again.
void TestGenerator::easyVariesAndNoTaskComesAgainSoon() {
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium}) {
        RecentTasks recent;
        RandomSource::seed(2026);
        QStringList given;
        QSet<QString> equations;
        for (int i = 0; i < 100; ++i) {
            const Task task = generator.generateFresh(difficulty, recent);
            const QString text = describe(task.equation) + QLatin1Char(' ') + task.unknown->name();
            QVERIFY2(!given.mid(std::max(0, int(given.size()) - RecentTasks::kRemembered))
                          .contains(text),
                     qPrintable(text));
            given << text;
            equations.insert(describe(task.equation));
        }
        if (difficulty == Difficulty::Easy)
            QVERIFY2(equations.size() >= 60, qPrintable(QString::number(equations.size())));
    }
}

QTEST_APPLESS_MAIN(TestGenerator)
#include "tst_generator.moc"
