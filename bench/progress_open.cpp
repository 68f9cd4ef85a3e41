// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the Progress page over a history of 100,000 answers: from the key press to the swap
// of the first frame that draws the page with its figures (the statistics read, the lists made,
// the chart, bars and mistakes laid out and drawn; the page's entrance transition then runs). The
// first opening also loads the page's content and the chart module; later openings read the history
// again and redraw. Beside it the time of refresh() alone, the reading of the history and the
// making of the lists.
//   bench_progress_open [--quick] [--answers N] [--opens N]
#include "BenchSupport.h"
#include "TestSupport.h"

#include "app/Session.h"
#include "progress/ProgressPage.h"
#include "record/AnswerRecord.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QVariant>

#include <cstdio>
#include <cstring>

namespace {
int argument(int argc, char **argv, const char *name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return fallback;
}

// A learner's year: `count` answers over the last 365 days, every difficulty and operation,
// three in four steps right at the first try, a wrong first answer followed by a second one.
// The first goes through record() so the file has its schema; the rest in one transaction.
bool writeHistory(HistoryDatabase &history, int count) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    AnswerRecord first;
    first.answeredAt = now.addDays(-365);
    first.equation = QStringLiteral("a + b = c · d");
    first.solveType = SolveStrategy::SolveType::ADD;
    first.mistake = MistakeType::UNDEFINED_MISTAKE;
    if (!history.record(first)) {
        return false;
    }
    QSqlDatabase db = history.database();
    if (!db.isOpen() || !db.transaction()) {
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO answers (answered_at, difficulty, equation, solve_type, mistake, "
        "first_answer, seconds, hint_opened) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    QRandomGenerator random(20261231);
    const qint64 span = 365LL * 24 * 3600 * 1000;
    bool wrongBefore = false;
    for (int i = 1; i < count; ++i) {
        const QDateTime at = now.addMSecs(-span + span * i / count);
        const bool firstAnswer = !wrongBefore;
        const bool right = !firstAnswer || random.bounded(4) != 0;
        const int type = 1 + int(random.bounded(4)) + (random.bounded(10) == 0 ? 2 : 0);
        insert.addBindValue(at.toString(Qt::ISODateWithMs));
        insert.addBindValue(int(random.bounded(4)));
        insert.addBindValue(QStringLiteral("a + b = c · d"));
        insert.addBindValue(type);
        insert.addBindValue(right ? 0 : 1 + int(random.bounded(20)));
        insert.addBindValue(firstAnswer ? 1 : 0);
        insert.addBindValue(1.0 + random.bounded(20.0));
        insert.addBindValue(random.bounded(10) == 0 ? 1 : 0);
        if (!insert.exec()) {
            return false;
        }
        wrongBefore = !right;
    }
    return db.commit();
}

bool opened(QQuickWindow *window) {
    QObject *page = window->findChild<QObject *>(QStringLiteral("progressPage"));
    return page && page->property("opened").toBool();
}

void report(const char *what, const QVector<double> &ms) {
    std::printf("  %-44s n=%3d  median %7.2f ms  p95 %7.2f ms  max %7.2f ms\n", what, ms.size(),
                Bench::percentile(ms, 50), Bench::percentile(ms, 95), Bench::percentile(ms, 100));
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication application(argc, argv);
    const bool quick = Bench::quick(argc, argv);
    const int answers = argument(argc, argv, "--answers", quick ? 2000 : 100000);
    const int opens = argument(argc, argv, "--opens", quick ? 3 : 25);

    ScopedWorkingDir dir;
    QElapsedTimer clock;
    clock.start();
    {
        ScoreFolder folder;
        HistoryDatabase history(folder);
        if (!writeHistory(history, answers)) {
            std::fprintf(stderr, "bench_progress_open: the history could not be written\n");
            return 1;
        }
    }
    const double writeMs = clock.elapsed();

    Session session;
    QQuickWindow *window = session.window();
    ProgressPage *progress = session.progress();
    if (!window || !progress || !QTest::qWaitForWindowExposed(window, 30000)) {
        std::fprintf(stderr, "bench_progress_open: no main window\n");
        return 1;
    }
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window, 10000)) {
        std::fprintf(stderr, "bench_progress_open: the window takes no keys\n");
        return 1;
    }
    Bench::FrameTimer frames(window);
    frames.settle();

    QVector<double> refreshMs;
    for (int i = 0; i < opens; ++i) {
        clock.restart();
        progress->refresh();
        refreshMs.append(clock.nsecsElapsed() / 1e6);
    }

    QVector<double> openMs;
    double coldMs = -1;
    for (int i = 0; i <= opens; ++i) {
        frames.settle();
        frames.start();
        QTest::keyClick(window, Qt::Key_P);
        const double ms = frames.waitForFrame();
        if (ms < 0 || !QTest::qWaitFor([window] { return opened(window); }, 5000)) {
            std::fprintf(stderr, "bench_progress_open: the page did not open\n");
            return 1;
        }
        if (i == 0) {
            coldMs = ms;
        } else {
            openMs.append(ms);
        }
        QTest::keyClick(window, Qt::Key_Escape);
        if (!QTest::qWaitFor([window] { return !opened(window); }, 5000)) {
            std::fprintf(stderr, "bench_progress_open: the page did not close\n");
            return 1;
        }
        QTest::qWait(300);
    }
    QQuickItem *chart = TestUi::findItem(window, QStringLiteral("progressChart"));
    if (!chart || progress->empty()) {
        std::fprintf(stderr, "bench_progress_open: the page showed no chart\n");
        return 1;
    }

    std::printf("bench/progress_open: %d answers (written in %.0f ms), %d cores\n", answers,
                writeMs, QThread::idealThreadCount());
    report("refresh() alone", refreshMs);
    std::printf("  %-44s        %7.2f ms\n", "first opening (content and chart loaded)", coldMs);
    report("opening, key to the frame that shows it", openMs);
    const double median = Bench::percentile(openMs, 50);
    std::printf("  median opening %.2f ms (target < 150 ms), first opening %.2f ms: %s\n", median,
                coldMs, median < 150 && coldMs < 150 ? "target met" : "target MISSED");
    return 0;
}
