// SPDX-License-Identifier: GPL-3.0-or-later
// The class view's table: rows arrive from the reading thread as they are read and the
// reading stops when asked; the columns sort both ways and the filters pick the right pupils;
// the two exports write what the table and the histories hold.
#include "classview/ClassReader.h"
#include "classview/ClassTableModel.h"
#include "classview/ClassTableView.h"
#include "classview/ClassView.h"
#include "progress/ProgressNames.h"
#include "progress/ProgressPage.h"
#include "record/HistoryCsv.h"
#include "record/HistoryDatabase.h"

#include "HistoryFixture.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using Type = SolveStrategy::SolveType;

// Builds the path from HistoryDatabase::kFileName rather than a literal, so the histories written,
// locked, damaged and reopened by these tests are the very files a reader using that constant
// looks for.
QString historyOf(const QString &folder) {
    return folder + QLatin1Char('/') + QString::fromLatin1(HistoryDatabase::kFileName);
}

// A pupil of the sorting table: only what the columns read.
PupilSummary pupil(const char *name, int week, int all, int steps, int right, int mastered,
                   MistakeType mistake, int lastDaysAgo, const QDate &today,
                   const char *reason = "") {
    // The mastery list has four rows, for the types 1 to 4, and the first `mastered` of them are
    // done. With all = 300 and mastered = 2, types 1 and 2 get 20 of 20 and are mastered, while
    // types 3 and 4 get 10 of 20 and are not. With all at 0 or -1 nothing counts as practised, so
    // such a pupil must not come out as below mastery.
    PupilSummary p;
    p.name = QString::fromUtf8(name);
    // A non-empty reason is what makes the row an unreadable one, so a caller cannot give a reason
    // and still have a row that counts as read from a history.
    p.source = *reason ? PupilSummary::Source::Unreadable : PupilSummary::Source::History;
    p.reason = QString::fromUtf8(reason);
    p.answersThisWeek = week;
    p.answersInAll = all;
    p.stepsThisWeek = steps;
    p.rightFirstTimeThisWeek = right;
    for (int i = 0; i < 4; ++i) {
        const bool done = i < mastered;
        const int practised = all > 0 ? 20 : 0;
        p.mastery.append({static_cast<Type>(i + 1), practised, done ? practised : 10, done});
    }
    p.mistake = mistake;
    p.mistakeCount = mistake == MistakeType::UNDEFINED_MISTAKE ? 0 : 2;
    // A negative number of days gives a null date, which stands for a pupil without a last active
    // day. 0 is today.
    p.lastActive = lastDaysAgo < 0 ? QDate() : today.addDays(-lastDaysAgo);
    return p;
}

// Reads the names through the view's own indexes, so the list has the order and the selection the
// view shows, not the order in which the rows were appended to the table.
QStringList shownNames(const ClassTableView &view) {
    QStringList names;
    for (int row = 0; row < view.rowCount(); ++row) {
        names.append(view.data(view.index(row, 0), ClassTableModel::NameRole).toString());
    }
    return names;
}

// The exports end each record with CR LF, so splitting leaves one empty string after the last
// record, which is dropped here to make the size equal the number of records. A file that cannot
// be opened gives an empty list, which fails the comparisons in exports(). A quoted field with a
// line break inside would be split as well, so the fixtures have none.
QStringList lines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList list = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!list.isEmpty() && list.last().isEmpty()) {
        list.removeLast();
    }
    return list;
}
} // namespace

// The tests share no state and can run in any order. rowsArriveAsRead(), readingStopsWhenAsked()
// and exports() write real histories into a temporary folder and need the event loop to receive
// what the reading thread found. sorts() and filters() skip folders and threads altogether: they
// append rows made by pupil() to a table and look at them through a view.
class TestClassView : public QObject {
    Q_OBJECT
private slots:
    void rowsArriveAsRead();
    void readingStopsWhenAsked();
    void sorts_data();
    void sorts();
    void filters_data();
    void filters();
    void exports();
};

void TestClassView::rowsArriveAsRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDateTime now = QDateTime::currentDateTime();
    constexpr int kPupils = 40;
    for (int i = 0; i < kPupils; ++i) {
        // The number is padded to two digits, so that sorting the folders by name gives the order
        // of i. Without the padding "pupil 10" would come before "pupil 2" and the comparison by
        // position at the end would fail.
        const QString folder =
            dir.filePath(QStringLiteral("pupil %1").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(QDir().mkpath(folder));
        // Each history has a different length, 200 answers for pupil 00 up to 239 for pupil 39, so
        // a row that got another pupil's numbers is noticed.
        QVERIFY(HistoryFixture::write(historyOf(folder),
                                      HistoryFixture::practice(200 + i, now, 10, quint32(i))));
    }
    ClassView view;
    // The spies and the lambda are connected before open(), since a signal emitted during open()
    // would otherwise be missed.
    QSignalSpy progress(&view, &ClassView::progressChanged);
    QSignalSpy finished(&view, &ClassView::finished);
    QList<int> reads;
    connect(&view, &ClassView::progressChanged, [&] { reads.append(view.read()); });
    view.open(dir.path());
    QCOMPARE(view.total(), kPupils);
    QVERIFY(view.reading());
    // Nothing is read on this thread: the table is still empty when open() returns.
    QCOMPARE(view.tableModel()->rowCount(), 0);
    // wait() runs the event loop, and the rows handed over by the reading thread get into the
    // table while it does. The table was empty before this line and must be full after it. The 20
    // seconds are only a limit, as wait() returns with the signal.
    QVERIFY(finished.wait(20000));
    QVERIFY(!view.reading());
    QCOMPARE(view.read(), kPupils);
    QCOMPARE(view.tableModel()->rowCount(), kPupils);
    // The first pupil alone, as soon as it was read; the counts only go up.
    QVERIFY(reads.size() >= 3);
    // The second notification must tell of exactly one pupil. Together with at least three
    // notifications, this shows that the rows came in several deliveries and that the first did
    // not wait for a larger batch.
    QCOMPARE(reads.at(1), 1);
    for (int i = 1; i < reads.size(); ++i) {
        QVERIFY(reads.at(i) >= reads.at(i - 1));
    }
    // In the order of the names, each with its own history.
    for (int i = 0; i < kPupils; ++i) {
        const PupilSummary &row = view.tableModel()->pupils().at(i);
        QCOMPARE(row.name, QStringLiteral("pupil %1").arg(i, 2, 10, QLatin1Char('0')));
        QCOMPARE(row.answersInAll, 200 + i);
    }
}

void TestClassView::readingStopsWhenAsked() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Pupils whose program holds the history's lock: each takes the reader a while.
    QStringList folders;
    QStringList locks;
    // The rollback journal matters: there an exclusive transaction keeps readers out too, while
    // with a write-ahead log they could go on reading. The histories themselves are empty, because
    // only the waiting for the lock counts.
    for (int i = 0; i < 12; ++i) {
        folders.append(dir.filePath(QString::number(i)));
        QVERIFY(QDir().mkpath(folders.last()));
        QVERIFY(HistoryFixture::write(historyOf(folders.last()), {},
                                      HistoryFixture::Journal::Rollback));
        locks.append(QStringLiteral("lock %1").arg(i));
        // Each connection needs a name of its own, since adding a second one under the same name
        // would replace the first and give up its lock. The local handle goes at the end of the
        // round, but the connection stays registered under its name and keeps the transaction open
        // until the last loop closes it.
        QSqlDatabase lock = QSqlDatabase::addDatabase("QSQLITE", locks.last());
        lock.setDatabaseName(historyOf(folders.last()));
        QVERIFY(lock.open());
        QVERIFY(QSqlQuery(lock).exec("BEGIN EXCLUSIVE"));
    }
    {
        // The reader lives in an inner block so that it is destroyed while the locks are still
        // held. If it outlived them, the last reading could run through quickly and the destructor
        // would no longer be tried in the middle of one.
        ClassReader reader;
        int delivered = 0;
        connect(&reader, &ClassReader::pupilsRead,
                [&](const QVector<PupilSummary> &pupils) { delivered += pupils.size(); });
        QSignalSpy finished(&reader, &ClassReader::finished);
        reader.start(folders, QDateTime::currentDateTime());
        // Waiting for a first delivery makes sure that stop() meets a reading under way and not
        // one that has yet to begin.
        QTRY_VERIFY(delivered > 0);
        reader.stop();
        QVERIFY(!reader.running());
        // running() must be false as soon as stop() returns, but the signal may come a little
        // later through the event loop, so both cases are accepted. The number delivered must then
        // be below 12, or the reading had gone to its end regardless.
        QVERIFY(finished.count() == 1 || finished.wait(2000));
        QVERIFY2(delivered < folders.size(), qPrintable(QString::number(delivered)));
        // A reading started anew replaces the old one.
        delivered = 0;
        // Cleared so that the spy holds nothing of the stopped reading. The new one has a single
        // folder and must deliver exactly 1: a late row of the old reading would raise the number.
        // It also shows that a pupil with a locked history still gets a row.
        finished.clear();
        reader.start(folders.mid(0, 1), QDateTime::currentDateTime());
        QVERIFY(finished.wait(5000));
        QCOMPARE(delivered, 1);
        // Destroyed while reading: it stops and waits for its thread.
        reader.start(folders, QDateTime::currentDateTime());
    }
    for (const QString &name : locks) {
        // The handle returned by database() is a temporary that is gone at the end of the
        // statement, so removeDatabase() finds no handle still in use. Closing the connection also
        // ends its open transaction.
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }
}

// firstWay is the order after the first choice of a column, otherWay the order after choosing it
// again. The expected lists belong to the five pupils appended in sorts(), so a change there must
// be followed here. The two lists of the "mistake" row are replaced in sorts(), because their
// order depends on the translated names.
void TestClassView::sorts_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("firstWay");
    QTest::addColumn<QStringList>("otherWay");
    using C = ClassTableView;
    // Ben is the one name with a capital letter: a comparison by character code would put him
    // before anna, so this row also checks that case is ignored.
    QTest::newRow("name") << int(C::Name) << QStringList{"anna", "Ben", "carl", "dora", "emil"}
                          << QStringList{"emil", "dora", "carl", "Ben", "anna"};
    // Numbers from the largest; unknown (-1) last; ties by name either way.
    QTest::newRow("this week") << int(C::ThisWeek)
                               << QStringList{"carl", "anna", "Ben", "emil", "dora"}
                               << QStringList{"dora", "emil", "anna", "Ben", "carl"};
    QTest::newRow("in all") << int(C::InAll) << QStringList{"Ben", "carl", "anna", "emil", "dora"}
                            << QStringList{"dora", "emil", "anna", "carl", "Ben"};
    // The shares are 9, 8 and 5 of 10, so 90, 80 and 50 %. dora and emil have no steps this week
    // and hence no share, and as a tie they keep the order of their names both ways.
    QTest::newRow("share") << int(C::WeekShare)
                           << QStringList{"anna", "carl", "Ben", "dora", "emil"}
                           << QStringList{"dora", "emil", "Ben", "carl", "anna"};
    QTest::newRow("mastery") << int(C::Mastery)
                             << QStringList{"carl", "Ben", "anna", "dora", "emil"}
                             << QStringList{"dora", "emil", "anna", "Ben", "carl"};
    // Mistake names alphabetically; pupils without one last both ways.
    QTest::newRow("mistake") << int(C::Mistake)
                             << QStringList{"carl", "anna", "Ben", "dora", "emil"}
                             << QStringList{"Ben", "anna", "carl", "dora", "emil"};
    QTest::newRow("last active") << int(C::LastActive)
                                 << QStringList{"anna", "carl", "Ben", "dora", "emil"}
                                 << QStringList{"dora", "emil", "Ben", "carl", "anna"};
}

void TestClassView::sorts() {
    QFETCH(int, column);
    QFETCH(QStringList, firstWay);
    QFETCH(QStringList, otherWay);
    const QDate today = QDate::currentDate();
    ClassTableModel table;
    ClassTableView view(&table);
    table.append({pupil("carl", 30, 200, 10, 8, 4, MistakeType::ADD_INVERSE, 1, today),
                  pupil("anna", 12, 100, 10, 9, 1, MistakeType::MUL_INVERSE, 0, today),
                  pupil("Ben", 12, 300, 10, 5, 2, MistakeType::SUB_INVERSE, 3, today),
                  pupil("dora", -1, -1, 0, 0, 0, {}, -1, today, "The history cannot be read."),
                  pupil("emil", 0, 0, 0, 0, 0, {}, -1, today)});
    if (column == ClassTableView::Mistake) {
        // Mistakes in the order of their names in this language; those without one last.
        QMap<QString, QString> byMistake;
        // The map sorts by its key, so values() gives the pupils in the order of their mistakes'
        // names. It keeps one pupil for a name, which is enough because the three mistakes differ.
        for (const PupilSummary &p : table.pupils()) {
            if (p.mistake != MistakeType::UNDEFINED_MISTAKE) {
                byMistake.insert(ProgressNames::mistake(p.mistake), p.name);
            }
        }
        firstWay = byMistake.values() + QStringList{"dora", "emil"};
        // Walks firstWay backwards, skipping its last two entries, which have no mistake and stay
        // at the end. From carl, anna, Ben, dora, emil it makes Ben, anna, carl and then adds
        // dora, emil again.
        otherWay =
            QStringList(firstWay.rbegin() + 2, firstWay.rend()) + QStringList{"dora", "emil"};
    }
    // A new view is already sorted by name, so choosing the name here would turn the order round
    // before the first comparison. For the other columns the first call selects the column and the
    // call below reverses it.
    if (column != ClassTableView::Name) {
        view.sortBy(column);
    }
    QCOMPARE(shownNames(view), firstWay);
    view.sortBy(column);
    QCOMPARE(shownNames(view), otherWay);
}

void TestClassView::filters_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("shown");
    // Rows that could not be read stay in every filter.
    QTest::newRow("all") << int(ClassTableView::AllPupils)
                         << QStringList{"anna", "ben", "carl", "dora", "emil"};
    QTest::newRow("not this week")
        << int(ClassTableView::NotActiveThisWeek) << QStringList{"carl", "dora", "emil"};
    QTest::newRow("below mastery")
        << int(ClassTableView::BelowMastery) << QStringList{"ben", "carl", "dora"};
}

void TestClassView::filters() {
    QFETCH(int, filter);
    QFETCH(QStringList, shown);
    const QDate today = QDate::currentDate();
    ClassTableModel table;
    // The week is today and the six days before it. anna was last active 6 days ago, on its first
    // day, and still counts as active; carl, at 7 days, is just outside and must appear under "not
    // this week".
    table.setWeekStart(today.addDays(-6));
    ClassTableView view(&table);
    table.append({pupil("anna", 5, 50, 5, 5, 4, {}, 6, today),
                  pupil("ben", 5, 50, 5, 5, 2, {}, 0, today),
                  pupil("carl", 0, 50, 0, 0, 3, {}, 7, today),
                  pupil("dora", -1, -1, 0, 0, 0, {}, -1, today, "The history cannot be read."),
                  pupil("emil", 0, 0, 0, 0, 0, {}, -1, today)});
    // emil has not practised: nothing is below mastery, and he is not active.
    QSignalSpy count(&view, &ClassTableView::countChanged);
    view.setFilter(filter);
    QCOMPARE(shownNames(view), shown);
    QCOMPARE(view.count(), shown.size());
    // The spy was made after the rows were appended, so it sees only what setFilter() causes.
    // Choosing the filter already in force must stay silent, while the other two change the count
    // from 5 to 3 and must say so.
    QCOMPARE(count.isEmpty(), filter == ClassTableView::AllPupils);
}

void TestClassView::exports() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString classFolder = dir.filePath("7b");
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime twoDaysAgo = now.addDays(-2);
    QVERIFY(QDir().mkpath(classFolder + "/Anna, the first"));
    // Three answers but only two first tries: the addition is wrong at first and then put right,
    // the subtraction is right at once. That is 1 of 2, the 50 in the table's line below, with 0 %
    // for addition and 100 % for subtraction. The comma in the folder's name forces the exports to
    // quote it.
    QVERIFY(HistoryFixture::write(historyOf(classFolder + "/Anna, the first"),
                                  {{twoDaysAgo, Type::ADD, MistakeType::ADD_INVERSE, true},
                                   {twoDaysAgo.addSecs(5), Type::ADD, {}, false},
                                   {twoDaysAgo.addSecs(9), Type::SUB, {}, true}}));
    QVERIFY(QDir().mkpath(classFolder + "/Ben"));
    QVERIFY(HistoryFixture::write(historyOf(classFolder + "/Ben"),
                                  HistoryFixture::practice(150, now, 20, 3)));
    QVERIFY(QDir().mkpath(classFolder + "/Carl"));
    writeFile(historyOf(classFolder + "/Carl"), QByteArray(2048, 'x'));
    QVERIFY(QDir().mkpath(classFolder + "/Dora"));

    ClassView view;
    QSignalSpy finished(&view, &ClassView::finished);
    view.open(classFolder);
    QVERIFY(finished.wait(10000));

    const QString tablePath = dir.filePath("table.csv");
    QVERIFY(view.exportTable(QUrl::fromLocalFile(tablePath)));
    const QStringList table = lines(tablePath);
    // The header and four pupils: a damaged history and an empty folder each keep their line.
    // Carl's has the reason in its last column, Dora's nothing but the name, and numbers that are
    // not known are left blank rather than written as -1 or 0.
    QCOMPARE(table.size(), 5);
    QCOMPARE(table.at(0),
             QStringLiteral("pupil,answers last 7 days,answers in all,first try last 7 days (%),"
                            "addition (%),subtraction (%),multiplication (%),division (%),"
                            "square (%),square root (%),mastered,most frequent mistake (30 days),"
                            "times,last active,problem"));
    QCOMPARE(table.at(1), QStringLiteral("\"Anna, the first\",3,3,50,0,100,,,,,,ADD_INVERSE,1,%1,")
                              .arg(twoDaysAgo.date().toString(Qt::ISODate)));
    QVERIFY(table.at(2).startsWith(QStringLiteral("Ben,")));
    QCOMPARE(table.at(3), QStringLiteral("Carl,,,,,,,,,,,,,,The history cannot be read: it is "
                                         "damaged."));
    QCOMPARE(table.at(4), QStringLiteral("Dora,,,,,,,,,,,,,,"));

    // Every answer, each pupil's exactly as the Progress page exports them, with the name first.
    const QString answersPath = dir.filePath("answers.csv");
    QSignalSpy exported(&view, &ClassView::exportFinished);
    QVERIFY(view.exportAnswers(QUrl::fromLocalFile(answersPath)));
    // exportAnswers() returns while the export is still going on, so the file may be looked at
    // only after exportFinished.
    QVERIFY(view.exporting());
    QVERIFY(exported.wait(10000));
    QVERIFY(!view.exporting());
    QCOMPARE(view.exportProblem(), QString());
    // Neither Carl nor Dora adds a line to the file, yet the count is 1: a pupil without any
    // history is not the same as one whose history cannot be read.
    QCOMPARE(view.answersSkipped(), 1);
    // record() ends with a line break, which trimmed() takes off because lines() returns records
    // without it.
    QStringList expected{"pupil," + HistoryCsv::record(HistoryCsv::header()).trimmed()};
    for (const char *name : {"Anna, the first", "Ben"}) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "direct");
        db.setDatabaseName(historyOf(classFolder + "/" + name));
        QVERIFY(db.open());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // The same columns as the Progress page's export, the mistake in words included.
        QVERIFY(HistoryCsv::write(db, buffer, nullptr, [](int mistake) {
            return ProgressNames::mistake(static_cast<MistakeType>(mistake));
        }));
        QStringList own = QString::fromUtf8(buffer.data()).split("\r\n");
        // Each pupil's own export begins with a header, but the combined file has just one, so it
        // is removed here, as is the empty string after the last line break.
        own.removeFirst();
        own.removeAll(QString());
        for (const QString &line : own) {
            expected.append(HistoryCsv::field(QString::fromUtf8(name)) + "," + line);
        }
        db.close();
        // The handle must be let go before removeDatabase(), which otherwise warns that the
        // connection is still in use. The name "direct" is used again in the next round.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("direct");
    }
    QCOMPARE(lines(answersPath), expected);
    // Guards the comparison above against two lists that agree because both are too short: one
    // header, Anna's 3 answers and Ben's 150.
    QCOMPARE(expected.size(), 1 + 3 + 150);

    // One pupil's Progress page after another, read-only; the damaged one says why.
    {
        MessageCapture messages;
        // The numbers are rows in the order of the names: 0 is Anna, 1 Ben, 2 Carl. Ben's page is
        // opened straight after Anna's without closing hers, so his 150 answers show that the page
        // moved on to the other history. Not one message may be logged on the way, not even for
        // the damaged file.
        QVERIFY(view.openPupil(0));
        QCOMPARE(view.pupilName(), QStringLiteral("Anna, the first"));
        QCOMPARE(view.progress()->totals().value("answers").toInt(), 3);
        QVERIFY(view.progress()->readOnly());
        QVERIFY(view.openPupil(1));
        QCOMPARE(view.progress()->totals().value("answers").toInt(), 150);
        QVERIFY(!view.openPupil(2));
        QCOMPARE(view.pupilProblem(), QStringLiteral("The history cannot be read: it is damaged."));
        QCOMPARE(messages.lines(), QStringList());
    }

    // A file that cannot be written: a reason, and nothing left behind.
    QVERIFY(!view.exportTable(QUrl::fromLocalFile(dir.filePath("no such folder/table.csv"))));
    QVERIFY(!view.exportProblem().isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("no such folder")));
}

QTEST_GUILESS_MAIN(TestClassView)
#include "tst_classview.moc"
