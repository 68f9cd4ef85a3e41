// SPDX-License-Identifier: GPL-3.0-or-later
// What recording adds to an answer: the Controller's record of one answer on a Hard step
// (its display form, and one row in its own transaction), into a history that is almost new
// or already holds 100,000 answers: with the journal as the program has it on a local disk
// (TRUNCATE, synchronous FULL), as on a network file system (DELETE, FULL), and in WAL mode
// with synchronous NORMAL, as earlier versions wrote it, for comparison. The history is on the disk
// of the current folder, as a learner's. Beside it, the four statistics queries together over
// 100,000 answers, as the progress page reads them.
//   bench_history_record [--quick] [Google Benchmark options]
#include "ControllerTestAccess.h"

#include "play/Controller.h"
#include "progress/HistoryStatistics.h"
#include "record/HistoryDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {
using Access = ControllerTestAccess;

// Fills the history with `rows` answers spread over the last 100 days, in one transaction.
bool prefill(HistoryDatabase &history, int rows) {
    AnswerRecord first;
    first.answeredAt = QDateTime::currentDateTimeUtc();
    if (!history.record(first)) {
        return false;
    }
    // Answer i is 86 s after answer i - 1; every fifth is not a step's first answer.
    const QString statement = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
        " INSERT INTO answers (answered_at, difficulty, equation, solve_type, mistake,"
        " first_answer, seconds, hint_opened)"
        " SELECT strftime('%Y-%m-%dT%H:%M:%fZ', 'now', (-86 * (%1 - i)) || ' seconds'),"
        " i % 4, '(a + b) · c = d - e', 1 + i % 6, (i % 3 = 0) * (1 + i % 20),"
        " i % 5 != 1, 4.5, i % 7 = 0 FROM n");
    QSqlQuery fill(history.database());
    return rows <= 1 || fill.exec(statement.arg(rows - 1));
}

// A learner with a Controller whose history is in a folder of its own under the current one,
// filled once with `rows` answers and kept for every run of the benchmarks that ask for it.
struct Learner {
    QTemporaryDir dir{QDir::current().filePath("bench-history-XXXXXX")};
    std::unique_ptr<Controller> controller;
    bool ready = false;
};
std::map<int, std::unique_ptr<Learner>> learners;

Learner &learnerWith(int rows) {
    std::unique_ptr<Learner> &learner = learners[rows];
    if (!learner) {
        learner = std::make_unique<Learner>();
        const QString previous = QDir::currentPath();
        // The Controller holds its folder open from here on.
        if (learner->dir.isValid() && QDir::setCurrent(learner->dir.path())) {
            learner->controller = std::make_unique<Controller>(nullptr);
            QDir::setCurrent(previous);
            learner->controller->setDifficulty(2);
            learner->controller->startANewTask();
            learner->ready = prefill(*learner->controller->historyDatabase(), rows);
        }
    }
    return *learner;
}

void recordAnswer(benchmark::State &state) {
    // 0: TRUNCATE, 1: DELETE, 2: WAL with NORMAL.
    const int journal = int(state.range(1));
    Learner &learner = learnerWith(int(state.range(0)));
    if (!learner.ready) {
        state.SkipWithError("the history could not be filled");
        return;
    }
    Controller &c = *learner.controller;
    HistoryDatabase &history = *c.historyDatabase();
    const char *const modes[] = {"TRUNCATE", "DELETE", "WAL"};
    QSqlQuery pragma(history.database());
    pragma.exec(QStringLiteral("PRAGMA journal_mode = %1").arg(QLatin1String(modes[journal])));
    pragma.exec(journal == 2 ? QStringLiteral("PRAGMA synchronous = NORMAL")
                             : QStringLiteral("PRAGMA synchronous = FULL"));
    const int wrong = Access::wrongButton(&c);
    const int button = wrong >= 0 ? wrong : Access::correctButton(&c);
    for (auto _ : state) {
        Access::recordAnswer(&c, button);
    }
    if (!history.problem().isEmpty()) {
        state.SkipWithError(qPrintable(history.problem()));
    }
    state.SetLabel(journal == 0   ? "TRUNCATE, synchronous FULL (local disk)"
                   : journal == 1 ? "DELETE, synchronous FULL (network file system)"
                                  : "WAL, synchronous NORMAL (earlier versions)");
}

void statistics(benchmark::State &state) {
    Learner &learner = learnerWith(int(state.range(0)));
    if (!learner.ready) {
        state.SkipWithError("the history could not be filled");
        return;
    }
    const QSqlDatabase db = learner.controller->historyDatabase()->database();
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
    ->ArgNames({"rows", "journal"})
    ->Args({0, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 2})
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
    learners.clear();
    return 0;
}
