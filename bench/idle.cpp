// SPDX-License-Identifier: GPL-3.0-or-later
// What the real window costs while the learner only looks at it: the process's processor
// time (all threads) over 30 s of wall time after 5 s of rest, as a share of one core, and
// the frames rendered meanwhile, in the states a learner brings it to: an open task (once its
// hint bubble has spun in, whose cost is shown apart); a solved task (every step answered by
// its key, the stars fallen, the button "new" asked to pulse by the window's own timer); the
// Progress page opened by its corner button; a new task whose next line is to be written, the
// field with the focus. The open and the solved task are also measured from the learner's
// last action, their 30 s taking in the bubble's spin and the pulse. Meant for software rendering
// (QT_QUICK_BACKEND unset, llvmpipe under Xvfb), where every frame redraws the whole window.
//   bench_idle [--quick]      (--quick: 1 s of rest, 3 s measured; the figures are shown only)
#include "BenchSupport.h"
#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include "app/Session.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <mutex>

#include <sys/resource.h>

namespace {
constexpr double kGoalPercent = 2.0;

// Processor time of every thread of this process so far, in seconds.
double processSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop, and nothing else, for `ms` of wall time.
void runEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the frames the window swaps, on whichever thread renders them, and reads the name of
// the OpenGL renderer once from there.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QQuickWindow *window) {
        connect(
            window, &QQuickWindow::frameSwapped, this, [this] { ++m_frames; },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::beforeRendering, this,
            [this] {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!m_renderer.isEmpty())
                    return;
                QOpenGLContext *context = QOpenGLContext::currentContext();
                const GLubyte *name =
                    context ? context->functions()->glGetString(GL_RENDERER) : nullptr;
                m_renderer = name ? QByteArray(reinterpret_cast<const char *>(name)) : "unknown";
            },
            Qt::DirectConnection);
    }
    long frames() const { return m_frames; }
    QByteArray renderer() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_renderer;
    }

private:
    std::atomic<long> m_frames{0};
    mutable std::mutex m_mutex;
    QByteArray m_renderer;
};

struct Reading {
    double restSeconds = 0; // processor time during the rest
    long restFrames = 0;
    double percent = 0; // of one core over the measured span
    long frames = 0;
};

// Rest, then the share of one core and the frames over the measured span.
Reading measure(const FrameCounter &counter, int restMs, int measureMs) {
    Reading reading;
    long framesBefore = counter.frames();
    double cpuBefore = processSeconds();
    runEvents(restMs);
    reading.restSeconds = processSeconds() - cpuBefore;
    reading.restFrames = counter.frames() - framesBefore;
    framesBefore = counter.frames();
    cpuBefore = processSeconds();
    QElapsedTimer wall;
    wall.start();
    runEvents(measureMs);
    const double cpu = processSeconds() - cpuBefore;
    reading.percent = 100.0 * cpu / (wall.nsecsElapsed() / 1e9);
    reading.frames = counter.frames() - framesBefore;
    return reading;
}

void report(const char *state, const Reading &reading, int measureMs) {
    std::printf("  %-40s %6.2f %% of one core (goal < %.0f %%), %5ld frames in %d s: %s"
                "  (during the rest %.2f s, %ld frames)\n",
                state, reading.percent, kGoalPercent, reading.frames, measureMs / 1000,
                reading.percent < kGoalPercent ? "goal met" : "goal MISSED", reading.restSeconds,
                reading.restFrames);
    std::fflush(stdout);
}

// Says why the run stopped; the exit code.
int stopped(const char *why) {
    std::fprintf(stderr, "bench_idle: %s\n", why);
    return 1;
}

// Answers every step of the task by the key of its correct button, as the learner may, each
// time waiting for the next step to be shown.
bool solveByClicks(QQuickWindow *window, Controller *c) {
    for (int step = 0; step < 50 && !ControllerTestAccess::solved(c); ++step) {
        // Its letter, which stays within reach however the list is scrolled.
        const int correct = ControllerTestAccess::correctButton(c);
        if (correct < 0 || correct > 3) {
            stopped("no correct button to choose");
            return false;
        }
        QTest::keyClick(window, char('a' + correct));
        if (!ControllerTestAccess::waiting(c)) {
            stopped("the key was not taken as the answer");
            return false;
        }
        if (!QTest::qWaitFor([c] { return !ControllerTestAccess::waiting(c); }, 10000)) {
            stopped("the next step was not shown");
            return false;
        }
    }
    if (!ControllerTestAccess::solved(c)) {
        stopped("the task was not solved");
        return false;
    }
    return true;
}

// Seven seconds after a step is shown its hint bubble spins in: a move on screen, once per
// step, printed with its cost apart; a rest is counted from when it is in place.
bool waitForHintBubble(QQuickWindow *window, const Controller *c, const FrameCounter &counter,
                       Bench::FrameTimer &frames) {
    const long framesBefore = counter.frames();
    const double cpuBefore = processSeconds();
    QQuickItem *row = TestUi::stepRow(window, ControllerTestAccess::stepCount(c) - 1);
    QQuickItem *bubble =
        row ? row->findChild<QQuickItem *>(QStringLiteral("questionButton")) : nullptr;
    if (!bubble) {
        stopped("no hint bubble on the newest step");
        return false;
    }
    if (!QTest::qWaitFor([bubble] { return bubble->isVisible(); }, 15000)) {
        stopped("the hint bubble did not come");
        return false;
    }
    frames.settle(500, 5000);
    std::printf("  the hint bubble spinning in, once per step: %.2f s of processor time, %ld "
                "frames (from the step shown to the bubble in place)\n",
                processSeconds() - cpuBefore, counter.frames() - framesBefore);
    std::fflush(stdout);
    return true;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // The Progress page's chart needs the widgets' application object.
    QApplication application(argc, argv);
    const bool quick = Bench::quick(argc, argv);
    const int restMs = quick ? 1000 : 5000;
    const int measureMs = quick ? 3000 : 30000;

    ScopedWorkingDir dir;
    Session session;
    Controller *c = session.controller();
    // The pool seeded the source from the clock: the same tasks every run.
    RandomSource::seed(20270101);
    QQuickWindow *window = session.window();
    if (!c || !window || !QTest::qWaitForWindowExposed(window, 30000))
        return stopped("no main window");
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window, 10000))
        return stopped("the window takes no clicks");
    FrameCounter counter(window);
    Bench::FrameTimer frames(window);

    c->setDifficulty(1);
    c->startANewTask();
    frames.settle();
    std::printf("bench/idle: the window at rest, %d cores, renderer %s, QT_QUICK_BACKEND=%s\n",
                QThread::idealThreadCount(), counter.renderer().constData(),
                qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
                    ? "(unset)"
                    : qgetenv("QT_QUICK_BACKEND").constData());
    std::fflush(stdout);
    // Counted from the learner's last action, the rest takes in what the window does by itself
    // a while later (the hint bubble's spin seven seconds after a step, the pulse of "new"
    // seven seconds after the solving answer); counted from when that has ended, it does not.
    std::printf("  after %d s of rest from the learner's last action, over %d s:\n", restMs / 1000,
                measureMs / 1000);
    std::fflush(stdout);
    report("open task, from the step shown", measure(counter, restMs, measureMs), measureMs);
    if (!solveByClicks(window, c))
        return 1;
    report("solved task, from the solving answer", measure(counter, restMs, measureMs), measureMs);
    c->startANewTask();
    frames.settle();
    if (!waitForHintBubble(window, c, counter, frames))
        return 1;
    std::printf("  after %d s of rest from when the window's own moves ended, over %d s:\n",
                restMs / 1000, measureMs / 1000);
    std::fflush(stdout);
    report("open task (its hint bubble shown)", measure(counter, restMs, measureMs), measureMs);

    // The solving answer starts the stars; seven seconds after the last step is shown the
    // window's timer asks the button "new" to pulse.
    if (!solveByClicks(window, c))
        return 1;
    QQuickItem *bar = TestUi::findItem(window, QStringLiteral("bottomRect"));
    if (!bar)
        return stopped("no bottom bar");
    if (!QTest::qWaitFor([bar] { return bar->property("pulsing").toBool(); }, 15000))
        return stopped("the button \"new\" did not start to pulse");
    report("solved task (stars fallen, \"new\" asked)", measure(counter, restMs, measureMs),
           measureMs);

    // Over the solved task, as the learner may open it then.
    QQuickItem *progressButton = TestUi::findItem(window, QStringLiteral("progressButton"));
    QObject *page = window->findChild<QObject *>(QStringLiteral("progressPage"));
    if (!progressButton || !page)
        return stopped("no Progress button or page");
    TestUi::clickItem(progressButton);
    if (!QTest::qWaitFor([page] { return page->property("opened").toBool(); }, 10000))
        return stopped("the Progress page did not open");
    report("Progress page open", measure(counter, restMs, measureMs), measureMs);

    // Writing the next line of a new task, the field with the keyboard focus.
    QTest::keyClick(window, Qt::Key_Escape);
    if (!QTest::qWaitFor([page] { return !page->property("visible").toBool(); }, 10000))
        return stopped("the Progress page did not close");
    QQuickItem *newButton = TestUi::findItem(window, QStringLiteral("newButton"));
    QQuickItem *answerWay = TestUi::findItem(window, QStringLiteral("answerWaySwitch"));
    if (!newButton || !answerWay)
        return stopped("no button \"new\" or switch to writing");
    TestUi::clickItem(newButton);
    TestUi::clickItem(answerWay);
    QQuickItem *field = TestUi::findItem(window, QStringLiteral("writeField"));
    if (!c->writing() || !field ||
        !QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 5000))
        return stopped("no field to write the next line in");
    if (!waitForHintBubble(window, c, counter, frames))
        return 1;
    report("writing the next line", measure(counter, restMs, measureMs), measureMs);
    return 0;
}
