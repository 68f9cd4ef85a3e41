// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a few moments of a task in the real window and saves each as a PNG: a Hard task
// with a wrong answer marked, the explanation of that mistake, the stars of a solved
// equation, and the Progress page over a month of a learner's answers. Run it under a display
// (scripts/make-screenshots.sh uses Xvfb).

#include "app/Session.h"
#include "model/RandomSource.h"
#include "play/Controller.h"
#include "record/AnswerRecord.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "ControllerTestAccess.h"
#include "TourSupport.h"

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// A task big enough to show fraction bars and products side by side.
bool hasOperators(const QSharedPointer<Equation> &equation, int operators) {
    return equation->toString().count(QRegularExpression("[-+/\\x{95}]")) >= operators;
}

// A month of a learner who gets better: Easy from the start, Medium from the second week,
// Hard in the last ten days; divisions and subtractions come hardest, and a divisor moved
// without inverting it is the mistake made most. The same history every time.
bool writeMonthOfAnswers() {
    using Type = SolveStrategy::SolveType;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    QRandomGenerator random(16);
    const QDateTime now = QDateTime::currentDateTime();
    const Type types[] = {Type::ADD, Type::SUB, Type::MUL, Type::DIV};
    const double hardness[] = {0.0, 0.15, 0.05, 0.25};
    const MistakeType mistakes[] = {MistakeType::ADD_INVERSE, MistakeType::SUB_INVERSE,
                                    MistakeType::MUL_INVERSE, MistakeType::DIV_INVERSE};
    bool ok = true;
    for (int daysAgo = 29; daysAgo >= 0; --daysAgo) {
        if (daysAgo % 4 == 2)
            continue;
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            if ((difficulty == 1 && daysAgo > 22) || (difficulty == 2 && daysAgo > 9))
                continue;
            const double skill = 0.55 + 0.4 * (29 - daysAgo) / 29.0 - 0.12 * difficulty;
            for (int i = 0; i < 6; ++i) {
                const int t = int(random.bounded(4));
                const bool right = random.generateDouble() < skill - hardness[t];
                AnswerRecord answer;
                answer.answeredAt =
                    now.addDays(-daysAgo).addSecs(-3600 + 40 * (6 * difficulty + i)).toUTC();
                answer.difficulty = difficulty;
                answer.equation = QStringLiteral("a + b = c · d");
                answer.solveType = types[t];
                answer.mistake = right ? MistakeType::UNDEFINED_MISTAKE : mistakes[t];
                answer.seconds = 2 + random.bounded(12.0);
                answer.hintOpened = !right && random.bounded(3) == 0;
                ok = history.record(answer) && ok;
            }
        }
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication application(argc, argv);
    const QString outDir = Tour::outputFolder(argc, argv);

    // Scores go to a folder of their own, not to the learner's.
    QTemporaryDir scores;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(scores.path());

    bool ok = writeMonthOfAnswers();
    {
        Session session;
        Controller *c = session.controller();
        QQuickWindow *window = session.window();
        if (!c || !window || !QTest::qWaitForWindowExposed(window))
            return 1;
        QObject *root = window;

        // The pool seeded the random source from the clock; the same tour every time.
        RandomSource::seed(7);
        c->setDifficulty(2);
        for (int attempt = 0; attempt < 200; ++attempt) {
            c->startANewTask();
            if (ControllerTestAccess::wrongButton(c) >= 0 &&
                hasOperators(ControllerTestAccess::steps(c).first(), 4))
                break;
        }
        // The buttons take their places once their formulas are measured, a frame or two
        // after the task is shown: a click before that lands where another button will be.
        QTest::qWait(500);
        QQuickItem *wrong = Tour::findItem(
            window, QStringLiteral("button%1").arg(ControllerTestAccess::wrongButton(c)));
        if (!wrong)
            return 1;
        std::printf("wrong answer: %d, correct: %d\n", ControllerTestAccess::wrongButton(c),
                    ControllerTestAccess::correctButton(c));
        Tour::click(window, wrong);
        ok = Tour::save(window, outDir + "/task.png", 400) && ok;
        // A second press within the double-click time would be a double click, not a click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        Tour::click(window, wrong);
        ok = Tour::save(window, outDir + "/explanation.png", 400) && ok;

        c->setDifficulty(0);
        if (QObject *dialog = root->findChild<QObject *>(QStringLiteral("equationInfoDialog")))
            QMetaObject::invokeMethod(dialog, "close");
        QTest::qWait(300);
        c->startANewTask();
        QQuickItem *correct = Tour::findItem(
            window, QStringLiteral("button%1").arg(ControllerTestAccess::correctButton(c)));
        if (!correct)
            return 1;
        Tour::click(window, correct);
        QTest::qWait(1800);
        ok = Tour::save(window, outDir + "/solved.png", 400) && ok;

        QTest::qWait(1500);
        QQuickItem *progress = Tour::findItem(window, QStringLiteral("progressButton"));
        if (!progress)
            return 1;
        Tour::click(window, progress);
        ok = Tour::save(window, outDir + "/progress.png", 800) && ok;
    }
    QDir::setCurrent(previous);
    return ok ? 0 : 1;
}
