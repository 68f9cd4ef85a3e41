// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a few moments of a task in the real window and saves each as a PNG: a Hard task
// with a wrong answer marked, the explanation of that mistake, and the stars of a solved
// equation. Run it under a display (scripts/make-screenshots.sh uses Xvfb).

#include "app/Controller.h"
#include "app/Session.h"
#include "model/RandomSource.h"

#include "ControllerTestAccess.h"
#include "TourSupport.h"

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// A task big enough to show fraction bars and products side by side.
bool hasOperators(const QSharedPointer<Equation> &equation, int operators) {
    return equation->toString().count(QRegularExpression("[-+/\\x{95}]")) >= operators;
}

QQuickItem *findItem(QObject *root, const QString &name) {
    return root->findChild<QQuickItem *>(name, Qt::FindChildrenRecursively);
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

    bool ok = true;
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
        QQuickItem *wrong =
            findItem(root, QStringLiteral("button%1").arg(ControllerTestAccess::wrongButton(c)));
        if (!wrong)
            return 1;
        std::printf("wrong answer: %d, correct: %d\n", ControllerTestAccess::wrongButton(c),
                    ControllerTestAccess::correctButton(c));
        Tour::click(window, wrong);
        ok = Tour::save(window, outDir + "/task.png", 400) && ok;
        Tour::click(window, wrong);
        ok = Tour::save(window, outDir + "/explanation.png", 400) && ok;

        c->setDifficulty(0);
        if (QObject *dialog = root->findChild<QObject *>(QStringLiteral("equationInfoDialog")))
            QMetaObject::invokeMethod(dialog, "close");
        QTest::qWait(300);
        c->startANewTask();
        QQuickItem *correct =
            findItem(root, QStringLiteral("button%1").arg(ControllerTestAccess::correctButton(c)));
        if (!correct)
            return 1;
        Tour::click(window, correct);
        QTest::qWait(1800);
        ok = Tour::save(window, outDir + "/solved.png", 400) && ok;
    }
    QDir::setCurrent(previous);
    return ok ? 0 : 1;
}
