// SPDX-License-Identifier: GPL-3.0-or-later

// Saves the places where translated captions and texts must fit, in the language of the
// system locale: the window with a wrong answer marked, the open difficulty list, the
// hint, the explanation of one mistake, the About and the reset dialogs. Run it under a
// display, once per language and text size, for example
//   LANGUAGE=fr LANG=fr_FR.UTF-8 QT_FONT_DPI=120 xvfb-run -a build/tools/pelomar_language_tour
//   out/fr-125

#include "app/Session.h"
#include "explain/EquationInfo.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include "ControllerTestAccess.h"
#include "TourSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

QObject *find(QObject *root, const char *name) {
    return root->findChild<QObject *>(QLatin1String(name), Qt::FindChildrenRecursively);
}

// Opens the explanation dialog the way the window's handlers do.
void explain(QObject *dialog, const QString &title, const QString &content) {
    dialog->setProperty("title", title);
    dialog->setProperty("content", content);
    QMetaObject::invokeMethod(dialog, "open");
}

void close(QObject *popup) {
    QMetaObject::invokeMethod(popup, "close");
    QTest::qWait(300);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);
    const QString outDir = Tour::outputFolder(argc, argv);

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

        RandomSource::seed(7);
        c->setDifficulty(1);
        for (int attempt = 0; attempt < 200 && ControllerTestAccess::wrongButton(c) < 0; ++attempt)
            c->startANewTask();
        QQuickItem *wrong = Tour::findItem(
            window, QStringLiteral("button%1").arg(ControllerTestAccess::wrongButton(c)));
        if (!wrong)
            return 1;
        Tour::click(window, wrong);
        ok = Tour::save(window, outDir + "/window.png", 500) && ok;

        QObject *combo = find(window, "difficultyCombo");
        if (QObject *popup =
                combo ? QQmlProperty::read(combo, "popup").value<QObject *>() : nullptr) {
            QMetaObject::invokeMethod(popup, "open");
            ok = Tour::save(window, outDir + "/difficulty.png", 500) && ok;
            close(popup);
        }

        QObject *info = find(window, "equationInfoDialog");
        if (!info)
            return 1;
        explain(info, QCoreApplication::translate("main", "What shall I do?"),
                c->solveStrategyInfoContent());
        ok = Tour::save(window, outDir + "/hint.png", 500) && ok;
        close(info);
        explain(
            info, QCoreApplication::translate("main", "Explanation of the mistake"),
            EquationInfo::mistakeText(MistakeType::SUB_CROSSCHANGE_OPERATOR, QStringLiteral("x")));
        ok = Tour::save(window, outDir + "/explanation.png", 500) && ok;
        close(info);

        for (const char *name : {"aboutDialog", "resetDialog"}) {
            QObject *dialog = find(window, name);
            if (!dialog)
                return 1;
            QMetaObject::invokeMethod(dialog, "open");
            ok = Tour::save(window, outDir + "/" + QLatin1String(name) + ".png", 500) && ok;
            close(dialog);
        }
    }
    QDir::setCurrent(previous);
    return ok ? 0 : 1;
}
