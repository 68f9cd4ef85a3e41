// SPDX-License-Identifier: GPL-3.0-or-later
// The class view's refresh over the class server: the two queries that give the whole
// class table, as the teacher's role (row-level security and all), on a PostgreSQL server of
// the benchmark's own.
//   100 pupils with 10,000 answers each   goal: a refresh in < 500 ms
// Printed: the median, 90th percentile and longest of 20 refreshes, and the first table of
// a class view opened on the server (connecting included).
//   bench_classserver [--quick]
#include "BenchSupport.h"
#include "PgTestServer.h"

#include "classserver/ServerConfig.h"
#include "classserver/ServerConnection.h"
#include "classview/ClassTableModel.h"
#include "classview/ClassView.h"
#include "classview/ServerClassStatistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdio>

namespace {
const QString kPassword = QStringLiteral("bench password");
const QString kClass = QStringLiteral("7b");
const QString kTeacher = QStringLiteral("teacher7b");

struct Size {
    int pupils;
    int answers;
    int refreshes;
    double goalMs;
};

// The class list and every answer, made by the server itself: an eighth of the steps wrong at
// the first try, every operation, one answer every five minutes up to now; then vacuumed and
// analysed, as autovacuum leaves the tables after such a load, and written out, so that the
// refreshes do not share the machine with the load's own writing.
bool makeClass(const PgTestServer &server, const Size &size, QString *error) {
    QStringList pupils;
    for (int i = 0; i < size.pupils; ++i) {
        pupils << QStringLiteral("pupil %1").arg(i, 3, 10, QLatin1Char('0'));
    }
    return server.createClass(kClass, kTeacher, pupils, error) &&
           server.setPassword(kTeacher, kPassword, error) &&
           server.psql(QStringLiteral(
                           "INSERT INTO pelomar_answers (uuid, class_name, pupil, local_id,"
                           " answered_at, difficulty, equation, solve_type, mistake, first_answer,"
                           " seconds, hint_opened, way, line, hint_level)"
                           " SELECT gen_random_uuid(), p.class_name, p.pupil, i,"
                           "  now() - (%1 - i) * interval '5 minutes', i %% 4, '3x + 4 = 7',"
                           "  1 + (i / 2 + h) %% 6,"
                           "  CASE WHEN (i + h) %% 8 = 0 THEN 1 + (i + h) %% 9 ELSE 0 END,"
                           "  (i + h) %% 8 <> 1, 4.5, (i + h) %% 10 = 0, (i + h) %% 3 %% 2,"
                           "  '3x = 3', CASE WHEN (i + h) %% 10 = 0 THEN 1 + i %% 3 ELSE 0 END"
                           " FROM (SELECT class_name, pupil, row_number() OVER () AS h"
                           "       FROM pelomar_pupils WHERE class_name = '%2') p,"
                           "  generate_series(1, %1) AS i;\n"
                           "VACUUM ANALYZE;\nCHECKPOINT;\n")
                           .arg(size.answers)
                           .arg(kClass)
                           .replace(QStringLiteral("%%"), QStringLiteral("%")),
                       nullptr, error);
}

bool measure(const Size &size) {
    QTemporaryDir dir;
    PgTestServer server(dir.path());
    QString error;
    QElapsedTimer making;
    making.start();
    if (!dir.isValid() || !server.start(&error) || !makeClass(server, size, &error)) {
        std::printf("could not make the class: %s\n", qPrintable(error));
        return false;
    }
    std::printf("%d pupils with %d answers each on the server (made in %.1f s)\n", size.pupils,
                size.answers, making.elapsed() / 1000.0);
    QDir().mkpath(dir.filePath(QStringLiteral("teacher")));
    const QString file =
        server.writeConfig(dir.filePath(QStringLiteral("teacher")), kTeacher, kPassword, false);
    ServerConfig config;
    if (!ServerConfig::read(file, &config, &error)) {
        std::printf("%s\n", qPrintable(error));
        return false;
    }

    QVector<double> refreshes;
    int rows = 0;
    {
        QSqlDatabase db;
        if (!openClassServer(config, QStringLiteral("bench"), &db, &error)) {
            std::printf("%s\n", qPrintable(error));
            return false;
        }
        for (int i = 0; i < size.refreshes; ++i) {
            QVector<PupilSummary> pupils;
            QElapsedTimer clock;
            clock.start();
            if (!ServerClassStatistics::read(db, kClass, QDateTime::currentDateTime(), &pupils,
                                             &error)) {
                std::printf("the refresh failed: %s\n", qPrintable(error));
                return false;
            }
            refreshes.append(clock.nsecsElapsed() / 1e6);
            rows = pupils.size();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));

    ClassView view;
    QSignalSpy read(&view, &ClassView::serverRead);
    QElapsedTimer opening;
    opening.start();
    view.openServer(file);
    const bool shown = read.wait(30000) && view.problem().isEmpty();
    const double openMs = opening.nsecsElapsed() / 1e6;

    const double median = Bench::percentile(refreshes, 50);
    std::printf("  refresh of %d rows: median %.0f ms, p90 %.0f ms, shortest %.0f ms, longest"
                " %.0f ms over %d; goal < %.0f ms: %s\n",
                rows, median, Bench::percentile(refreshes, 90), Bench::percentile(refreshes, 0),
                Bench::percentile(refreshes, 100), int(refreshes.size()), size.goalMs,
                median < size.goalMs ? "met" : "MISSED");
    std::printf("  a class view opened on the server shows its first table after %.0f ms\n",
                openMs);
    server.stop(&error);
    return shown && rows == size.pupils && view.tableModel()->rowCount() == size.pupils;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const Size size = Bench::quick(argc, argv) ? Size{10, 1000, 3, 500} : Size{100, 10000, 20, 500};
    return measure(size) ? 0 : 1;
}
