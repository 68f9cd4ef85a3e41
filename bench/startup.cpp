// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: from the start of a process to the swap of its window's first frame, for
// the program's window (QML compiled ahead of time), the same window with the QML loaded from
// source, and a bare Material ApplicationWindow as the floor.
//   bench_startup [--quick] [--runs N]
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>

#include <time.h>

namespace {
struct Variant {
    const char *name;
    QString program;
    QStringList arguments;
    bool diskCache;
    QVector<double> ms;
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from just before the process is started to its first frame; -1 on failure.
double startOnce(const Variant &variant, const QString &folder) {
    QProcess child;
    child.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!variant.diskCache) {
        environment.insert(QStringLiteral("QML_DISABLE_DISK_CACHE"), QStringLiteral("1"));
    }
    child.setProcessEnvironment(environment);
    const long long started = monotonicNs();
    child.start(variant.program, variant.arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        child.kill();
        child.waitForFinished();
        return -1;
    }
    const long long firstFrame = child.readAllStandardOutput().trimmed().toLongLong();
    return firstFrame > started ? (firstFrame - started) / 1e6 : -1;
}

int runsWanted(int argc, char **argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            return std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return Bench::quick(argc, argv) ? 2 : 15;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const int runs = runsWanted(argc, argv);
    QTemporaryDir folder;
    {
        // Counters as a learner has them, so the start reads a file like every later start.
        QFile score(folder.filePath(QStringLiteral("score.json")));
        score.open(QIODevice::WriteOnly);
        score.write(R"({"triedSteps0":"10","successfulSteps0":"7","triedSteps1":"20",)"
                    R"("successfulSteps1":"15","triedSteps2":"30","successfulSteps2":"20"})");
    }

    QVector<Variant> variants{
        {"bare Material window (floor)",
         QStringLiteral(PELOMAR_STARTUP_CHILD),
         {QStringLiteral("bare")},
         true,
         {}},
        {"bare window with one rectangle",
         QStringLiteral(PELOMAR_STARTUP_CHILD),
         {QStringLiteral("rectangle")},
         true,
         {}},
        {"the window's standard controls alone",
         QStringLiteral(PELOMAR_STARTUP_CHILD),
         {QStringLiteral("controls")},
         true,
         {}},
        {"pelomar, QML compiled ahead",
         QStringLiteral(PELOMAR_STARTUP_CHILD),
         {QStringLiteral("pelomar")},
         true,
         {}},
        {"pelomar, QML from source",
         QStringLiteral(PELOMAR_STARTUP_CHILD_SOURCE),
         {QStringLiteral("pelomar")},
         true,
         {}},
        {"pelomar, from source, no disk cache",
         QStringLiteral(PELOMAR_STARTUP_CHILD_SOURCE),
         {QStringLiteral("pelomar")},
         false,
         {}},
    };
    // One start of each first, unmeasured, so every variant finds the files in the page cache.
    for (Variant &variant : variants) {
        if (startOnce(variant, folder.path()) < 0) {
            std::fprintf(stderr, "bench_startup: %s did not start\n", variant.name);
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (Variant &variant : variants) {
            const double ms = startOnce(variant, folder.path());
            if (ms < 0) {
                std::fprintf(stderr, "bench_startup: %s failed\n", variant.name);
                return 1;
            }
            variant.ms.append(ms);
        }
    }

    std::printf("bench/startup: process start to first frame, %d runs each, %d cores\n", runs,
                QThread::idealThreadCount());
    for (const Variant &variant : variants) {
        std::printf("  %-38s median %7.1f ms  min %7.1f ms  max %7.1f ms\n", variant.name,
                    Bench::percentile(variant.ms, 50), Bench::percentile(variant.ms, 0),
                    Bench::percentile(variant.ms, 100));
    }
    const double floor = Bench::percentile(variants[0].ms, 50);
    const double rectangle = Bench::percentile(variants[1].ms, 50);
    const double controls = Bench::percentile(variants[2].ms, 50);
    const double ours = Bench::percentile(variants[3].ms, 50);
    std::printf("  one rectangle / floor = %.2f\n", rectangle / floor);
    std::printf("  standard controls alone / floor = %.2f\n", controls / floor);
    std::printf("  pelomar / floor = %.2f (goal <= 1.15): %s\n", ours / floor,
                ours <= 1.15 * floor ? "goal met" : "goal MISSED");
    return 0;
}
