// One start of a window, as the start-up benchmark launches it: prints the monotonic clock
// in nanoseconds when the window's first frame has been swapped, then quits.
//   bench_startup_child pelomar   the program's own start-up path and window
//   bench_startup_child bare      a bare Material ApplicationWindow (the floor)
#include "app/Session.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

#include <time.h>

namespace {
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
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    // As in runPelomar.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);

    std::unique_ptr<Session> session;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    if (bare) {
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->loadData("import QtQuick 2.9\nimport QtQuick.Controls 2.4\n"
                         "ApplicationWindow { visible: true; width: 500; height: 800 }");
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
    return QGuiApplication::exec();
}
