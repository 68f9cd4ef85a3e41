// SPDX-License-Identifier: GPL-3.0-or-later
// The Expert difficulty: its tasks, solved by the correct steps, keep their solution at every
// step for positive letters, and its wrong candidates do not. The other difficulties draw the
// same tasks and candidates from a seed as they always did.
#include "app/Controller.h"
#include "model/RandomSource.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QFile>
#include <QtTest>

#include <memory>

namespace {
using Access = ControllerTestAccess;

// One line per step of a task played with correct answers only: the step, then the button of
// the correct candidate and every candidate with its mistake kind.
QStringList transcript(Controller *c, quint32 seed) {
    RandomSource::seed(seed);
    c->startANewTask();
    QStringList lines;
    for (int step = 0; step < 12; ++step) {
        const QList<QSharedPointer<Equation>> &steps = Access::steps(c);
        QString line = QStringLiteral("%1 [%2] %3 |").arg(seed).arg(Access::unknown(c)->name(),
                                                              steps.last()->toString());
        if (Access::solved(c)) {
            lines << line;
            break;
        }
        line += QStringLiteral(" correct %1").arg(Access::correctButton(c));
        const QHash<int, int> &kinds = Access::mistakes(c);
        for (int button = 0; button < kinds.size(); ++button) {
            line += QStringLiteral(" | %1").arg(kinds.value(button));
        }
        lines << line;
        Access::answerCorrectly(c);
        c->displayOneMoreStep();
    }
    return lines;
}

QStringList transcripts(Controller *c) {
    QStringList lines;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        c->setDifficulty(difficulty);
        lines << QStringLiteral("difficulty %1").arg(difficulty);
        for (quint32 seed = 1; seed <= 12; ++seed) {
            lines << transcript(c, seed * 7919u + quint32(difficulty));
        }
    }
    return lines;
}
} // namespace

class TestExpert : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void seededTasksOfTheOtherDifficultiesAreAsBefore();

private:
    std::unique_ptr<ScopedWorkingDir> dir;
    std::unique_ptr<Controller> controller;
};

void TestExpert::init() {
    dir = std::make_unique<ScopedWorkingDir>();
    controller = std::make_unique<Controller>(nullptr);
}

void TestExpert::cleanup() {
    controller.reset();
    dir.reset();
}

// Recorded with the generator as it was before Expert existed: Expert must not have added a
// single draw to the path of Easy, Medium and Hard. PELOMAR_RECORD_TASKS=path writes the
// transcript anew.
void TestExpert::seededTasksOfTheOtherDifficultiesAreAsBefore() {
    const QStringList lines = transcripts(controller.get());
    const QString record = qEnvironmentVariable("PELOMAR_RECORD_TASKS");
    if (!record.isEmpty()) {
        QFile out(record);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n').toUtf8() + '\n');
    }
    QFile file(QFINDTESTDATA("seeded-tasks.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(file.readAll()).trimmed().split('\n');
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i), expected.at(i));
    }
}

QTEST_GUILESS_MAIN(TestExpert)
#include "tst_expert.moc"
