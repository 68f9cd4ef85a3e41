// SPDX-License-Identifier: GPL-3.0-or-later
// Every wrong step the program can offer, over thousands of its own generated tasks: each
// mistake kind that fits the operator being undone either makes a candidate stamped with its
// kind or leaves the equation as it was, and no candidate of a step looks like another one.

#include "model/RandomSource.h"
#include "play/Controller.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QMetaEnum>
#include <QtTest>

class TestCandidates : public QObject {
    Q_OBJECT
private slots:
    void everyApplicableKindOverGeneratedTasks_data();
    void everyApplicableKindOverGeneratedTasks();
};

void TestCandidates::everyApplicableKindOverGeneratedTasks_data() {
    QTest::addColumn<int>("leftDepth");
    QTest::addColumn<int>("rightDepth");
    QTest::newRow("Easy") << 1 << 1;
    QTest::newRow("Medium") << 2 << 1;
    QTest::newRow("Hard") << 2 << 2;
}

void TestCandidates::everyApplicableKindOverGeneratedTasks() {
    QFETCH(int, leftDepth);
    QFETCH(int, rightDepth);
    ScopedWorkingDir dir;
    Controller controller; // no window: the models hold what it would show
    RandomSource::seed(4711);

    constexpr int kTasks = 2000;
    int steps = 0;
    QMap<int, QPair<int, int>> madeOfTried;
    const QMetaEnum kinds = QMetaEnum::fromType<Mistake::MistakeType>();

    for (int task = 0; task < kTasks; ++task) {
        QSharedPointer<Equation> current =
            ControllerTestAccess::generate(&controller, leftDepth, rightDepth);
        const QString taskText = current->toString();
        const QSharedPointer<Variable> x = ControllerTestAccess::unknown(&controller);
        int chain = 0;
        while (!current->isSolved(x)) {
            QVERIFY2(++chain <= 2 * (leftDepth + rightDepth) + 2, qPrintable(current->toString()));
            ++steps;
            const QSharedPointer<Expression> side =
                containsVariable(current->left(), x) ? current->left() : current->right();
            const QSharedPointer<Operator> op = side.objectCast<Operator>();
            QVERIFY(op);

            QSharedPointer<Equation> correct = current->clone();
            QVERIFY(correct->solve(x));
            const QString before = current->toString();
            const QString correctText = correct->toString();
            // A candidate printed like the correct step or like another one would give the
            // learner two buttons that cannot be told apart.
            QHash<QString, MistakeType> kindByText;
            for (int k = 0; k < kinds.keyCount(); ++k) {
                const auto kind = static_cast<MistakeType>(kinds.value(k));
                if (!Mistake::appliesTo(kind, op->type())) {
                    continue;
                }
                QSharedPointer<Equation> candidate = current->clone();
                ++madeOfTried[int(kind)].second;
                if (candidate->solveWrong(x, kind)) {
                    ++madeOfTried[int(kind)].first;
                    QCOMPARE(candidate->mistakeType(), kind);
                    const QString text = candidate->toString();
                    const QString where = QStringLiteral("task %1, step %2, %3")
                                              .arg(taskText, before, kinds.valueToKey(int(kind)));
                    QVERIFY2(text != correctText,
                             qPrintable(where + " gives the correct step " + text));
                    QVERIFY2(!kindByText.contains(text),
                             qPrintable(where + " gives " + text + " like " +
                                        kinds.valueToKey(int(kindByText.value(text)))));
                    kindByText.insert(text, kind);
                } else {
                    QCOMPARE(candidate->toString(), before);
                    QCOMPARE(candidate->mistakeType(), MistakeType::UNDEFINED_MISTAKE);
                }
                QCOMPARE(current->toString(), before);
            }
            current = correct;
        }
    }

    QStringList perKind;
    for (auto it = madeOfTried.cbegin(); it != madeOfTried.cend(); ++it) {
        perKind << QStringLiteral("%1:%2/%3").arg(it.key()).arg(it->first).arg(it->second);
    }
    qInfo().noquote() << QStringLiteral("depths %1/%2: %3 tasks, %4 steps; candidates made/tried "
                                        "per kind %5")
                             .arg(leftDepth)
                             .arg(rightDepth)
                             .arg(kTasks)
                             .arg(steps)
                             .arg(perKind.join(' '));
}

QTEST_MAIN(TestCandidates)
#include "tst_candidates.moc"
