// SPDX-License-Identifier: GPL-3.0-or-later
// What recording adds to an answer: the Controller's record of one answer on a Hard step
// (its display form, and one row in its own transaction), into a history that is new or
// already holds 100,000 answers, with SQLite's synchronous NORMAL as the program has it and
// with FULL for comparison. The history is on the disk of the current folder, as a learner's.
// Beside it, the four statistics queries together over 100,000 answers, as the progress page
// reads them.
//   bench_history_record [--quick] [Google Benchmark options]
#include "ControllerTestAccess.h"

#include "app/Controller.h"
#include "app/HistoryDatabase.h"
#include "app/HistoryStatistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
using Access = ControllerTestAccess;

// A folder of its own under the current one, the working directory while it lives.
class BenchFolder {
public:
    BenchFolder()
        : m_dir(QDir::current().filePath("bench-history-XXXXXX")), m_previous(QDir::currentPath()) {
        QDir::setCurrent(m_dir.path());
    }
    ~BenchFolder() { QDir::setCurrent(m_previous); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Fills the history with `rows` answers spread over the last 100 days, in one transaction.
bool prefill(HistoryDatabase &history, int rows) {
    AnswerRecord first;
    first.answeredAt = QDateTime::currentDateTimeUtc();
    if (!history.record(first)) {
        return false;
    }
    QSqlQuery fill(history.database());
    return rows <= 1 ||
           fill.exec(
               QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                   " INSERT INTO answers (answered_at, difficulty, equation, solve_type, mistake,"
                   " first_answer, seconds, hint_opened)"
                   " SELECT strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-' || ((%1 - i) * 86) || ' "
                   "seconds'),"
                   " i % 4, '(a + b) · c = d - e', 1 + i % 6, (i % 3 = 0) * (1 + i % 20), i % 5 != "
                   "1,"
                   " 4.5, i % 7 = 0 FROM n")
                   .arg(rows - 1));
}

void recordAnswer(benchmark::State &state) {
    const int rows = int(state.range(0));
    const bool full = state.range(1) != 0;
    BenchFolder folder;
    if (!folder.isValid()) {
        state.SkipWithError("no folder for the history");
        return;
    }
    Controller c(nullptr);
    c.setDifficulty(2);
    c.startANewTask();
    HistoryDatabase &history = *c.historyDatabase();
    if (!prefill(history, rows)) {
        state.SkipWithError("the history could not be filled");
        return;
    }
    if (full) {
        QSqlQuery(history.database()).exec(QStringLiteral("PRAGMA synchronous = FULL"));
    }
    const int wrong = Access::wrongButton(&c);
    const int button = wrong >= 0 ? wrong : Access::correctButton(&c);
    for (auto _ : state) {
        Access::recordAnswer(&c, button);
    }
    if (!history.problem().isEmpty()) {
        state.SkipWithError(qPrintable(history.problem()));
    }
    state.SetLabel(full ? "synchronous FULL" : "synchronous NORMAL");
}

void statistics(benchmark::State &state) {
    BenchFolder folder;
    Controller c(nullptr);
    HistoryDatabase &history = *c.historyDatabase();
    if (!folder.isValid() || !prefill(history, int(state.range(0)))) {
        state.SkipWithError("the history could not be filled");
        return;
    }
    const QSqlDatabase db = history.database();
    // 0: all four; 1 to 4: mastery, frequent mistakes, daily shares, totals alone.
    const int query = int(state.range(1));
    for (auto _ : state) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (query == 0 || query == 1) {
            benchmark::DoNotOptimize(HistoryStatistics::mastery(db));
        }
        if (query == 0 || query == 2) {
            benchmark::DoNotOptimize(HistoryStatistics::frequentMistakes(db, now));
        }
        if (query == 0 || query == 3) {
            benchmark::DoNotOptimize(HistoryStatistics::dailyShares(db, now));
        }
        if (query == 0 || query == 4) {
            benchmark::DoNotOptimize(HistoryStatistics::totals(db));
        }
    }
}

BENCHMARK(statistics)
    ->ArgNames({"rows", "query"})
    ->ArgsProduct({{100000}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(recordAnswer)
    ->ArgNames({"rows", "full"})
    ->Args({0, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    // The median of nine runs of at least half a second each; --quick only checks that it runs.
    std::vector<char *> arguments{argv[0]};
    static char repetitions[] = "--benchmark_repetitions=9";
    static char quickRepetitions[] = "--benchmark_repetitions=2";
    static char quickTime[] = "--benchmark_min_time=0.02";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            quick = true;
        } else {
            arguments.push_back(argv[i]);
        }
    }
    arguments.insert(arguments.begin() + 1, quick ? quickRepetitions : repetitions);
    arguments.insert(arguments.begin() + 1, aggregates);
    if (quick) {
        arguments.insert(arguments.begin() + 1, quickTime);
    }
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
