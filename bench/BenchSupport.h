// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small pieces shared by the benchmarks: a private working directory, figures over samples,
// the resident memory, and the wait for the frame that shows a change.

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>

#include <atomic>

class QQuickItem;
class QQuickWindow;

namespace Bench {

// The p-th percentile (0 to 100) by the nearest-rank rule; 0 for no samples.
double percentile(QVector<double> samples, double p);

// A straight line y = intercept + slope * x through samples by least squares, and the
// standard deviation of the samples around it.
struct LineFit {
    double slope = 0;
    double intercept = 0;
    double residualDeviation = 0;
};
LineFit fitLine(const QVector<QPointF> &samples);

// Resident set size of this process in KiB.
long residentKiB();

// Whether --quick is among the arguments.
bool quick(int argc, char **argv);

// Where the time of one measured frame went, in milliseconds since start().
struct FramePhases {
    double syncStart = -1; // the GUI thread blocked for the scene-graph synchronisation
    double syncEnd = -1;   // the render thread has the new scene
    double renderEnd = -1; // the scene is drawn, the buffers not yet swapped
    double swapped = -1;
};

// Times from a moment on the GUI thread to the end of the first frame whose scene-graph
// synchronisation began after that moment, so the frame certainly shows what was changed.
class FrameTimer : public QObject {
    Q_OBJECT
public:
    explicit FrameTimer(QQuickWindow *window);
    // Marks the start; changes made after this call are what the next measured frame shows.
    void start();
    // Runs the event loop until that frame was swapped; milliseconds since start(), or -1
    // when no such frame came within the timeout.
    double waitForFrame(int timeoutMs = 5000);
    // Runs the event loop until no frame has been swapped for quietMs (at most maxMs).
    void settle(int quietMs = 30, int maxMs = 2000);
    // The phases of the frame the last waitForFrame() measured.
    FramePhases lastPhases() const { return m_phases; }

signals:
    void swapped();

private:
    QQuickWindow *m_window;
    QElapsedTimer m_clock;
    std::atomic<int> m_state{0}; // 0 idle, 1 started, 2 synchronised after start, 3 swapped
    std::atomic<qint64> m_startNs{0};
    std::atomic<qint64> m_swappedNs{0};
    std::atomic<qint64> m_lastSwapNs{0};
    std::atomic<qint64> m_syncStartNs{0};
    std::atomic<qint64> m_syncEndNs{0};
    std::atomic<qint64> m_renderEndNs{0};
    FramePhases m_phases;
};

// Every item below the given one, not counting itself.
int countDescendants(const QQuickItem *item);

} // namespace Bench
