// SPDX-License-Identifier: GPL-3.0-or-later
// Practice aimed at the learner's weak spots. With the switch off a seeded run must offer
// exactly what it offered before the feature existed: the fixture holds such a run.

#include "app/Controller.h"
#include "model/RandomSource.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QFile>
#include <QtTest>

namespace {
using Access = ControllerTestAccess;

constexpr quint32 kSeed = 160316;
constexpr int kTranscriptTasks = 45;

// One line per step: difficulty, equation, unknown, the kind on each button, the correct one.
// The learner picks the first wrong button (if any), then the correct one.
QStringList seededTranscript(Controller *c) {
    RandomSource::seed(kSeed);
    QStringList lines;
    for (int task = 0; task < kTranscriptTasks; ++task) {
        c->setDifficulty(task % 3);
        c->startANewTask();
        while (!Access::solved(c)) {
            QStringList kinds;
            const QHash<int, int> &mistakes = Access::mistakes(c);
            for (int i = 0; i < mistakes.size(); ++i) {
                kinds << QString::number(mistakes.value(i));
            }
            lines << QStringLiteral("%1 %2 for %3: %4 correct %5")
                         .arg(c->difficulty())
                         .arg(Access::steps(c).last()->toString(), Access::unknown(c)->name(),
                              kinds.join(','))
                         .arg(Access::correctButton(c));
            const int wrong = Access::wrongButton(c);
            if (wrong >= 0) {
                c->buttonClicked(wrong);
            }
            c->buttonClicked(Access::correctButton(c));
            // The pause's timer never fires here: no events are processed while the
            // Controller lives.
            c->displayOneMoreStep();
        }
    }
    return lines;
}
} // namespace

class TestWeakSpots : public QObject {
    Q_OBJECT
private slots:
    void switchedOffDrawsAsBefore();
};

void TestWeakSpots::switchedOffDrawsAsBefore() {
    ScopedWorkingDir dir;
    Controller controller(nullptr);
    const QStringList lines = seededTranscript(&controller);
    if (qEnvironmentVariableIsSet("PELOMAR_WRITE_TRANSCRIPT")) {
        QFile out(qEnvironmentVariable("PELOMAR_WRITE_TRANSCRIPT"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n').toUtf8() + '\n');
    }
    QFile fixture(QFINDTESTDATA("weakspots-off.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(fixture.readAll()).trimmed().split('\n');
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i), expected.at(i));
    }
}

QTEST_MAIN(TestWeakSpots)
#include "tst_weakspots.moc"
