// SPDX-License-Identifier: GPL-3.0-or-later
// What the class view reads from each kind of pupil's folder: a table of expectations over a
// fixture class, read as a teacher who is not root (as "nobody" when the test runs as root,
// so that a file of mode 000 is unreadable), and the folder left exactly as it was.
#include "classview/ClassFolder.h"
#include "classview/PupilReader.h"
#include "progress/ProgressNames.h"
#include "record/HistoryDatabase.h"

#include "HistoryFixture.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {
using Type = SolveStrategy::SolveType;
using HistoryFixture::Answer;
const char *const kHistory = HistoryDatabase::kFileName;

// Every file below `root` with its size, times and content.
QStringList snapshot(const QString &root) {
    QStringList lines;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        QFile file(path);
        const QByteArray hash =
            S_ISREG(info.st_mode) && file.open(QIODevice::ReadOnly)
                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex()
                : QByteArray();
        lines.append(QStringLiteral("%1 %2 %3.%4 %5 %6")
                         .arg(path)
                         .arg(info.st_size)
                         .arg(info.st_mtim.tv_sec)
                         .arg(info.st_mtim.tv_nsec)
                         .arg(info.st_mode, 0, 8)
                         .arg(QString::fromLatin1(hash)));
    }
    lines.sort();
    return lines;
}

// `count` steps of one operation, each right at the first try or wrong then right.
QVector<Answer> steps(int count, Type type, const QDateTime &at, MistakeType wrong = {}) {
    QVector<Answer> answers;
    for (int i = 0; i < count; ++i) {
        answers.append({at.addSecs(i), type, wrong, true});
        if (wrong != MistakeType::UNDEFINED_MISTAKE) {
            answers.append(
                {at.addSecs(i).addMSecs(500), type, MistakeType::UNDEFINED_MISTAKE, false});
        }
    }
    return answers;
}

// A pupil's operation bars, as "ADD 20/20 mastered, SUB 6/12, ..." for a readable failure.
QString bars(const PupilSummary &pupil) {
    QStringList parts;
    for (const HistoryStatistics::OperationMastery &row : pupil.mastery) {
        parts.append(QStringLiteral("%1 %2/%3%4")
                         .arg(int(row.type))
                         .arg(row.rightFirstTime)
                         .arg(row.steps)
                         .arg(row.mastered ? QStringLiteral(" mastered") : QString()));
    }
    return parts.join(QStringLiteral(", "));
}
} // namespace

class TestClassReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pupils_data();
    void pupils();
    void listsOnlyThePupilsFolders();
    void leavesTheFolderAsItWas();
    void cleanupTestCase();

private:
    void makePupil(const QString &name) { QVERIFY(QDir(m_class.path()).mkpath(name)); }
    QString path(const QString &name) const { return m_class.filePath(name); }

    QTemporaryDir m_class;
    QDateTime m_now;
    QHash<QString, PupilSummary> m_read;
    QStringList m_before;
    QStringList m_after;
    QString m_lockConnection = QStringLiteral("holds-the-lock");
};

void TestClassReader::initTestCase() {
    QVERIFY(m_class.isValid());
    // The teacher (nobody, when the test is root) may enter the class folder.
    QVERIFY(QFile::setPermissions(
        m_class.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::ExeOther));
    m_now = QDateTime(QDate(2026, 12, 30), QTime(15, 0));
    const QDateTime hourAgo = m_now.addSecs(-3600);
    const QString history = QString::fromLatin1(kHistory);

    // anna: this week, addition mastered, subtraction half right at the first try.
    makePupil("anna");
    QVERIFY(HistoryFixture::write(path("anna/" + history),
                                  steps(30, Type::ADD, m_now.addDays(-3)) +
                                      steps(6, Type::SUB, m_now.addDays(-2)) +
                                      steps(6, Type::SUB, hourAgo, MistakeType::SUB_INVERSE)));
    // ben: a rollback journal; nothing this week, his division mistakes 20 days ago, those
    // of 40 days ago too old to count.
    makePupil("ben");
    QVERIFY(HistoryFixture::write(
        path("ben/" + history),
        steps(5, Type::ADD, m_now.addDays(-40), MistakeType::ADD_INVERSE) +
            steps(15, Type::MUL, m_now.addDays(-20)) +
            steps(3, Type::DIV, m_now.addDays(-20).addSecs(60), MistakeType::DIV_INVERSE),
        HistoryFixture::Journal::Rollback));
    // carla: squares as well, everything she practised mastered.
    makePupil("carla");
    QVERIFY(HistoryFixture::write(
        path("carla/" + history),
        steps(10, Type::ADD, m_now.addDays(-6)) +
            steps(9, Type::SQU, m_now.addDays(-6).addSecs(60)) +
            steps(1, Type::SQU, m_now.addDays(-6).addSecs(120), MistakeType::SQU_INVERSE)));
    // dora: no history yet, only her score file, last written three days ago.
    makePupil("dora");
    writeFile(path("dora/score.json"),
              R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"3",
                  "successfulSteps1":"1","triedSteps2":"0","successfulSteps2":"0"})");
    const utimbuf doraTime{m_now.addDays(-3).toSecsSinceEpoch(),
                           m_now.addDays(-3).toSecsSinceEpoch()};
    QCOMPARE(::utime(QFile::encodeName(path("dora/score.json")).constData(), &doraTime), 0);
    // emil: a damaged history.
    makePupil("emil");
    writeFile(path("emil/" + history), QByteArray(4096, 'x'));
    // fritz: a history of a newer program.
    makePupil("fritz");
    QVERIFY(HistoryFixture::write(path("fritz/" + history), steps(3, Type::ADD, hourAgo)));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
        db.setDatabaseName(path("fritz/" + history));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("PRAGMA user_version = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    // greta: a history the teacher may not read.
    makePupil("greta");
    QVERIFY(HistoryFixture::write(path("greta/" + history), steps(3, Type::ADD, hourAgo)));
    QVERIFY(QFile::setPermissions(path("greta/" + history), {}));
    // hans: an empty folder.
    makePupil("hans");
    // ida: her own program holds the history's write lock (a rollback journal) all along.
    makePupil("ida");
    QVERIFY(HistoryFixture::write(path("ida/" + history), steps(3, Type::ADD, hourAgo),
                                  HistoryFixture::Journal::Rollback));
    {
        QSqlDatabase lock = QSqlDatabase::addDatabase("QSQLITE", m_lockConnection);
        lock.setDatabaseName(path("ida/" + history));
        QVERIFY(lock.open());
        QVERIFY(QSqlQuery(lock).exec("BEGIN EXCLUSIVE"));
    }
    // jonas: no history, and a score file that is not one.
    makePupil("jonas");
    writeFile(path("jonas/score.json"), "{not json");
    // Neither is a pupil.
    writeFile(path("notes.txt"), "the pupils of 7b\n");
    makePupil(".trash");

    m_before = snapshot(m_class.path());
    QStringList folders;
    QString error;
    QVERIFY(ClassFolder::pupilFolders(m_class.path(), folders, error));
    // Root reads every file: the reading is done as nobody, on this thread only.
    const bool root = ::geteuid() == 0;
    if (root) {
        ::setfsgid(65534);
        ::setfsuid(65534);
    }
    for (const QString &folder : folders) {
        const PupilSummary pupil = PupilReader::read(folder, m_now);
        m_read.insert(pupil.name, pupil);
    }
    if (root) {
        ::setfsuid(0);
        ::setfsgid(0);
    }
    m_after = snapshot(m_class.path());
}

void TestClassReader::cleanupTestCase() {
    {
        QSqlDatabase lock = QSqlDatabase::database(m_lockConnection);
        QSqlQuery(lock).exec("ROLLBACK");
        lock.close();
    }
    QSqlDatabase::removeDatabase(m_lockConnection);
}

void TestClassReader::pupils_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("thisWeek");
    QTest::addColumn<int>("inAll");
    QTest::addColumn<int>("weekShare");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<bool>("belowMastery");
    QTest::addColumn<int>("mistake");
    QTest::addColumn<int>("mistakeCount");
    QTest::addColumn<int>("lastActiveDaysAgo"); // -1: never
    QTest::addColumn<QString>("reason");

    const int history = int(PupilSummary::Source::History);
    const int score = int(PupilSummary::Source::ScoreFile);
    const int nothing = int(PupilSummary::Source::Nothing);
    const int unreadable = int(PupilSummary::Source::Unreadable);
    const int none = int(MistakeType::UNDEFINED_MISTAKE);
    // 42 steps this week, 36 right at the first try: 86 %.
    QTest::newRow("anna") << history << 48 << 48 << 86 << "1 20/20 mastered, 2 6/12, 3 0/0, 4 0/0"
                          << true << int(MistakeType::SUB_INVERSE) << 6 << 0 << "";
    QTest::newRow("ben") << history << 0 << 31 << -1 << "1 0/5, 2 0/0, 3 15/15 mastered, 4 0/3"
                         << true << int(MistakeType::DIV_INVERSE) << 3 << 20 << "";
    QTest::newRow("carla") << history << 21 << 21 << 95
                           << "1 10/10 mastered, 2 0/0, 3 0/0, 4 0/0, 5 9/10 mastered" << false
                           << int(MistakeType::SQU_INVERSE) << 1 << 6 << "";
    QTest::newRow("dora") << score << -1 << 10 << -1 << "" << false << none << 0 << 3 << "";
    QTest::newRow("emil") << unreadable << -1 << -1 << -1 << "" << false << none << 0 << -1
                          << "The history cannot be read: it is damaged.";
    QTest::newRow("fritz") << unreadable << -1 << -1 << -1 << "" << false << none << 0 << -1
                           << "The history cannot be read: it was made by a newer version of "
                              "pelomar.";
    QTest::newRow("greta") << unreadable << -1 << -1 << -1 << "" << false << none << 0 << -1
                           << "The history cannot be read: Permission denied.";
    QTest::newRow("hans") << nothing << -1 << -1 << -1 << "" << false << none << 0 << -1 << "";
    QTest::newRow("ida") << unreadable << -1 << -1 << -1 << "" << false << none << 0 << -1
                         << "The history cannot be read: another program keeps it locked.";
    QTest::newRow("jonas") << unreadable << -1 << -1 << -1 << "" << false << none << 0 << -1
                           << "The score file cannot be read: it is damaged.";
}

void TestClassReader::pupils() {
    QFETCH(int, source);
    QFETCH(int, thisWeek);
    QFETCH(int, inAll);
    QFETCH(int, weekShare);
    QFETCH(QString, bars);
    QFETCH(bool, belowMastery);
    QFETCH(int, mistake);
    QFETCH(int, mistakeCount);
    QFETCH(int, lastActiveDaysAgo);
    QFETCH(QString, reason);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY2(m_read.contains(name), qPrintable(name + " has no row"));
    const PupilSummary pupil = m_read.value(name);
    QCOMPARE(pupil.reason, reason);
    QCOMPARE(int(pupil.source), source);
    QCOMPARE(pupil.answersThisWeek, thisWeek);
    QCOMPARE(pupil.answersInAll, inAll);
    QCOMPARE(pupil.weekShare(), weekShare);
    QCOMPARE(::bars(pupil), bars);
    QCOMPARE(pupil.belowMastery(), belowMastery);
    QCOMPARE(int(pupil.mistake), mistake);
    QCOMPARE(pupil.mistakeCount, mistakeCount);
    QCOMPARE(pupil.lastActive.isValid() ? int(pupil.lastActive.daysTo(m_now.date())) : -1,
             lastActiveDaysAgo);
    QCOMPARE(pupil.folder, path(name));
}

void TestClassReader::listsOnlyThePupilsFolders() {
    QStringList names = m_read.keys();
    names.sort();
    QCOMPARE(names, (QStringList{"anna", "ben", "carla", "dora", "emil", "fritz", "greta", "hans",
                                 "ida", "jonas"}));
    QStringList folders;
    QString error;
    QVERIFY(!ClassFolder::pupilFolders(path("no such class"), folders, error));
    QCOMPARE(error, QStringLiteral("No such file or directory"));
}

void TestClassReader::leavesTheFolderAsItWas() {
    // Not one file made, moved, changed or given other permissions, whichever the journal.
    QCOMPARE(m_after, m_before);
}

QTEST_GUILESS_MAIN(TestClassReader)
#include "tst_classreader.moc"
