// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/EquationText.h"
#include "play/Controller.h"
#include "record/FileReplace.h"
#include "record/ScoreFile.h"

#include "ChildProcess.h"
#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A "score.json" that cannot be written: the Controller warns, keeps answering and counting,
// and the next save that can be made writes every counter it kept.
using Access = ControllerTestAccess;

namespace {
// FileReplace::replace on a path: through the folder it is in, held open for the call.
bool replaceFile(const QString &path, const QByteArray &content) {
    const QFileInfo info(path);
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(),
                              O_PATH | O_DIRECTORY | O_CLOEXEC);
    const bool replaced = folder >= 0 && FileReplace::replace(folder, info.fileName(), content);
    if (folder >= 0) {
        ::close(folder);
    }
    return replaced;
}

const char *const kWriteWarning = "Couldn't open file for writing.";
const QByteArray kSaved = R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"4",
    "successfulSteps1":"3","triedSteps2":"12","successfulSteps2":"9"})";

QStringList &messages() {
    static QStringList list;
    return list;
}
QtMessageHandler previousHandler = nullptr;
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg) {
        messages().append(message);
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}
// Each warning starts with the fixed text and goes on with the path and the reason.
int warningsStartingWith(const char *text) {
    int count = 0;
    for (const QString &message : messages()) {
        count += message.startsWith(QLatin1String(text)) ? 1 : 0;
    }
    return count;
}
int writeWarnings() {
    return warningsStartingWith(kWriteWarning);
}
int readWarnings() {
    return warningsStartingWith("Couldn't open file for reading.");
}
bool someWarningContains(const QString &text) {
    for (const QString &message : messages()) {
        if (message.contains(text)) {
            return true;
        }
    }
    return false;
}

struct Counts {
    int tried = 0;
    int successful = 0;
};

// A learner's answers at the current difficulty: a wrong one where there is one, then the
// correct one, and the step it leads to shown at once. Returns what they add to the counters.
Counts answer(Controller &c, int steps) {
    Counts added;
    for (int i = 0; i < steps; ++i) {
        const int wrong = Access::wrongButton(&c);
        if (wrong >= 0) {
            c.buttonClicked(wrong);
            ++added.tried;
        }
        c.buttonClicked(Access::correctButton(&c));
        ++added.tried;
        ++added.successful;
        c.displayOneMoreStep();
        if (Access::correctButton(&c) < 0 || Access::solved(&c)) {
            c.startANewTask();
        }
    }
    return added;
}

// One step answered as answer() does, each answer's step appended to `equations` as the
// history keeps it.
// `longest` (if given) receives the longest of the calls, each as the window would make it.
void answerStep(Controller &c, QStringList &equations, qint64 *longest = nullptr) {
    QElapsedTimer call;
    const auto timed = [&](const std::function<void()> &what) {
        call.start();
        what();
        if (longest) {
            *longest = qMax(*longest, call.elapsed());
        }
    };
    const QString equation = EquationText::display(*Access::steps(&c).last());
    const int wrong = Access::wrongButton(&c);
    if (wrong >= 0) {
        timed([&] { c.buttonClicked(wrong); });
        equations << equation;
    }
    timed([&] { c.buttonClicked(Access::correctButton(&c)); });
    equations << equation;
    timed([&] { c.displayOneMoreStep(); });
    if (Access::correctButton(&c) < 0 || Access::solved(&c)) {
        timed([&] { c.startANewTask(); });
    }
}

// The equations of the answers in a history, in the order they were written.
QStringList equationsIn(const QString &path) {
    QStringList equations;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "equations");
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec("SELECT equation FROM answers ORDER BY id")) {
            while (query.next()) {
                equations << query.value(0).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase("equations");
    return equations;
}

QJsonObject readObject(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

// The file holds exactly the counters of the Controller at difficulty 2.
bool holdsCounters(const QString &path, const Controller &c) {
    const QJsonObject object = readObject(path);
    return object.size() == 8 &&
           object.value("triedSteps2").toString() == QString::number(c.triedSteps()) &&
           object.value("successfulSteps2").toString() == QString::number(c.successfulSteps());
}
} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void scoreFileIsAFolder();
    void writeOnAFullFileSystemKeepsThePreviousFile();
    void scoreFileOnAFullFileSystem();
    void historyOnAFullFileSystem();
    void scoreFileInAReadOnlyFolder();
    void scoreFileAsALinkToAFileElsewhere();
    void scoreFileAsALink_data();
    void scoreFileAsALink();
    void scoreFileAsADanglingLink();
    void writableScoreFileInAReadOnlyFolder_data();
    void writableScoreFileInAReadOnlyFolder();
    void folderWithAVeryLongAndOddName();
    void folderDeletedWhileRunning();
    void countersSaturate();
    void lockHeldByAnotherWindow();
    void historyHeldByAnotherProgram();
    void locksLeftByAKilledProgram_data();
    void locksLeftByAKilledProgram();
};

void TestSaveFaults::initTestCase() {
    previousHandler = qInstallMessageHandler(collect);
}

void TestSaveFaults::init() {
    messages().clear();
}

void TestSaveFaults::scoreFileIsAFolder() {
    ScopedWorkingDir dir;
    QVERIFY(QDir(dir.path()).mkdir("score.json"));
    Controller c(nullptr);
    // Nothing to read, and the first save cannot write either; the folder stays a folder.
    QCOMPARE(readWarnings(), 1);
    QCOMPARE(writeWarnings(), 1);
    QVERIFY(someWarningContains(QDir(dir.path()).filePath("score.json")));
    QCOMPARE(c.scoreStore()->problem(), QStringLiteral("Your scores cannot be saved: score.json "
                                                       "is not a file."));
    c.setDifficulty(2);
    const Counts added = answer(c, 5);
    QCOMPARE(c.triedSteps(), added.tried);
    QCOMPARE(c.successfulSteps(), added.successful);
    QCOMPARE(writeWarnings(), 1 + added.tried);
    QVERIFY(QFileInfo(dir.filePath("score.json")).isDir());
    QCOMPARE(
        QDir(dir.path())
            .entryList({"score.json*"}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"score.json"});

    QVERIFY(QDir(dir.path()).rmdir("score.json"));
    const Counts more = answer(c, 1);
    QCOMPARE(writeWarnings(), 1 + added.tried);
    QCOMPARE(c.triedSteps(), added.tried + more.tried);
    QVERIFY(holdsCounters(dir.filePath("score.json"), c));
    QCOMPARE(c.scoreStore()->problem(), QString());
}

namespace {
// A tmpfs of 16 KiB (or `size`) mounted over the folder, holding "score.json" with the given
// content and filled to the last byte. Unmounted again when it goes out of scope.
class FullFileSystem {
public:
    FullFileSystem(const QString &folder, const QByteArray &scoreContent,
                   const QByteArray &size = "16k")
        : m_point(QFile::encodeName(folder)) {
        const QByteArray options = "size=" + size + ",mode=0755";
        if (mount("tmpfs", m_point.constData(), "tmpfs", 0, options.constData()) != 0) {
            m_problem = QStringLiteral("cannot mount a small tmpfs here (%1)")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
        QDir::setCurrent(folder);
        QDir dir(folder);
        QFile score(dir.filePath("score.json"));
        if (!score.open(QIODevice::WriteOnly) || score.write(scoreContent) != scoreContent.size()) {
            m_problem = QStringLiteral("cannot write score.json on the tmpfs");
            return;
        }
        score.close();
        // Whole blocks first, then single bytes into the last page, then new files until not
        // even one byte finds room.
        QFile filler(dir.filePath("filler"));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
        for (int i = 0; i < 16; ++i) {
            QFile more(dir.filePath(QStringLiteral("filler%1").arg(i)));
            if (!more.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
                more.write("x", 1) != 1) {
                break;
            }
        }
        QFile probe(dir.filePath("probe"));
        const bool roomLeft =
            probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && probe.write("x", 1) == 1;
        probe.remove();
        if (roomLeft) {
            m_problem = QStringLiteral("could not fill the tmpfs");
        }
    }
    ~FullFileSystem() {
        if (m_mounted) {
            umount2(m_point.constData(), MNT_DETACH);
        }
    }
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;
    QString problem() const { return m_problem; }
    void makeRoom() const { QFile::remove(QDir(QFile::decodeName(m_point)).filePath("filler")); }

private:
    QByteArray m_point;
    bool m_mounted = false;
    QString m_problem;
};

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void TestSaveFaults::writeOnAFullFileSystemKeepsThePreviousFile() {
    ScopedWorkingDir dir;
    FullFileSystem full(dir.path(), kSaved);
    if (!full.problem().isEmpty()) {
        QSKIP(qPrintable(full.problem() + ": a full file system is not tested"));
    }
    const QByteArray next = ScoreFile::serialize({{2, 13}}, {{2, 10}});
    const bool written = replaceFile(dir.filePath("score.json"), next);
    // QSaveFile records a failed write only when it happens in write(); a buffered write that
    // failed at commit's flush would go unnoticed and an empty file would replace the old.
    QVERIFY2(!written, "the write reported success on a full file system");
    QCOMPARE(readAll(dir.filePath("score.json")), kSaved);
}

void TestSaveFaults::scoreFileOnAFullFileSystem() {
    ScopedWorkingDir dir;
    FullFileSystem full(dir.path(), kSaved);
    if (!full.problem().isEmpty()) {
        QSKIP(qPrintable(full.problem() + ": a full file system is not tested"));
    }

    // The answer history would take the room that is made below; here only the score file
    // is to be written.
    QVERIFY(QDir(dir.path()).mkdir("pelomar-history.sqlite"));
    Controller c(nullptr);
    QCOMPARE(writeWarnings(), 0);
    c.setDifficulty(2);
    QCOMPARE(c.triedSteps(), 12);
    const Counts added = answer(c, 4);
    QCOMPARE(c.triedSteps(), 12 + added.tried);
    QCOMPARE(c.successfulSteps(), 9 + added.successful);
    // Every save warned, and the last complete file is still there, whole.
    QCOMPARE(writeWarnings(), added.tried);
    QCOMPARE(readAll(dir.filePath("score.json")), kSaved);
    QCOMPARE(c.scoreStore()->problem(),
             QStringLiteral("Your scores cannot be saved: the disk is full."));

    full.makeRoom();
    answer(c, 1);
    QCOMPARE(writeWarnings(), added.tried);
    QVERIFY(holdsCounters(dir.filePath("score.json"), c));
    QCOMPARE(c.scoreStore()->problem(), QString());
}

void TestSaveFaults::historyOnAFullFileSystem() {
    // Neither the scores nor the history find room: both say so, and play goes on; the
    // answers wait and are all written, in order, once there is room again.
    ScopedWorkingDir dir;
    // Room enough, once the filler is gone, for a history and its journal.
    FullFileSystem full(dir.path(), kSaved, "512k");
    if (!full.problem().isEmpty()) {
        QSKIP(qPrintable(full.problem() + ": a full file system is not tested"));
    }
    Controller c(nullptr);
    c.setDifficulty(2);
    QStringList given;
    for (int i = 0; i < 3; ++i) {
        answerStep(c, given);
    }
    QCOMPARE(c.historyDatabase()->problem(),
             QStringLiteral("Your answer history cannot be saved: the disk is full. Answers "
                            "waiting to be saved: %1.")
                 .arg(given.size()));
    QCOMPARE(c.scoreStore()->problem(),
             QStringLiteral("Your scores cannot be saved: the disk is full."));
    QCOMPARE(readAll(dir.filePath("score.json")), kSaved);

    full.makeRoom();
    QTRY_COMPARE_WITH_TIMEOUT(c.historyDatabase()->waiting(), 0, 5000);
    QCOMPARE(c.historyDatabase()->problem(), QString());
    QCOMPARE(equationsIn(dir.filePath("pelomar-history.sqlite")), given);
}

void TestSaveFaults::scoreFileInAReadOnlyFolder() {
    // Root writes into any folder: as root the run happens in a child that dropped to
    // "nobody"; the folder it moves to afterwards is open to everyone.
    ScopedWorkingDir dir;
    QTemporaryDir writable;
    writeFile(dir.filePath("score.json"), kSaved);
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), readOnly));
    QVERIFY(QFile::setPermissions(writable.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::WriteOther | QFileDevice::ExeOther));
    QDir::setCurrent(dir.path());

    // 0 when every check held, otherwise the number of the first that failed.
    const auto run = [&]() -> int {
        Controller c(nullptr);
        if (writeWarnings() != 0) {
            return 10;
        }
        c.setDifficulty(2);
        const Counts added = answer(c, 4);
        if (writeWarnings() != added.tried) {
            return 11;
        }
        if (c.triedSteps() != 12 + added.tried || c.successfulSteps() != 9 + added.successful) {
            return 12;
        }
        if (readObject(dir.filePath("score.json")) != QJsonDocument::fromJson(kSaved).object()) {
            return 13;
        }
        if (c.scoreStore()->problem() !=
            QStringLiteral("Your scores cannot be saved: the folder is read-only.")) {
            return 14;
        }
        // The file stays where the program was started: moving elsewhere sends no save there.
        QDir::setCurrent(writable.path());
        const Counts more = answer(c, 1);
        if (writeWarnings() != added.tried + more.tried) {
            return 15;
        }
        return QDir(writable.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                   ? 0
                   : 16;
    };

    const int result = asLearner(run);
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
    QVERIFY2(result == 0, qPrintable(QStringLiteral("check %1 failed").arg(result)));
}

void TestSaveFaults::writableScoreFileInAReadOnlyFolder_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("tried"); // at difficulty 2
    QTest::newRow("saved scores") << kSaved << 12;
    // As an in-place save killed half way left it in an older version: nothing to keep, and
    // it cannot be moved aside here, yet it is simply written over.
    QTest::newRow("an emptied file") << QByteArray() << 0;
}

void TestSaveFaults::writableScoreFileInAReadOnlyFolder() {
    QFETCH(QByteArray, content);
    QFETCH(int, tried);
    // No temporary file and no lock can be made beside it, yet every save goes in place.
    ScopedWorkingDir dir;
    writeFile(dir.filePath("score.json"), content);
    QVERIFY(QFile::setPermissions(dir.filePath("score.json"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadOther | QFileDevice::WriteOther));
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), readOnly));

    const auto run = [&]() -> int {
        Controller c(nullptr);
        c.setDifficulty(2);
        const Counts added = answer(c, 4);
        if (writeWarnings() != 0 || !c.scoreStore()->problem().isEmpty()) {
            return 10;
        }
        if (c.triedSteps() != tried + added.tried) {
            return 11;
        }
        return holdsCounters(dir.filePath("score.json"), c) ? 0 : 12;
    };
    const int result = asLearner(run);
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
    QVERIFY2(result == 0, qPrintable(QStringLiteral("check %1 failed").arg(result)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"score.json"});
}

namespace {
// Makes and enters a chain of folders whose whole path is longer than the system takes in one
// call, the last one named with bytes that are no valid UTF-8.
bool enterAwkwardFolder(const QString &start) {
    if (!QDir::setCurrent(start)) {
        return false;
    }
    const QByteArray part(200, 'p');
    for (int depth = 0; depth < 25; ++depth) {
        if (mkdir(part.constData(), 0755) != 0 || chdir(part.constData()) != 0) {
            return false;
        }
    }
    const char odd[] = {'l', 'e', 'a', 'r', 'n', 'e', 'r', '\xff', '\xfe', '\0'};
    return mkdir(odd, 0755) == 0 && chdir(odd) == 0;
}
} // namespace

void TestSaveFaults::folderWithAVeryLongAndOddName() {
    QTemporaryDir top;
    const QString previous = QDir::currentPath();
    QVERIFY(enterAwkwardFolder(top.path()));
    {
        Controller c(nullptr);
        c.setDifficulty(2);
        const Counts added = answer(c, 3);
        QCOMPARE(writeWarnings(), 0);
        QCOMPARE(readWarnings(), 0);
        // Read back relative to the folder: its full name is too long for one call.
        QFile file(QStringLiteral("score.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QHash<int, int> tried;
        QHash<int, int> successful;
        QCOMPARE(ScoreFile::parse(file.readAll(), tried, successful), ScoreFile::Reading::Complete);
        QCOMPARE(tried.value(2), added.tried);
        QCOMPARE(successful.value(2), added.successful);
        // The history too, which SQLite alone would reach only through a path of at most 512
        // bytes.
        QCOMPARE(c.historyDatabase()->problem(), QString());
        QCOMPARE(c.historyDatabase()->waiting(), 0);
        QSqlQuery count(c.historyDatabase()->database());
        QVERIFY(count.exec("SELECT count(*) FROM answers") && count.next());
        QCOMPARE(count.value(0).toInt(), added.tried);
        QVERIFY(QFileInfo::exists("pelomar-history.sqlite"));
    }
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(QFile::exists("/score.json"), false);
    // QDir cannot remove what lies deeper than one call reaches; rm walks down folder by folder.
    const ChildProcess::Result removed = ChildProcess("rm", {"-rf", top.path()}).run();
    QVERIFY2(removed.exitedWith(0), qPrintable(removed.describe()));
}

void TestSaveFaults::scoreFileAsALinkToAFileElsewhere() {
    ScopedWorkingDir dir;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("scores-of-a-learner.json");
    writeFile(target, kSaved);
    QVERIFY(QFile::link(target, dir.filePath("score.json")));

    Controller c(nullptr);
    c.setDifficulty(2);
    QCOMPARE(c.triedSteps(), 12);
    answer(c, 3);
    QCOMPARE(writeWarnings(), 0);
    // Saves go through the link: it stays a link, and its target holds the counters.
    QVERIFY(QFileInfo(dir.filePath("score.json")).isSymLink());
    QVERIFY(holdsCounters(target, c));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"scores-of-a-learner.json"});
}

namespace {
// Every file and link under `top`, by its path there: a file's content, a link's target.
QMap<QString, QByteArray> snapshot(const QString &top) {
    QMap<QString, QByteArray> entries;
    QDirIterator it(top, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(top).relativeFilePath(path);
        if (info.isSymLink()) {
            entries.insert(name, "-> " + QFile::encodeName(info.symLinkTarget()));
        } else if (info.isFile()) {
            entries.insert(name, readAll(path));
        }
    }
    return entries;
}
} // namespace

// Links followed as the kernel follows them, from the folder the link is in: the save
// reaches the file the link really leads to, and no other file anywhere changes.
void TestSaveFaults::scoreFileAsALink_data() {
    QTest::addColumn<QStringList>("links"); // name in the tree, then its target; in pairs
    QTest::addColumn<QString>("target");    // the file the saves must reach
    QTest::newRow("relative, into another learner's folder")
        << QStringList{"a/b/c/learner/score.json", "../other/score.json"}
        << "a/b/c/other/score.json";
    QTest::newRow("relative, four folders up")
        << QStringList{"a/b/c/learner/score.json", "../../../../x/score.json"} << "x/score.json";
    QTest::newRow("absolute") << QStringList{"a/b/c/learner/score.json", "@/x/score.json"}
                              << "x/score.json";
    QTest::newRow("chained, each relative to its own folder")
        << QStringList{"a/b/c/learner/score.json", "../../hop/score.json", "a/b/hop/score.json",
                       "../c/other/score.json"}
        << "a/b/c/other/score.json";
}

void TestSaveFaults::scoreFileAsALink() {
    QFETCH(QStringList, links);
    QFETCH(QString, target);
    QTemporaryDir top;
    QDir tree(top.path());
    // Score files everywhere a wrong reading of the links could lead.
    for (const char *folder : {"a/b/c/learner", "a/b/c/other", "a/b/hop", "x", "other", "a/other",
                               "a/b/other", "a/x", "a/b/x"}) {
        QVERIFY(tree.mkpath(folder));
        if (QString::fromLatin1(folder) != "a/b/c/learner") {
            writeFile(tree.filePath(QString::fromLatin1(folder) + "/score.json"), kSaved);
        }
    }
    for (int i = 0; i + 1 < links.size(); i += 2) {
        QString to = links.at(i + 1);
        to.replace('@', top.path());
        QFile::remove(tree.filePath(links.at(i)));
        QCOMPARE(::symlink(QFile::encodeName(to).constData(),
                           QFile::encodeName(tree.filePath(links.at(i))).constData()),
                 0);
    }
    QMap<QString, QByteArray> before = snapshot(top.path());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tree.filePath("a/b/c/learner")));
    {
        Controller c(nullptr);
        c.setDifficulty(2);
        QCOMPARE(c.triedSteps(), 12);
        answer(c, 3);
        QCOMPARE(writeWarnings(), 0);
        QCOMPARE(c.scoreStore()->problem(), QString());
        QVERIFY(holdsCounters(tree.filePath(target), c));
    }
    QVERIFY(QDir::setCurrent(previous));
    QMap<QString, QByteArray> after = snapshot(top.path());
    // The history is the learner's own, beside the link.
    after.remove("a/b/c/learner/pelomar-history.sqlite");
    after.remove("a/b/c/learner/pelomar-history.sqlite-journal");
    QVERIFY(after.value(target) != before.value(target));
    after.remove(target);
    before.remove(target);
    QCOMPARE(after, before);
}

void TestSaveFaults::scoreFileAsADanglingLink() {
    ScopedWorkingDir dir;
    const QString missingFolder = dir.filePath("gone");
    QVERIFY(QFile::link(missingFolder + "/score.json", dir.filePath("score.json")));

    Controller c(nullptr);
    // The link is kept aside, pointing where it pointed, and a file of our own replaces it.
    QCOMPARE(readWarnings(), 1);
    QVERIFY(someWarningContains(QDir(dir.path()).filePath("score.json.unreadable")));
    QCOMPARE(writeWarnings(), 0);
    const QFileInfo aside(dir.filePath("score.json.unreadable"));
    QVERIFY(aside.isSymLink());
    QCOMPARE(aside.symLinkTarget(), missingFolder + "/score.json");
    c.setDifficulty(2);
    answer(c, 3);
    QCOMPARE(writeWarnings(), 0);
    QVERIFY(!QFileInfo(dir.filePath("score.json")).isSymLink());
    QVERIFY(holdsCounters(dir.filePath("score.json"), c));
    QVERIFY(!QFile::exists(missingFolder));
}

void TestSaveFaults::folderDeletedWhileRunning() {
    QTemporaryDir parent;
    const QString folder = parent.filePath("learner");
    QVERIFY(QDir(parent.path()).mkdir("learner"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    const bool rootHadOne = QFile::exists("/score.json");
    {
        Controller c(nullptr);
        QVERIFY(QFile::exists(QDir(folder).filePath("score.json")));
        QVERIFY(QDir(folder).removeRecursively());

        c.setDifficulty(2);
        const Counts added = answer(c, 3);
        QCOMPARE(c.triedSteps(), added.tried);
        QCOMPARE(writeWarnings(), added.tried);
        QCOMPARE(c.scoreStore()->problem(),
                 QStringLiteral("Your scores cannot be saved: its folder no longer exists."));
        // The messages name the folder as the system does, never by the descriptor held.
        QVERIFY2(someWarningContains(folder + " (deleted)/score.json"),
                 qPrintable(messages().join('\n')));
        QVERIFY(someWarningContains(folder + " (deleted)/pelomar-history.sqlite"));
        QVERIFY(!someWarningContains("/proc/self/fd"));
        // A folder of the same name made anew is another folder: nothing goes there either.
        QVERIFY(QDir(parent.path()).mkdir("learner"));
        answer(c, 1);
    }
    QDir::setCurrent(previous);
    QCOMPARE(QFile::exists("/score.json"), rootHadOne);
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"learner"});
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestSaveFaults::countersSaturate() {
    ScopedWorkingDir dir;
    writeFile(dir.filePath("score.json"),
              R"({"triedSteps0":"0","successfulSteps0":"0","triedSteps1":"0",
                  "successfulSteps1":"0","triedSteps2":"2147483646","successfulSteps2":"2147483646"})");
    Controller c(nullptr);
    c.setDifficulty(2);
    answer(c, 3);
    QCOMPARE(c.triedSteps(), 2147483647);
    QCOMPARE(c.successfulSteps(), 2147483647);
    QVERIFY(holdsCounters(dir.filePath("score.json"), c));
}

void TestSaveFaults::lockHeldByAnotherWindow() {
    ScopedWorkingDir dir;
    writeFile(dir.filePath("score.json"), kSaved);
    Controller c(nullptr);
    c.setDifficulty(2);

    // Another window holding the lock (here one of an older version, whose QLockFile takes
    // the same kernel lock): the save does not wait, says why, and is tried again shortly.
    QLockFile other(dir.filePath("score.json.lock"));
    QVERIFY(other.tryLock(0));
    QElapsedTimer answering;
    answering.start();
    const Counts added = answer(c, 1);
    QVERIFY2(answering.elapsed() < 50 * added.tried,
             qPrintable(QString::number(answering.elapsed())));
    QCOMPARE(writeWarnings(), added.tried);
    QCOMPARE(c.scoreStore()->problem(),
             QStringLiteral("Your scores cannot be saved: another pelomar window is saving."));
    QCOMPARE(readObject(dir.filePath("score.json")), QJsonDocument::fromJson(kSaved).object());

    other.unlock();
    QTRY_COMPARE_WITH_TIMEOUT(c.scoreStore()->problem(), QString(), 10000);
    QVERIFY(holdsCounters(dir.filePath("score.json"), c));
    QCOMPARE(c.triedSteps(), 12 + added.tried);
}

// Another program (an sqlite3 shell in a transaction, say) holds the history for seconds
// while the learner answers: no answer waits for it, none is lost, and they are written in
// the order given once it lets go.
void TestSaveFaults::historyHeldByAnotherProgram() {
    ScopedWorkingDir dir;
    const QString path = dir.filePath("pelomar-history.sqlite");
    Controller c(nullptr);
    c.setDifficulty(2);
    QStringList given;
    answerStep(c, given);
    const int written = given.size();
    QCOMPARE(c.historyDatabase()->waiting(), 0);
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(path);
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
        QVERIFY(hold.exec("SELECT count(*) FROM answers") && hold.next());

        // The longest time the window's thread was away from its events, and the longest
        // answer.
        QElapsedTimer sinceTick;
        sinceTick.start();
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout,
                         [&] { longestGap = qMax(longestGap, sinceTick.restart()); });
        ticker.start();
        qint64 longestAnswer = 0; // the longest call of the window's

        QElapsedTimer held;
        held.start();
        while (given.size() < written + 20) {
            answerStep(c, given, &longestAnswer);
            QTest::qWait(150);
        }
        QVERIFY(held.elapsed() >= 1500);
        QCOMPARE(c.historyDatabase()->waiting(), given.size() - written);
        QVERIFY2(c.historyDatabase()->problem().startsWith(
                     "Your answer history cannot be saved: another pelomar window is saving."),
                 qPrintable(c.historyDatabase()->problem()));
        QVERIFY(hold.exec("COMMIT"));
        hold.finish();
        holder.close();
        QTRY_COMPARE_WITH_TIMEOUT(c.historyDatabase()->waiting(), 0, 5000);
        ticker.stop();
        QVERIFY2(longestAnswer <= 50, qPrintable(QString::number(longestAnswer)));
        QVERIFY2(longestGap <= 50, qPrintable(QString::number(longestGap)));
        qInfo("longest answer %lld ms, longest time away from the events %lld ms", longestAnswer,
              longestGap);
    }
    QSqlDatabase::removeDatabase("holder");
    QCOMPARE(c.historyDatabase()->problem(), QString());
    QCOMPARE(equationsIn(path), given);
}

// What another program may leave as score.json.lock: an empty file (killed while saving),
// one naming a process that is gone, one naming a process that lives (its number reused by
// another program: this very test), or a lock file whose holder was killed while holding it.
// The lock is the kernel's, which ends with its holder: none of them holds up a save.
void TestSaveFaults::locksLeftByAKilledProgram_data() {
    QTest::addColumn<QString>("left");
    QTest::newRow("an empty lock") << "empty";
    QTest::newRow("a lock naming a process that is gone") << "gone";
    QTest::newRow("a lock naming a live process") << "alive";
    QTest::newRow("a lock whose holder was killed") << "killed";
}

void TestSaveFaults::locksLeftByAKilledProgram() {
    QFETCH(QString, left);
    ScopedWorkingDir dir;
    writeFile(dir.filePath("score.json"), kSaved);
    const QString lock = dir.filePath("score.json.lock");
    const auto lockInfo = [](qint64 pid) {
        return QByteArray::number(pid) + "\npelomar\n" + QSysInfo::machineHostName().toUtf8() +
               "\n" + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n";
    };
    if (left == "empty") {
        writeFile(lock, QByteArray());
    } else if (left == "alive") {
        writeFile(lock, lockInfo(QCoreApplication::applicationPid()));
    } else {
        // A child that takes the lock as a save does, and ends, or is killed, holding it.
        const pid_t child = fork();
        if (child == 0) {
            const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT, 0644);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
                _exit(1);
            }
            if (left == "killed") {
                ::pause();
            }
            _exit(0);
        }
        QVERIFY(child > 0);
        if (left == "killed") {
            QTRY_VERIFY(QFile::exists(lock));
            QTest::qWait(50);
            ::kill(child, SIGKILL);
        }
        QVERIFY(waitpid(child, nullptr, 0) == child);
        writeFile(lock, lockInfo(child));
    }
    Controller c(nullptr);
    c.setDifficulty(2);
    QElapsedTimer timer;
    timer.start();
    answer(c, 1);
    QCOMPARE(writeWarnings(), 0);
    QVERIFY(holdsCounters(dir.filePath("score.json"), c));
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter("score.json"),
             QStringList{"score.json"});
}

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
