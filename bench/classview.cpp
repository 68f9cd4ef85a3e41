// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview over a large class: from opening the folder to the last pupil's row in
// the table (the files are in the system's cache, just written), with the window drawing
// and answering input all the while. Two classes:
//   40 pupils with 20,000 answers each   goal: all rows in < 1 s
//   1,000 pupils with 2,000 answers each  goal: all rows in < 10 s
// Printed beside the time: the frames drawn during the reading (interval median, 99th
// percentile and longest) and how late a 5 ms timer on the window's thread fired at worst,
// which is the longest that a key press or a click waited.
//   bench_classview [--quick]
#include "BenchSupport.h"
#include "HistoryFixture.h"

#include "app/Session.h"
#include "classview/ClassView.h"
#include "record/HistoryDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
struct Size {
    int pupils;
    int answers;
    double goalMs;
};

bool makeClass(const QString &folder, const Size &size) {
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < size.pupils; ++i) {
        const QString pupil = folder + QStringLiteral("/pupil %1").arg(i, 4, 10, QLatin1Char('0'));
        if (!QDir().mkpath(pupil) ||
            !HistoryFixture::write(pupil + "/" + HistoryDatabase::kFileName,
                                   HistoryFixture::practice(size.answers, now, 90, quint32(i)))) {
            return false;
        }
    }
    return true;
}

bool measure(const Size &size) {
    QTemporaryDir dir;
    QElapsedTimer making;
    making.start();
    if (!dir.isValid() || !makeClass(dir.path(), size)) {
        std::printf("could not make the class\n");
        return false;
    }
    std::printf("%d pupils with %d answers each (made in %.1f s)\n", size.pupils, size.answers,
                making.elapsed() / 1000.0);

    Session session(Session::ClassOverview{QString()});
    QQuickWindow *window = session.window();
    ClassView *view = session.classView();
    if (!window || !view) {
        return false;
    }
    window->resize(1366, 768);
    window->show();
    Bench::FrameTimer settle(window);
    settle.settle(100, 3000);

    QElapsedTimer clock;
    QVector<double> frames;
    double lastFrame = -1;
    bool reading = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!reading) {
            return;
        }
        const double at = clock.nsecsElapsed() / 1e6;
        if (lastFrame >= 0) {
            frames.append(at - lastFrame);
        }
        lastFrame = at;
    });
    // The window is kept drawing (the progress bar changes with each row anyway), and a timer
    // stands for the teacher's input.
    double worstLateness = 0;
    double expected = 0;
    QTimer input;
    input.setTimerType(Qt::PreciseTimer);
    input.setInterval(5);
    QObject::connect(&input, &QTimer::timeout, [&] {
        const double at = clock.nsecsElapsed() / 1e6;
        worstLateness = qMax(worstLateness, at - expected);
        expected = at + 5;
        window->update();
    });

    QSignalSpy finished(view, &ClassView::finished);
    reading = true;
    clock.start();
    expected = 5;
    input.start();
    view->open(dir.path());
    if (!finished.wait(120000)) {
        std::printf("the reading did not finish\n");
        return false;
    }
    const double readMs = clock.nsecsElapsed() / 1e6;
    // The frame that shows the last rows.
    Bench::FrameTimer shown(window);
    shown.start();
    const double frameMs = shown.waitForFrame();
    const double totalMs = readMs + qMax(0.0, frameMs);
    input.stop();
    reading = false;

    std::printf("  all %d rows shown in %.0f ms (read %.0f ms), goal < %.0f ms: %s\n", view->read(),
                totalMs, readMs, size.goalMs, totalMs < size.goalMs ? "met" : "MISSED");
    std::printf(
        "  frames while reading: %d, interval median %.1f ms, p99 %.1f ms, longest %.1f ms\n",
        int(frames.size()), Bench::percentile(frames, 50), Bench::percentile(frames, 99),
        frames.isEmpty() ? 0.0 : Bench::percentile(frames, 100));
    std::printf("  input: a 5 ms timer fired at worst %.1f ms late\n", worstLateness);
    return view->read() == size.pupils;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication application(argc, argv);
    const bool quick = Bench::quick(argc, argv);
    const QVector<Size> sizes = quick ? QVector<Size>{{10, 2000, 1000}, {100, 200, 10000}}
                                      : QVector<Size>{{40, 20000, 1000}, {1000, 2000, 10000}};
    bool ok = true;
    for (const Size &size : sizes) {
        ok = measure(size) && ok;
    }
    return ok ? 0 : 1;
}
