// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <unistd.h>

namespace Bench {

// Turns benchmark samples into summary figures and times single frames of a window across threads.
// The timer works from one clock and an atomic state that moves from 0 through 1 and 2 to 3:
// start() arms it, handlers called directly by the window's signals stamp the phases, and
// waitForFrame() runs an event loop until the swap, then returns the state to 0. The change to be
// measured belongs between start() and waitForFrame().
double percentile(QVector<double> samples, double p) {
    if (samples.isEmpty()) {
        return 0;
    }
    std::sort(samples.begin(), samples.end());
    // Ranks count from 1: p 50 of 5 samples gives ceil(2.5) = 3, so index 2. The lower bound makes
    // p 0 the smallest sample.
    const int rank = std::max(1, static_cast<int>(std::ceil(p / 100.0 * samples.size())));
    return samples.at(std::min(rank, static_cast<int>(samples.size())) - 1);
}

LineFit fitLine(const QVector<QPointF> &samples) {
    LineFit fit;
    const int n = samples.size();
    if (n < 2) {
        return fit;
    }
    double meanX = 0;
    double meanY = 0;
    for (const QPointF &p : samples) {
        meanX += p.x() / n;
        meanY += p.y() / n;
    }
    double sxy = 0;
    double sxx = 0;
    for (const QPointF &p : samples) {
        sxy += (p.x() - meanX) * (p.y() - meanY);
        sxx += (p.x() - meanX) * (p.x() - meanX);
    }
    // When all x are equal there is no slope to find; 0 leaves a flat line at the mean y.
    fit.slope = sxx > 0 ? sxy / sxx : 0;
    fit.intercept = meanY - fit.slope * meanX;
    double squares = 0;
    for (const QPointF &p : samples) {
        const double off = p.y() - (fit.intercept + fit.slope * p.x());
        squares += off * off;
    }
    fit.residualDeviation = std::sqrt(squares / n);
    return fit;
}

long residentKiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages: 1000 pages of 4096 bytes give 4000 KiB.
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

bool quick(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            return true;
        }
    }
    return false;
}

FrameTimer::FrameTimer(QQuickWindow *window) : m_window(window) {
    m_clock.start();
    // Both run on the render thread (or the GUI thread with the basic loop): record there,
    // wake the GUI thread through a queued signal.
    connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            int started = 1;
            // Succeeds only from state 1, so a synchronisation already under way at start() is not
            // taken, and later frames cannot overwrite the stamp.
            if (m_state.compare_exchange_strong(started, 2)) {
                m_syncStartNs = m_clock.nsecsElapsed();
            }
        },
        Qt::DirectConnection);
    // The phases in between, recorded only within the measured frame.
    const auto recordInFrame = [this](void (QQuickWindow::*signal)(), std::atomic<qint64> &at) {
        connect(
            m_window, signal, this,
            [this, &at] {
                if (m_state == 2) {
                    at = m_clock.nsecsElapsed();
                }
            },
            Qt::DirectConnection);
    };
    recordInFrame(&QQuickWindow::afterSynchronizing, m_syncEndNs);
    recordInFrame(&QQuickWindow::afterRendering, m_renderEndNs);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            const qint64 now = m_clock.nsecsElapsed();
            // Kept for every swap, measured or not, because settle() judges quiet by it.
            m_lastSwapNs = now;
            int synchronised = 2;
            if (m_state.compare_exchange_strong(synchronised, 3)) {
                m_swappedNs = now;
            }
            emit swapped();
        },
        Qt::DirectConnection);
}

void FrameTimer::start() {
    m_syncStartNs = m_syncEndNs = m_renderEndNs = 0;
    m_startNs = m_clock.nsecsElapsed();
    // Armed last, so the render thread cannot stamp a frame before the old stamps are cleared and
    // the start time is set.
    m_state = 1;
}

double FrameTimer::waitForFrame(int timeoutMs) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Queued, so that the quit arrives while the loop runs; a quit() before exec() would be lost.
    connect(this, &FrameTimer::swapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    timeout.start(timeoutMs);
    // The change may not have asked for a frame if it drew nothing new; ask once more.
    m_window->update();
    // The swap of an earlier frame also ends exec(), hence the check of the state and another
    // round.
    while (m_state != 3 && timeout.isActive()) {
        loop.exec();
    }
    const bool done = m_state == 3;
    m_state = 0;
    // After a timeout every phase becomes -1, even one already stamped.
    const auto sinceStart = [this, done](qint64 ns) { return done ? (ns - m_startNs) / 1e6 : -1; };
    m_phases = {sinceStart(m_syncStartNs), sinceStart(m_syncEndNs), sinceStart(m_renderEndNs),
                sinceStart(m_swappedNs)};
    return sinceStart(m_swappedNs);
}

void FrameTimer::settle(int quietMs, int maxMs) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < maxMs) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QEventLoop loop;
        // Waits in slices: 30 ms of quiet is checked about every 11 ms.
        QTimer::singleShot(quietMs / 3 + 1, &loop, &QEventLoop::quit);
        loop.exec();
        if ((m_clock.nsecsElapsed() - m_lastSwapNs) / 1000000 >= quietMs) {
            return;
        }
    }
}

int countDescendants(const QQuickItem *item) {
    if (!item) {
        return 0;
    }
    int count = 0;
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children) {
        count += 1 + countDescendants(child);
    }
    return count;
}

} // namespace Bench

#include "moc_BenchSupport.cpp"
