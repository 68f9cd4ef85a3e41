// SPDX-License-Identifier: GPL-3.0-or-later
// One start of a window, as the start-up benchmark launches it: prints the monotonic clock
// in nanoseconds when the window's first frame has been swapped, then quits.
//   bench_startup_child pelomar   the program's own start-up path and window
//   bench_startup_child bare      a bare Material ApplicationWindow (the floor)
//   bench_startup_child rectangle the same window with one plain rectangle: the least any
//                                 window that draws something costs beyond the floor
//   bench_startup_child controls  the same window with only the standard controls of ours:
//                                 what the style and the text cost before any content
#include "app/Session.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

#include <time.h>

namespace {
const char kBareWindow[] = "import QtQuick 2.9\nimport QtQuick.Controls 2.4\n"
                           "ApplicationWindow { visible: true; width: 500; height: 800 }";
const char kRectangleWindow[] =
    "import QtQuick 2.9\nimport QtQuick.Controls 2.4\n"
    "ApplicationWindow { visible: true; width: 500; height: 800\n"
    "    Rectangle { x: 30; y: 30; width: 60; height: 60; color: \"lawngreen\" } }";

// The buttons, selector, labels and one formula text as the main window has them, without
// the background grid, the steps, the answer buttons, the stars and the dialogs.
const char kControlsWindow[] = R"(import QtQuick 2.9
import QtQuick.Controls 2.4
ApplicationWindow {
    visible: true; width: 500; height: 800
    FontLoader { id: font; source: "qrc:/fonts/fonts/Caroni-Regular.ttf" }
    Text { x: 30; y: 30; text: "x"; font.family: font.name; font.pixelSize: 25; font.bold: true; color: "red" }
    Column {
        x: parent.width - width
        Button { text: "About"; font.family: font.name; font.pixelSize: 18; font.capitalization: Font.MixedCase }
        Button { text: "Reset"; font.family: font.name; font.pixelSize: 18; font.capitalization: Font.MixedCase }
    }
    Row {
        y: parent.height - 65; height: 65
        Button {
            text: "<b>new</b>"; width: 60; height: 60
            background: Rectangle { radius: height / 2; color: "lawngreen" }
        }
        Column { Label { text: "Steps tried:" } Label { text: "7" } }
        Column { Label { text: "Steps correct:" } Label { text: "5" } }
        ComboBox { height: 60; model: ["Easy", "Medium", "Hard"] }
    }
}
)";

void reportFirstFrame(QQuickWindow *window) {
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            static bool reported = false;
            if (reported) {
                return;
            }
            reported = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        },
        Qt::DirectConnection);
}
} // namespace

int main(int argc, char **argv) {
    const char *variant = argc > 1 ? argv[1] : "pelomar";
    const bool bare = std::strcmp(variant, "bare") == 0;
    const bool controls = std::strcmp(variant, "controls") == 0;
    const bool rectangle = std::strcmp(variant, "rectangle") == 0;
    // As in runPelomar.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication application(argc, argv);

    std::unique_ptr<Session> session;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    if (bare || controls || rectangle) {
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->loadData(bare ? kBareWindow : rectangle ? kRectangleWindow : kControlsWindow);
        window = engine->rootObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    } else {
        // No event is processed while the Session is made, so no frame can be missed here.
        session = std::make_unique<Session>();
        window = session->window();
    }
    if (!window) {
        return 1;
    }
    reportFirstFrame(window);
    return QApplication::exec();
}
