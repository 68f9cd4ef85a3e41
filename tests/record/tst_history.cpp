// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Constant.h"
#include "model/EquationText.h"
#include "play/Controller.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>

// The answer history as a learner's play writes it: one row per answer, made at the first
// answer, and a file that cannot be written never stops play.
using Access = ControllerTestAccess;

namespace {
// Name of the history in the learner's working folder. The names beside it are built from it:
// "-wal" for SQLite's write-ahead log, ".unreadable" for a file moved aside and ".unreadable-2"
// when that name is taken.
const char *const kHistory = "pelomar-history.sqlite";

// A connection of the test's own to a history file, closed again with the object.
class Reader {
public:
    // Qt keeps connections in a registry by name, and adding a second one under a name in use
    // replaces the first. The counter gives each object a name of its own, so a test can hold
    // several Readers open at once.
    explicit Reader(const QString &path) : m_name(QStringLiteral("reader-%1").arg(++s_count)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        // SQLite makes the file when there is none, so the tests also use a Reader to build older,
        // newer and foreign histories before a Controller meets them.
        db.setDatabaseName(path);
        db.open();
    }
    ~Reader() {
        // The handle given by database() is a temporary that is gone at the end of this statement.
        // removeDatabase() needs that: Qt complains when a connection is removed while a handle to
        // it is still alive.
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // The first column of every row the statement gives.
    QVariantList column(const QString &statement) const {
        // A statement that fails gives an empty list, the same as one without rows. value() then
        // gives an invalid QVariant, which reads as 0 or as an empty string.
        QVariantList values;
        QSqlQuery query(QSqlDatabase::database(m_name));
        if (query.exec(statement)) {
            while (query.next()) {
                values.append(query.value(0));
            }
        }
        return values;
    }
    QVariant value(const QString &statement) const { return column(statement).value(0); }
    // For statements whose rows are not wanted. They run on the object's one connection, so a
    // transaction begun in one call stays open until a later call ends it, as the outbox test does
    // with BEGIN EXCLUSIVE and ROLLBACK.
    bool exec(const QString &statement) const {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(statement);
    }

private:
    static int s_count;
    QString m_name;
};
int Reader::s_count = 0;

// A wrong answer where the step has one, then the correct one, and the next step shown at
// once; a new task when the equation is solved. Returns the answers given.
int play(Controller &c, int steps) {
    // Every step gives one answer, or two where it has a wrong choice. Four steps of which two
    // have a wrong choice give 4 + 2 = 6. The number depends on the tasks drawn, so callers
    // compare with the returned count and not with a fixed one.
    int answers = 0;
    for (int i = 0; i < steps; ++i) {
        // A negative index means that this step offers no wrong choice, so it gets the correct
        // answer alone.
        const int wrong = Access::wrongButton(&c);
        if (wrong >= 0) {
            c.buttonClicked(wrong);
            ++answers;
        }
        c.buttonClicked(Access::correctButton(&c));
        ++answers;
        c.displayOneMoreStep();
        // Looked at after the next step is shown, because a solved equation has no further step to
        // answer. The new task gives the next round of the loop something to click.
        if (Access::solved(&c)) {
            c.startANewTask();
        }
    }
    return answers;
}

// A file that is missing or cannot be opened reads as empty. Where two readings are compared, an
// empty first one would prove nothing, which is why some tests check for that before they go on.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSharedPointer<Expression> var(const char *name) {
    return QSharedPointer<Variable>::create(QString::fromLatin1(name));
}
QSharedPointer<Expression> num(double value) {
    return QSharedPointer<Constant>::create(value);
}
// Builds the trees for the display table. The operands are taken by value and moved on, so nested
// calls pass their results up without further reference counting. Roots and powers take their
// degree as the right operand, as in op(T::SQU, var("y"), num(3)) for y³.
QSharedPointer<Expression> op(OperatorType type, QSharedPointer<Expression> left,
                              QSharedPointer<Expression> right) {
    return QSharedPointer<Operator>::create(type, std::move(left), std::move(right));
}
} // namespace

// Lets the pointer type be a column of a test table and be fetched from it. The macro has to stand
// at global scope, outside the unnamed namespace, and before the type is first used as a column.
Q_DECLARE_METATYPE(QSharedPointer<Expression>)

class TestHistory : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order they are declared. A slot whose name ends in _data is
    // not a test: it fills the table for the slot it is named after, which then runs once per row.
    void everyAnswerIsOneRow();
    void displayForm_data();
    void displayForm();
    void unwritableHistoryKeepsPlayGoing_data();
    void unwritableHistoryKeepsPlayGoing();
    void readOnlyFolder();
    void folderDeletedWhileOpen();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void newerFileIsNeverWritten();
    void foreignFileIsNeverChanged_data();
    void foreignFileIsNeverChanged();
    void versionOneAnswersAreKept();
    void versionTwoAnswersGetUuids();
    void outboxHoldsTheAnswersToSend();
    void answersOnlyInAWalAreKept();
    void oldWalIsNeverReplayed();
    void settingsAreKept();
};

// Gives three answers, a wrong and a right one to the first step and a right one to the next, and
// then reads the three rows back column by column. The expected lists below follow that order.
void TestHistory::everyAnswerIsOneRow() {
    ScopedWorkingDir dir;
    // One millisecond of slack here and another at the end, because the stored times are cut to
    // milliseconds and could otherwise fall just outside the span.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    Controller c(nullptr);
    // Making a Controller must not make the file. It appears with the first answer, as the check
    // after the first click shows.
    QVERIFY(!QFile::exists(dir.filePath(kHistory)));
    c.setDifficulty(1);
    // Some steps offer no wrong choice, and this test needs one. Up to 100 new tasks are tried,
    // and the check below fails if none of them has it.
    for (int attempt = 0; attempt < 100 && Access::wrongButton(&c) < 0; ++attempt) {
        c.startANewTask();
    }
    const int wrong = Access::wrongButton(&c);
    QVERIFY(wrong >= 0);
    // What the rows must hold is read now, while this step and its choices are the current ones.
    // After displayOneMoreStep() the same calls tell of the next step.
    const QString first = EquationText::display(*Access::steps(&c).last());
    const int firstType = int(c.currentSolveStrategy()->solveType());
    const int mistake = Access::mistakes(&c).value(wrong);
    const QString wrongLine = EquationText::display(*c.choiceModel()->candidate(wrong));
    const QString rightLine =
        EquationText::display(*c.choiceModel()->candidate(Access::correctButton(&c)));
    // Gives the first answer a known least time: its row must show at least 0.03 seconds.
    QTest::qWait(30);
    c.buttonClicked(wrong);
    QVERIFY(QFile::exists(dir.filePath(kHistory)));
    c.solveStrategyInfoContent(); // the hint, opened after the wrong answer
    c.buttonClicked(Access::correctButton(&c));
    c.displayOneMoreStep();
    // A step shown anew has no hint opened and no answer yet.
    const bool anotherStep = !Access::solved(&c);
    // If the first equation is solved there is no further step, so a new task supplies one. Either
    // way the third answer goes to a step not answered before, which its first_answer of 1 relies
    // on.
    if (!anotherStep) {
        c.startANewTask();
    }
    const QString second = EquationText::display(*Access::steps(&c).last());
    const QString secondLine =
        EquationText::display(*c.choiceModel()->candidate(Access::correctButton(&c)));
    c.buttonClicked(Access::correctButton(&c));
    QCOMPARE(c.historyDatabase()->problem(), QString());

    Reader history(dir.filePath(kHistory));
    QCOMPARE(history.value("PRAGMA user_version").toInt(), 3);
    QCOMPARE(history.value("PRAGMA application_id").toLongLong(), qint64(0x50454C4F));
    // A rollback journal: the file is not in WAL mode, and nothing of it lives in a -wal.
    const QByteArray header = readFile(dir.filePath(kHistory)).left(20);
    // Bytes 18 and 19 of an SQLite header are the write and read format versions: 1 for a rollback
    // journal, 2 for WAL. They are read from the raw file because a connection could change the
    // mode or hide it.
    QCOMPARE(int(header.at(18)), 1);
    QCOMPARE(int(header.at(19)), 1);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("%1-wal").arg(kHistory))));
    // The indexes SQLite makes by itself have names beginning with sqlite_autoindex, so the
    // pattern leaves them out. The sort makes the list independent of the order in which the
    // indexes were made.
    QCOMPARE(history.column("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE "
                            "'answers_%' ORDER BY name"),
             (QVariantList{"answers_by_mistake", "answers_by_step", "answers_by_time",
                           "answers_by_type", "answers_with_hint"}));
    // Each answer its own random UUID; without a class server nothing goes into the outbox.
    for (const QVariant &uuid : history.column("SELECT uuid FROM answers")) {
        QCOMPARE(QUuid(uuid.toString()).version(), QUuid::Random);
    }
    QCOMPARE(history.value("SELECT count(DISTINCT uuid) FROM answers").toInt(), 3);
    QCOMPARE(history.value("SELECT count(*) FROM outbox").toInt(), 0);
    // Two answers to one step repeat its equation, so the first two rows are alike here and differ
    // in mistake, first_answer and line.
    QCOMPARE(history.column("SELECT equation FROM answers ORDER BY id"),
             (QVariantList{first, first, second}));
    QCOMPARE(history.column("SELECT difficulty FROM answers"), (QVariantList{1, 1, 1}));
    // 0 stands for a correct answer. The later check that the wrong button's own value is not 0
    // keeps this comparison from passing with three equal rows.
    QCOMPARE(history.column("SELECT mistake FROM answers ORDER BY id"),
             (QVariantList{mistake, 0, 0}));
    QCOMPARE(history.column("SELECT first_answer FROM answers ORDER BY id"),
             (QVariantList{1, 0, 1}));
    // The hint was opened between the two answers to the first step. The answer before it keeps 0,
    // the one after it has 1, and the next step starts again at 0. hint_level follows the same
    // course.
    QCOMPARE(history.column("SELECT hint_opened FROM answers ORDER BY id"),
             (QVariantList{0, 1, 0}));
    QCOMPARE(history.value("SELECT solve_type FROM answers WHERE id = 1").toInt(), firstType);
    QVERIFY(mistake != 0);
    // The line each answer gave, as it was drawn on its button.
    QCOMPARE(history.column("SELECT line FROM answers ORDER BY id"),
             (QVariantList{wrongLine, rightLine, secondLine}));
    QCOMPARE(history.column("SELECT way FROM answers ORDER BY id"), (QVariantList{0, 0, 0}));
    QCOMPARE(history.column("SELECT hint_level FROM answers ORDER BY id"), (QVariantList{0, 1, 0}));
    // The time runs from when the step was shown, not from the previous answer. So the second
    // answer to the same step cannot have less than the first, while the third, on a fresh step,
    // starts near zero and lacks the 30 ms wait. The bound of 30 seconds leaves room for a slow
    // machine.
    const QVariantList seconds = history.column("SELECT seconds FROM answers ORDER BY id");
    QVERIFY2(seconds.value(0).toDouble() >= 0.03 && seconds.value(0).toDouble() < 30,
             qPrintable(seconds.value(0).toString()));
    QVERIFY(seconds.value(1).toDouble() >= seconds.value(0).toDouble());
    QVERIFY(seconds.value(2).toDouble() < seconds.value(1).toDouble());
    const QDateTime after = QDateTime::currentDateTimeUtc().addMSecs(1);
    for (const QVariant &text : history.column("SELECT answered_at FROM answers")) {
        // UTC with exactly three digits of milliseconds and a closing Z. With this fixed width,
        // sorting the text also sorts the times.
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$")
                     .match(text.toString())
                     .hasMatch(),
                 qPrintable(text.toString()));
        const QDateTime at = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
        QVERIFY(at >= before && at <= after);
    }
}

void TestHistory::displayForm_data() {
    QTest::addColumn<QSharedPointer<Expression>>("left");
    QTest::addColumn<QSharedPointer<Expression>>("right");
    QTest::addColumn<QString>("text");
    using T = OperatorType;
    QTest::newRow("sum and product")
        << op(T::ADD, var("a"), var("b")) << op(T::MUL, var("c"), var("d")) << "a + b = c · d";
    // A sum or difference inside a product needs its brackets on either side of the dot, since the
    // product binds more tightly.
    QTest::newRow("sum in a product")
        << op(T::MUL, op(T::SUB, var("a"), var("b")), var("c"))
        << op(T::MUL, var("d"), op(T::ADD, var("e"), num(2))) << "(a - b) · c = d · (e + 2)";
    // Brackets are needed on the right of a minus but not on its left. With a = 9, b = 1, c = 2, d
    // = 3 the tree is worth 9 - 1 - 5 = 3, while a - b - c + d would be 9.
    QTest::newRow("subtracted sum")
        << op(T::SUB, op(T::SUB, var("a"), var("b")), op(T::ADD, var("c"), var("d"))) << var("e")
        << "a - b - (c + d) = e";
    // A product below the line is bracketed, since a reader could take a / c · d as (a / c) · d. A
    // fraction within a fraction keeps its brackets even on the left, where plain left-to-right
    // reading would give the same value.
    QTest::newRow("fractions") << op(T::DIV, op(T::ADD, var("a"), var("b")),
                                     op(T::MUL, var("c"), var("d")))
                               << op(T::DIV, op(T::DIV, var("e"), var("f")), var("g"))
                               << "(a + b) / (c · d) = (e / f) / g";
    QTest::newRow("root and square")
        << op(T::SQT, op(T::ADD, var("a"), var("b")), num(2))
        << op(T::SQU, op(T::ADD, var("c"), var("d")), num(2)) << "√(a + b) = (c + d)²";
    // A single variable needs no brackets under a root or a power. The raised figure comes from
    // the right operand, so the operator SQU with 3 is drawn as a cube.
    QTest::newRow("plain root and square")
        << op(T::SQT, var("x"), num(2)) << op(T::SQU, var("y"), num(3)) << "√x = y³";
}

void TestHistory::displayForm() {
    QFETCH(QSharedPointer<Expression>, left);
    QFETCH(QSharedPointer<Expression>, right);
    QFETCH(QString, text);
    QCOMPARE(EquationText::display(Equation(Equation::RelationType::EQUAL, left, right)), text);
}

void TestHistory::unwritableHistoryKeepsPlayGoing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    // The %1 stays open in the table and is filled in by the test, because the number of waiting
    // answers is known only after the play.
    const QString notAFile = "Your answer history cannot be saved: pelomar-history.sqlite is not "
                             "a file. Answers waiting to be saved: %1.";
    QTest::newRow("folder") << "folder" << notAFile;
    QTest::newRow("FIFO") << "fifo" << notAFile;
    QTest::newRow("dangling link") << "link" << notAFile;
}

void TestHistory::unwritableHistoryKeepsPlayGoing() {
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    ScopedWorkingDir dir;
    const QString path = dir.filePath(kHistory);
    if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(kHistory));
    } else if (kind == "fifo") {
        // Opening a FIFO can block until another process opens its other end. A history that tried
        // to open it could hang the test here, so the kind of file has to be looked at first.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else {
        // The link's target lies in a folder that does not exist. The last check of this test
        // makes sure that following the link did not create that folder.
        QVERIFY(QFile::link(dir.filePath("elsewhere/history"), path));
    }
    Controller c(nullptr);
    c.setDifficulty(2);
    const int answers = play(c, 4);
    // Every answer counts in the score although none could be saved. The same number waits in
    // memory, so nothing is dropped, and the score itself reports no problem.
    QCOMPARE(c.triedSteps(), answers);
    QCOMPARE(c.historyDatabase()->problem(), problem.arg(answers));
    QCOMPARE(c.historyDatabase()->waiting(), answers);
    QCOMPARE(c.scoreStore()->problem(), QString());
    // QDir::System is needed for the list to show a FIFO or a broken link. With it, the list also
    // proves that no journal and no moved-aside file was left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             (QStringList{kHistory, "score.json"}));
    QVERIFY(!QFile::exists(dir.filePath("elsewhere")));
}

void TestHistory::readOnlyFolder() {
    ScopedWorkingDir dir;
    // Read and enter, but not write, for everybody. In such a folder files can be read, but none
    // can be made, renamed or deleted.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // A damaged history in it can be moved aside no more than a new one can be made.
    writeFile(dir.filePath(kHistory), QByteArray(4096, 'x'));
    QVERIFY(QFile::setPermissions(dir.path(), readOnly));
    // 0 when every check held, otherwise the number of the first that failed.
    const int result = asLearner([&]() -> int {
        Controller c(nullptr);
        const int answers = play(c, 3);
        if (c.triedSteps() != answers || answers < 3) {
            return 10;
        }
        const QString problem = c.historyDatabase()->problem();
        // Only the beginning is compared, since the text inside the last brackets is the reason
        // why the move failed.
        if (!problem.startsWith("Your answer history cannot be saved: it cannot be used (it is "
                                "not an SQLite database) and cannot be moved aside (")) {
            return 11;
        }
        // Tries to delete the file through the process's own link to its current folder. The
        // outcome is not looked at here: the comparison after the block shows that the file is
        // still there, byte for byte.
        QFile::remove(QStringLiteral("/proc/self/cwd/") + kHistory);
        return 0;
    });
    // Write permission comes back before the result is checked, since a failing check leaves the
    // function at once and the temporary folder could then not be emptied.
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
    QVERIFY2(result == 0, qPrintable(QStringLiteral("check %1 failed").arg(result)));
    QCOMPARE(readFile(dir.filePath(kHistory)), QByteArray(4096, 'x'));

    // Without a file there, it says why none can be made.
    QVERIFY(QFile::remove(dir.filePath(kHistory)));
    QVERIFY(QFile::setPermissions(dir.path(), readOnly));
    const int empty = asLearner([&]() -> int {
        Controller c(nullptr);
        const int answers = play(c, 2);
        return c.historyDatabase()->problem() ==
                       QStringLiteral("Your answer history cannot be saved: the folder is "
                                      "read-only. Answers waiting to be saved: %1.")
                           .arg(answers)
                   ? 0
                   : 12;
    });
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
    QVERIFY2(empty == 0, qPrintable(QStringLiteral("check %1 failed").arg(empty)));
    QVERIFY(!QFile::exists(dir.filePath(kHistory)));
}

void TestHistory::folderDeletedWhileOpen() {
    // The learner's folder lies inside the temporary one, so it can be deleted and made again
    // while its parent stays.
    QTemporaryDir parent;
    const QString folder = parent.filePath("learner");
    QVERIFY(QDir(parent.path()).mkdir("learner"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    {
        Controller c(nullptr);
        play(c, 1);
        QVERIFY(QFile::exists(QDir(folder).filePath(kHistory)));
        // The working folder of the process is still the deleted one, even after a folder of the
        // same name is made. A path would lead to the new folder, so the history has to notice
        // that its own is gone.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir(parent.path()).mkdir("learner"));
        const int answers = play(c, 2);
        QVERIFY(c.triedSteps() >= answers);
        // The answers of the first play were saved before the folder went, so only those of the
        // second play wait. triedSteps() may include both plays, hence the >= above.
        QCOMPARE(c.historyDatabase()->problem(),
                 QStringLiteral("Your answer history cannot be saved: its folder no longer "
                                "exists. Answers waiting to be saved: %1.")
                     .arg(answers));
    }
    // Done before the temporary folder is removed at the end of the test, so that the process is
    // not left in a folder that no longer exists.
    QDir::setCurrent(previous);
    // The folder of the same name made anew is another folder: nothing went there.
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestHistory::damagedFileIsMovedAside_data() {
    QTest::addColumn<bool>("pagesOnly");
    QTest::newRow("not a database") << false;
    // The header reads, so opening works; the damage shows only when the answer is written.
    QTest::newRow("damaged pages") << true;
}

void TestHistory::damagedFileIsMovedAside() {
    QFETCH(bool, pagesOnly);
    ScopedWorkingDir dir;
    // SQLite's header begins with these 15 characters and a zero byte. Here the sixteenth byte is
    // 0x7f, so the file looks like a database at first sight but is refused.
    QByteArray damaged = "SQLite format 3" + QByteArray(2000, '\x7f');
    if (pagesOnly) {
        {
            // This Controller lives in a block of its own, so the file is closed and complete when
            // it is read below.
            Controller c(nullptr);
            play(c, 30);
        }
        damaged = readFile(dir.filePath(kHistory));
        QVERIFY(damaged.size() > 4 * 4096);
        // The first 4096 bytes, with the header and the list of tables, stay as they are, and
        // everything after them becomes 0xff. A file of 20480 bytes thus loses its last 16384. The
        // size check above makes sure there are several pages to damage.
        damaged.replace(4096, damaged.size() - 4096, QByteArray(damaged.size() - 4096, '\xff'));
    }
    writeFile(dir.filePath(kHistory), damaged);
    // The first choice of name is already taken, so the damaged file has to go to ".unreadable-2"
    // and leave the older one alone.
    writeFile(dir.filePath(QStringLiteral("%1.unreadable").arg(kHistory)), "an older one");
    {
        Controller c(nullptr);
        const int answers = play(c, 2);
        // The window says where the old one is kept, for the whole run.
        const QString problem = c.historyDatabase()->problem();
        // Beginning and end are compared without the reason between them, which need not be the
        // same for both rows of the table.
        QVERIFY2(problem.startsWith("The answer history could not be used (") &&
                     problem.endsWith(QStringLiteral("it is kept unchanged as %1.unreadable-2, and "
                                                     "a new history was started.")
                                          .arg(dir.filePath(kHistory))),
                 qPrintable(problem));
        Reader history(dir.filePath(kHistory));
        // The answer whose writing brought the damage to light must be in the new file too, so the
        // count is that of all answers given.
        QCOMPARE(history.value("SELECT count(*) FROM answers").toInt(), answers);
        QCOMPARE(history.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    }
    QCOMPARE(readFile(dir.filePath(QStringLiteral("%1.unreadable").arg(kHistory))),
             QByteArray("an older one"));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("%1.unreadable-2").arg(kHistory))), damaged);
}

void TestHistory::newerFileIsNeverWritten() {
    ScopedWorkingDir dir;
    {
        Reader newer(dir.filePath(kHistory));
        QVERIFY(newer.exec("CREATE TABLE answers (id INTEGER PRIMARY KEY, future TEXT)"));
        // Any version above the 3 this program writes will do. Such a file is neither moved aside
        // nor changed, since a newer program can still use it.
        QVERIFY(newer.exec("PRAGMA user_version = 7"));
    }
    const QByteArray before = readFile(dir.filePath(kHistory));
    Controller c(nullptr);
    const int answers = play(c, 2);
    QCOMPARE(c.triedSteps(), answers);
    QCOMPARE(c.historyDatabase()->problem(),
             QStringLiteral("Your answer history cannot be saved: it was made by a newer version "
                            "of pelomar. Answers waiting to be saved: %1.")
                 .arg(answers));
    // A setting is refused as an answer is. Without this, a mere change of setting could write to
    // the newer file.
    QVERIFY(!c.historyDatabase()->setWeakSpotPractice(true));
    QCOMPARE(readFile(dir.filePath(kHistory)), before);
}

void TestHistory::foreignFileIsNeverChanged_data() {
    QTest::addColumn<QStringList>("statements");
    // A file with no application id and tables of another program's (this once counted as a
    // history of version 0 and was given our tables).
    QTest::newRow("a table of its own")
        << QStringList{"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('kept')"};
    // Table name and version fit a history of ours, but the columns do not, so neither the name
    // nor the version may decide alone.
    QTest::newRow("an answers table of its own") << QStringList{
        "CREATE TABLE answers (id INTEGER PRIMARY KEY, question TEXT, reply TEXT)",
        "INSERT INTO answers VALUES (1, 'capital of Peru', 'Lima')", "PRAGMA user_version = 1"};
    // Here the columns are those of a real history and the version is a known one. The application
    // id alone marks the file as another program's.
    QTest::newRow("another application id")
        << QStringList{"CREATE TABLE answers (id INTEGER PRIMARY KEY, answered_at TEXT NOT NULL,"
                       " difficulty INTEGER NOT NULL, equation TEXT NOT NULL, solve_type INTEGER"
                       " NOT NULL, mistake INTEGER NOT NULL, first_answer INTEGER NOT NULL,"
                       " seconds REAL NOT NULL, hint_opened INTEGER NOT NULL)",
                       "PRAGMA user_version = 2", "PRAGMA application_id = 1886350451"};
    // In WAL mode, a file SQLite changes by merely opening it (its -wal and -shm).
    QTest::newRow("in WAL mode") << QStringList{"PRAGMA journal_mode = WAL",
                                                "CREATE TABLE notes (text TEXT)",
                                                "PRAGMA application_id = 42"};
}

void TestHistory::foreignFileIsNeverChanged() {
    QFETCH(QStringList, statements);
    ScopedWorkingDir dir;
    {
        Reader other(dir.filePath(kHistory));
        for (const QString &statement : statements) {
            QVERIFY2(other.exec(statement), qPrintable(statement));
        }
    }
    // Read after the Reader has closed, when the file has its final bytes. The moved file is
    // compared with these.
    const QByteArray before = readFile(dir.filePath(kHistory));
    QVERIFY(!before.isEmpty());
    Controller c(nullptr);
    const int answers = play(c, 1);
    QCOMPARE(c.historyDatabase()->problem(),
             QStringLiteral("The answer history could not be used (it belongs to another "
                            "program): it is kept unchanged as %1.unreadable, and a new history "
                            "was started.")
                 .arg(dir.filePath(kHistory)));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("%1.unreadable").arg(kHistory))), before);
    // Both patterns need at least one character after ".unreadable", so the moved file itself does
    // not match. A second copy or a -wal or -shm left beside it would.
    QCOMPARE(QDir(dir.path()).entryList({"*.unreadable-*", "*.unreadable?*"}), QStringList());
    Reader history(dir.filePath(kHistory));
    QCOMPARE(history.value("SELECT count(*) FROM answers").toInt(), answers);
    QCOMPARE(history.value("PRAGMA application_id").toLongLong(), qint64(0x50454C4F));
}

void TestHistory::versionOneAnswersAreKept() {
    // A history of the first version: the answers it holds stay, read as chosen answers
    // whose line was not kept, and the new answers carry their line.
    ScopedWorkingDir dir;
    {
        Reader older(dir.filePath(kHistory));
        // The first version's columns: way, line, hint_level and uuid are absent and have to be
        // added when the file is brought up to date. No application id is set either.
        QVERIFY(older.exec("CREATE TABLE answers (id INTEGER PRIMARY KEY, answered_at TEXT NOT "
                           "NULL, difficulty INTEGER NOT NULL, equation TEXT NOT NULL, solve_type "
                           "INTEGER NOT NULL, mistake INTEGER NOT NULL, first_answer INTEGER NOT "
                           "NULL, seconds REAL NOT NULL, hint_opened INTEGER NOT NULL)"));
        QVERIFY(older.exec("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
        QVERIFY(older.exec("INSERT INTO answers VALUES (1, '2026-12-01T10:00:00.000Z', 2, "
                           "'a = b', 3, 0, 1, 2.5, 1)"));
        QVERIFY(older.exec("PRAGMA user_version = 1"));
    }
    Controller c(nullptr);
    const int answers = play(c, 1);
    QCOMPARE(c.historyDatabase()->problem(), QString());
    Reader history(dir.filePath(kHistory));
    QCOMPARE(history.value("PRAGMA user_version").toInt(), 3);
    // A history of ours from before the application id: stamped now.
    QCOMPARE(history.value("PRAGMA application_id").toLongLong(), qint64(0x50454C4F));
    QCOMPARE(history.value("SELECT count(*) FROM answers").toInt(), answers + 1);
    // In SQL, joining with NULL gives NULL, so one unset column would make the whole text empty.
    // The result reads: equation a = b, way 0, no line, hint level 0 and the old hint_opened of 1.
    QCOMPARE(history
                 .value("SELECT equation || '|' || way || '|' || line || '|' || hint_level "
                        "|| '|' || hint_opened FROM answers WHERE id = 1")
                 .toString(),
             QStringLiteral("a = b|0||0|1"));
    QCOMPARE(history.value("SELECT count(*) FROM answers WHERE id > 1 AND line = ''").toInt(), 0);
}

void TestHistory::versionTwoAnswersGetUuids() {
    // A history of the second version: its answers keep every value and each gets a UUID of
    // its own; none of them goes into the outbox, which only answers given while a class
    // server is configured reach.
    ScopedWorkingDir dir;
    // Every column of version 2 joined into one text per row. uuid is left out, so the same query
    // works on the old table and on the new one, and the two results can be compared directly.
    const QString columns = QStringLiteral(
        "id || '|' || answered_at || '|' || difficulty || '|' || equation || '|' || solve_type "
        "|| '|' || mistake || '|' || first_answer || '|' || seconds || '|' || hint_opened || '|' "
        "|| way || '|' || line || '|' || hint_level");
    QVariantList before;
    {
        Reader older(dir.filePath(kHistory));
        QVERIFY(older.exec("CREATE TABLE answers (id INTEGER PRIMARY KEY, answered_at TEXT NOT "
                           "NULL, difficulty INTEGER NOT NULL, equation TEXT NOT NULL, solve_type "
                           "INTEGER NOT NULL, mistake INTEGER NOT NULL, first_answer INTEGER NOT "
                           "NULL, seconds REAL NOT NULL, hint_opened INTEGER NOT NULL, way INTEGER "
                           "NOT NULL DEFAULT 0, line TEXT NOT NULL DEFAULT '', hint_level INTEGER "
                           "NOT NULL DEFAULT 0)"));
        QVERIFY(older.exec("CREATE INDEX answers_by_time ON answers(answered_at)"));
        QVERIFY(older.exec("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
        for (int row = 1; row <= 50; ++row) {
            // Row 7 is answered at 10:00:07, has the equation a = b + 7, the line a = 7 and
            // mistake 0. Even rows have mistake 4. The values differ from row to row, so mixed-up
            // rows would show.
            QVERIFY(older.exec(QStringLiteral("INSERT INTO answers VALUES (%1, "
                                              "'2026-12-01T10:00:%2.000Z', 2, 'a = b + %1', 3, "
                                              "%3, 1, 2.5, 0, 1, 'a = %1', 2)")
                                   .arg(row)
                                   .arg(row % 60, 2, 10, QLatin1Char('0'))
                                   .arg(row % 2 ? 0 : 4)));
        }
        QVERIFY(older.exec("INSERT INTO settings VALUES ('answerWay', 'write')"));
        // The same number as the 0x50454C4F checked elsewhere, written in decimal: the file counts
        // as one of ours.
        QVERIFY(older.exec("PRAGMA application_id = 1346718799"));
        QVERIFY(older.exec("PRAGMA user_version = 2"));
        before = older.column(QStringLiteral("SELECT %1 FROM answers ORDER BY id").arg(columns));
    }
    QCOMPARE(before.size(), 50);
    {
        Controller c(nullptr);
        // The stored answerWay of 'write' is in force from the start, so settings outlive the
        // change of version. Writing is then switched off because play() answers by clicking
        // buttons.
        QVERIFY(c.writing());
        c.setWriting(false);
        const int answers = play(c, 1);
        QCOMPARE(c.historyDatabase()->problem(), QString());
        QVERIFY(answers >= 1);
    }
    Reader history(dir.filePath(kHistory));
    QCOMPARE(history.value("PRAGMA user_version").toInt(), 3);
    QCOMPARE(history.column(
                 QStringLiteral("SELECT %1 FROM answers WHERE id <= 50 ORDER BY id").arg(columns)),
             before);
    // Lower case and without braces. The 4 marks a random UUID, and the 8, 9, a or b after the
    // next dash is the standard variant.
    const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    const QVariantList uuids = history.column("SELECT uuid FROM answers ORDER BY id");
    QVERIFY(uuids.size() > 50);
    for (const QVariant &uuid : uuids) {
        QVERIFY2(form.match(uuid.toString()).hasMatch(), qPrintable(uuid.toString()));
    }
    QCOMPARE(history.value("SELECT count(DISTINCT uuid) FROM answers").toInt(), uuids.size());
    QCOMPARE(history.value("SELECT count(*) FROM outbox").toInt(), 0);
}

void TestHistory::outboxHoldsTheAnswersToSend() {
    ScopedWorkingDir dir;
    const ScoreFolder folder;
    HistoryDatabase history(folder);
    QSignalSpy grown(&history, &HistoryDatabase::outboxGrown);
    AnswerRecord answer;
    answer.equation = QStringLiteral("before the server");
    // Recorded before keepOutbox(true), so this answer goes into the history alone. It must not
    // turn up in the outbox later, nor raise the signal.
    QVERIFY(history.record(answer));
    QCOMPARE(grown.count(), 0);
    history.keepOutbox(true);
    for (int i = 1; i <= 3; ++i) {
        answer.equation = QStringLiteral("sent %1").arg(i);
        QVERIFY(history.record(answer));
    }
    QCOMPARE(grown.count(), 3);
    // Answers that wait in memory while another program holds the file reach the outbox with
    // their answer, in the same transaction, once it can be written.
    {
        Reader other(dir.filePath(kHistory));
        // An exclusive transaction on another connection keeps everybody else from the file.
        // record() then returns false and the answer waits in memory, until the next record()
        // after the ROLLBACK writes it first and its own answer second.
        QVERIFY(other.exec("BEGIN EXCLUSIVE"));
        answer.equation = QStringLiteral("sent 4");
        QVERIFY(!history.record(answer));
        QCOMPARE(history.waiting(), 1);
        QVERIFY(other.exec("ROLLBACK"));
    }
    answer.equation = QStringLiteral("sent 5");
    QVERIFY(history.record(answer));

    QList<AnswerRecord> waiting;
    // The arguments are the id to start after, the greatest number of answers and the list to
    // fill. Starting after 0 gives the whole outbox, oldest first.
    QVERIFY(history.outbox(0, 100, waiting));
    QStringList equations;
    for (const AnswerRecord &kept : waiting) {
        equations.append(kept.equation);
    }
    QCOMPARE(equations, (QStringList{"sent 1", "sent 2", "sent 3", "sent 4", "sent 5"}));
    {
        Reader reader(dir.filePath(kHistory));
        for (const AnswerRecord &kept : waiting) {
            QCOMPARE(
                reader.value(QStringLiteral("SELECT uuid FROM answers WHERE id = %1").arg(kept.id))
                    .toString(),
                kept.uuid.toString(QUuid::WithoutBraces));
        }
    }
    QList<AnswerRecord> afterTwo;
    // Starts after "sent 2" and takes two of the three that remain, "sent 3" and "sent 4". The id
    // given is itself left out.
    QVERIFY(history.outbox(waiting.at(1).id, 2, afterTwo));
    QCOMPARE(afterTwo.size(), 2);
    QCOMPARE(afterTwo.first().equation, QStringLiteral("sent 3"));

    // Removes everything up to and including the id given: of five answers the first three go and
    // two stay. The list is then filled afresh, not added to, or its size would not be 2.
    QVERIFY(history.removeFromOutbox(waiting.at(2).id));
    QVERIFY(history.outbox(0, 100, waiting));
    QCOMPARE(waiting.size(), 2);
    QCOMPARE(waiting.first().equation, QStringLiteral("sent 4"));
    // Taken out of the outbox, never out of the history.
    Reader reader(dir.filePath(kHistory));
    // One answer from before the outbox was kept and the five sent ones.
    QCOMPARE(reader.value("SELECT count(*) FROM answers").toInt(), 6);
}

namespace {
// A history as the versions that wrote in WAL mode left it when they were killed: `rows`
// answers, all of them still in the -wal beside a main file that holds none. Made in `from`
// (kept open meanwhile, so nothing is checkpointed) and copied into `to`.
bool walHistory(const QString &from, const QString &to, int rows) {
    Reader wal(QDir(from).filePath(kHistory));
    // The order matters: WAL mode and the switched-off checkpoint come before the first table, so
    // that tables and rows stay in the log and do not reach the main file.
    QStringList statements{"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
                           "CREATE TABLE answers (id INTEGER PRIMARY KEY, answered_at TEXT NOT "
                           "NULL, difficulty INTEGER NOT NULL, equation TEXT NOT NULL, solve_type "
                           "INTEGER NOT NULL, mistake INTEGER NOT NULL, first_answer INTEGER NOT "
                           "NULL, seconds REAL NOT NULL, hint_opened INTEGER NOT NULL, way INTEGER "
                           "NOT NULL DEFAULT 0, line TEXT NOT NULL DEFAULT '', hint_level INTEGER "
                           "NOT NULL DEFAULT 0)",
                           "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                           "PRAGMA user_version = 2"};
    for (int i = 1; i <= rows; ++i) {
        statements << QStringLiteral("INSERT INTO answers (answered_at, difficulty, equation, "
                                     "solve_type, mistake, first_answer, seconds, hint_opened) "
                                     "VALUES ('2026-12-01T10:00:00.000Z', 1, 'x = %1', 1, 0, 1, "
                                     "1.0, 0)")
                          .arg(i);
    }
    for (const QString &statement : statements) {
        if (!wal.exec(statement)) {
            return false;
        }
    }
    // Copied while the connection is open, since closing it would move the log into the main file
    // and delete it. The -shm is left out because SQLite rebuilds it from the -wal.
    for (const char *suffix : {"", "-wal"}) {
        if (!QFile::copy(QDir(from).filePath(kHistory + QString::fromLatin1(suffix)),
                         QDir(to).filePath(kHistory + QString::fromLatin1(suffix)))) {
            return false;
        }
    }
    return true;
}

// The equations of the answers in the file alone, read without any journal beside it.
QVariantList equationsOfTheFileAlone(const QString &path) {
    // Under another name in an empty folder, SQLite finds no journal to go with the file. An
    // answer still in a -wal would therefore be missing from the result. A failed copy gives an
    // empty list.
    QTemporaryDir copy;
    const QString alone = copy.filePath("alone.sqlite");
    if (!QFile::copy(path, alone)) {
        return {};
    }
    Reader reader(alone);
    return reader.column("SELECT equation FROM answers ORDER BY id");
}
} // namespace

void TestHistory::answersOnlyInAWalAreKept() {
    ScopedWorkingDir dir;
    QTemporaryDir made;
    QVERIFY(walHistory(made.path(), dir.path(), 3));
    // At most one page of 4096 bytes, which confirms that the answers are in the log and that the
    // test starts from the state it is about.
    QVERIFY(QFileInfo(dir.filePath(kHistory)).size() <= 4096);
    {
        Controller c(nullptr);
        play(c, 1);
        QCOMPARE(c.historyDatabase()->problem(), QString());
        // From the first answer on, the file alone holds them all.
        const QVariantList equations = equationsOfTheFileAlone(dir.filePath(kHistory));
        QVERIFY2(equations.size() >= 4, qPrintable(QString::number(equations.size())));
        QCOMPARE(equations.mid(0, 3), (QVariantList{"x = 1", "x = 2", "x = 3"}));
    }
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("%1-wal").arg(kHistory))));
    const QByteArray header = readFile(dir.filePath(kHistory)).left(20);
    QCOMPARE(int(header.at(18)), 1);
}

void TestHistory::oldWalIsNeverReplayed() {
    // A history restored from a backup, beside the -wal of another state of it.
    ScopedWorkingDir dir;
    {
        Controller c(nullptr);
        play(c, 2);
    }
    const QString path = dir.filePath(kHistory);
    // What the history holds before the foreign log is laid beside it. The same rows must come
    // first, unchanged, at the end of the test.
    const QVariantList restored = equationsOfTheFileAlone(path);
    QVERIFY(restored.size() >= 2);
    QTemporaryDir made;
    QTemporaryDir walOnly;
    QVERIFY(walHistory(made.path(), walOnly.path(), 5));
    // Of the pair that walHistory() makes, just the log is used. It belongs to a database with
    // five other answers.
    const QByteArray oldWal = readFile(walOnly.filePath(QStringLiteral("%1-wal").arg(kHistory)));
    QVERIFY(!oldWal.isEmpty());

    // What SQLite itself does: it reads a -wal it finds, whatever mode the file is in.
    {
        QTemporaryDir plain;
        QVERIFY(QFile::copy(path, plain.filePath(kHistory)));
        writeFile(plain.filePath(QStringLiteral("%1-wal").arg(kHistory)), oldWal);
        Reader sqlite(plain.filePath(kHistory));
        // Shows that the danger is real: SQLite by itself gives other rows than the restored ones.
        // Without this check the rest of the test could pass without the guard doing anything.
        QVERIFY2(sqlite.column("SELECT equation FROM answers ORDER BY id") != restored,
                 "SQLite no longer plays back an old -wal: the guard may go");
    }

    writeFile(dir.filePath(QStringLiteral("%1-wal").arg(kHistory)), oldWal);
    Controller c(nullptr);
    const int answers = play(c, 1);
    // Both values are filled in by one arg() call, so a percent sign in the folder's path is not
    // taken for a place marker.
    QVERIFY2(
        c.historyDatabase()->problem().startsWith(
            QStringLiteral("%1-wal did not belong to the answer history and is kept as %2")
                .arg(kHistory, dir.filePath(QStringLiteral("%1-wal.unreadable").arg(kHistory)))),
        qPrintable(c.historyDatabase()->problem()));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("%1-wal.unreadable").arg(kHistory))), oldWal);
    const QVariantList now = equationsOfTheFileAlone(path);
    // The old rows and the new answers, with none of the log's five. The log itself is kept byte
    // for byte under its new name.
    QCOMPARE(now.size(), restored.size() + answers);
    QCOMPARE(now.mid(0, restored.size()), restored);
}

void TestHistory::settingsAreKept() {
    ScopedWorkingDir dir;
    {
        Controller c(nullptr);
        QVERIFY(!c.historyDatabase()->weakSpotPractice());
        // Asking for a setting must not make the file, and the database handle stays invalid. The
        // first setting stored makes both, even before any answer.
        QVERIFY(!QFile::exists(dir.filePath(kHistory)));
        QVERIFY(!c.historyDatabase()->database().isValid());
        QVERIFY(c.historyDatabase()->setWeakSpotPractice(true));
    }
    // A second Controller stands for the next start of the program and can know the setting from
    // the file alone.
    Controller c(nullptr);
    QVERIFY(c.historyDatabase()->weakSpotPractice());
    QCOMPARE(c.historyDatabase()->setting("missing", "fallback"), QStringLiteral("fallback"));
    // The file exists now, so reading a setting is enough to open it, without an answer being
    // recorded first.
    QVERIFY(c.historyDatabase()->database().isOpen());
}

// Makes a main() with a QCoreApplication, so the tests run without a display. The .moc is included
// after it because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
