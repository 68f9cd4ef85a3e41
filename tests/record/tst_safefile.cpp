// SPDX-License-Identifier: GPL-3.0-or-later
// The file-safety unit alone: what it tells of a name, where it moves a file aside and how it
// explains a failed write.
#include "record/SafeFile.h"
#include "record/ScoreFolder.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Kind = SafeFile::Kind;
using Reason = SafeFile::Reason;
using Subject = SafeFile::Subject;
using Writing = SafeFile::Writing;
using Reported = SafeFile::Reported;
// The enums are carried in the data tables below as QVariant values, so each one has to be
// declared as a metatype, at global scope, before the first addColumn or QFETCH names it.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Reason)
Q_DECLARE_METATYPE(Subject)
Q_DECLARE_METATYPE(Writing)
Q_DECLARE_METATYPE(Reported)

namespace {
const QString kName = QStringLiteral("score.json");

// A file that cannot be opened gives a phrase instead of an empty array, so a missing file never
// passes for an empty one in the comparisons below.
QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// Puts under `name` in the working folder what `what` names.
void make(const QString &what, const QString &name) {
    const QByteArray path = QFile::encodeName(name);
    if (what == "file") {
        CHECKED(writeFile(name, "{}"));
    } else if (what == "folder") {
        QVERIFY(QDir().mkdir(name));
    } else if (what == "FIFO") {
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    } else if (what == "socket") {
        // The name in the folder appears with bind, not with socket, and it stays there after the
        // descriptor is closed.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed and one byte is held back, so the path ends in a null whatever
        // its length.
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        // The result is kept and compared only after close, because a failing QCOMPARE returns at
        // once and would leave the descriptor open.
        const int bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::close(fd);
        QCOMPARE(bound, 0);
    } else if (what == "link to a file") {
        CHECKED(writeFile("target", "{}"));
        QVERIFY(QFile::link("target", name));
    } else if (what == "link to a folder") {
        QVERIFY(QDir().mkdir("target"));
        QVERIFY(QFile::link("target", name));
    } else if (what == "link to a device") {
        QVERIFY(QFile::link("/dev/null", name));
    } else if (what == "dangling link") {
        // No folder `gone` is ever made, so the link exists while following it fails with ENOENT.
        QVERIFY(QFile::link("gone/score.json", name));
    } else if (what == "link loop") {
        // The link names itself, so following it fails with ELOOP and not with ENOENT.
        QVERIFY(QFile::link(name, name));
    } else {
        // Only "nothing" may reach this branch. A misspelt `what` in a data table fails here
        // instead of passing as an empty folder.
        QVERIFY2(what == "nothing", qPrintable(what));
    }
}
} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row. A ScoreFolder stands for the folder that was current when it was built, so the cases
// that work on files change the working folder first and build it afterwards.
class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void whatStandsUnderTheName_data();
    void whatStandsUnderTheName();
    void aDeviceIsTold();
    void movesToTheFirstFreeName_data();
    void movesToTheFirstFreeName();
    void companionsFollow();
    void neverReplacesWhenEveryNameIsTaken();
    void whyAWriteFailed_data();
    void whyAWriteFailed();
    void aRemovedFolderComesFirst();
    void texts_data();
    void texts();
};

void TestSafeFile::whatStandsUnderTheName_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    // The errno met when looking the name up or following its link. It is 0 where that worked, and
    // also where there is simply nothing under the name.
    QTest::addColumn<int>("error");
    QTest::newRow("nothing") << "nothing" << kName << Kind::Missing << 0;
    QTest::newRow("file") << "file" << kName << Kind::File << 0;
    QTest::newRow("folder") << "folder" << kName << Kind::Folder << 0;
    QTest::newRow("FIFO") << "FIFO" << kName << Kind::Fifo << 0;
    QTest::newRow("socket") << "socket" << kName << Kind::Socket << 0;
    QTest::newRow("link to a file") << "link to a file" << kName << Kind::LinkToFile << 0;
    // What a link leads to is told only as far as file or not: a folder and a device give the same
    // kind here, though each has its own kind when it stands under the name itself.
    QTest::newRow("link to a folder") << "link to a folder" << kName << Kind::LinkToOther << 0;
    QTest::newRow("link to a device") << "link to a device" << kName << Kind::LinkToOther << 0;
    QTest::newRow("dangling link") << "dangling link" << kName << Kind::DanglingLink << ENOENT;
    // A loop shares its kind with a link to nowhere. Only the error tells them apart, ELOOP here
    // and ENOENT above.
    QTest::newRow("link loop") << "link loop" << kName << Kind::DanglingLink << ELOOP;
    // 300 characters are more than the 255 bytes Linux file systems commonly allow for one name,
    // so the lookup itself fails. That is Unreachable and not Missing, since the failure does not
    // say that the name is free.
    QTest::newRow("a name too long to look up")
        << "nothing" << QString(300, 'n') << Kind::Unreachable << ENAMETOOLONG;
}

void TestSafeFile::whatStandsUnderTheName() {
    QFETCH(QString, what);
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(int, error);
    ScopedWorkingDir dir;
    CHECKED(make(what, name));
    const ScoreFolder folder;
    const SafeFile::Entry entry = SafeFile(folder, name, Subject::Scores).inspect();
    QCOMPARE(entry.kind, kind);
    QCOMPARE(entry.error, error);
    // A link counts as a file only where it leads to one. LinkToOther and DanglingLink give false,
    // as do the kinds that are no link.
    QCOMPARE(entry.isFile(), kind == Kind::File || kind == Kind::LinkToFile);
}

// Creating a device node takes privileges, so the one in /dev is looked at instead. The working
// folder is put back before inspect runs, which shows that "null" is looked up in the folder held
// by ScoreFolder and not in the current one.
void TestSafeFile::aDeviceIsTold() {
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent("/dev"));
    const ScoreFolder folder;
    QDir::setCurrent(previous);
    QCOMPARE(SafeFile(folder, "null", Subject::Scores).inspect().kind, Kind::Device);
}

void TestSafeFile::movesToTheFirstFreeName_data() {
    QTest::addColumn<QString>("what");
    // A plain entry is made as a file, one starting with "folder:" as a folder and one starting
    // with "link:" as a dangling link.
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("aside");
    // The first aside name carries no number and the second ends in -2, so there is never a -1.
    QTest::newRow("nothing taken") << "file" << QStringList{} << "score.json.unreadable";
    QTest::newRow("the first two taken")
        << "file" << QStringList{"score.json.unreadable", "score.json.unreadable-2"}
        << "score.json.unreadable-3";
    // The search takes the lowest free number, not the one after the highest: with the plain name
    // and -3 taken, the file goes to -2.
    QTest::newRow("a gap") << "file"
                           << QStringList{"score.json.unreadable", "score.json.unreadable-3"}
                           << "score.json.unreadable-2";
    // Whatever stands under a name keeps it: a folder, and a link that leads nowhere.
    QTest::newRow("taken by a folder and a dangling link")
        << "file" << QStringList{"folder:score.json.unreadable", "link:score.json.unreadable-2"}
        << "score.json.unreadable-3";
    // The link itself is moved, pointing where it pointed.
    QTest::newRow("a dangling link moved")
        << "dangling link" << QStringList{"score.json.unreadable"} << "score.json.unreadable-2";
}

void TestSafeFile::movesToTheFirstFreeName() {
    QFETCH(QString, what);
    QFETCH(QStringList, taken);
    QFETCH(QString, aside);
    ScopedWorkingDir dir;
    CHECKED(make(what, kName));
    for (const QString &entry : taken) {
        if (entry.startsWith("folder:")) {
            // 7 is the length of "folder:", as 5 below is that of "link:".
            QVERIFY(QDir().mkdir(entry.mid(7)));
        } else if (entry.startsWith("link:")) {
            QVERIFY(QFile::link("elsewhere", entry.mid(5)));
        } else {
            // Each file holds its own name, so one that was replaced or renamed shows in the check
            // after the move.
            CHECKED(writeFile(entry, "kept: " + entry.toUtf8()));
        }
    }
    const ScoreFolder folder;
    QString movedTo;
    QCOMPARE(SafeFile(folder, kName, Subject::Scores).moveAside(movedTo), 0);
    QCOMPARE(movedTo, aside);

    // exists follows links and is false for a dangling one that never moved, so isSymLink has to
    // be asked as well.
    QVERIFY(!QFileInfo::exists(kName) && !QFileInfo(kName).isSymLink());
    if (what == "file") {
        QCOMPARE(contentOf(aside), QByteArray("{}"));
    } else {
        // The link holds a relative path, which symLinkTarget resolves against the folder the link
        // is in. The move stays within that folder, so the absolute target is the same as before.
        QCOMPARE(QFileInfo(aside).symLinkTarget(), dir.filePath("gone/score.json"));
    }
    for (const QString &entry : taken) {
        if (entry.startsWith("folder:")) {
            QVERIFY(QFileInfo(entry.mid(7)).isDir());
        } else if (entry.startsWith("link:")) {
            QCOMPARE(QFile::symLinkTarget(entry.mid(5)), dir.filePath("elsewhere"));
        } else {
            QCOMPARE(contentOf(entry), "kept: " + entry.toUtf8());
        }
    }
}

// The files SQLite keeps beside the history go with it, where there are any and where their
// own aside name is free.
void TestSafeFile::companionsFollow() {
    ScopedWorkingDir dir;
    const QString name = QStringLiteral("pelomar-history.sqlite");
    CHECKED(writeFile(name, "history"));
    CHECKED(writeFile(name + "-wal", "wal"));
    CHECKED(writeFile(name + "-shm", "shm"));
    // With the plain aside name taken, the history has to go to -2, and its companions have to
    // follow to that same number.
    CHECKED(writeFile(name + ".unreadable", "older"));
    // This takes the name the -shm file would get, while the history's own -2 is still free.
    CHECKED(writeFile(name + ".unreadable-2-shm", "older shm"));
    const ScoreFolder folder;
    QString aside;
    // The result is that of the history file alone: it is 0 although -shm has to stay behind and
    // there is no -journal to move.
    QCOMPARE(
        SafeFile(folder, name, Subject::History).moveAside(aside, {"-wal", "-shm", "-journal"}), 0);
    QCOMPARE(aside, name + ".unreadable-2");
    QCOMPARE(contentOf(aside), QByteArray("history"));
    QCOMPARE(contentOf(aside + "-wal"), QByteArray("wal"));
    // A companion whose aside name is taken replaces nothing and tries no further number. It stays
    // under its old name, as the next line checks.
    QCOMPARE(contentOf(aside + "-shm"), QByteArray("older shm"));
    QCOMPARE(contentOf(name + "-shm"), QByteArray("shm"));
    QCOMPARE(contentOf(name + ".unreadable"), QByteArray("older"));
    QVERIFY(!QFileInfo::exists(name) && !QFileInfo::exists(name + "-wal"));
    QVERIFY(!QFileInfo::exists(aside + "-journal"));
}

// The last of the thousand names is still used; once it is taken too, nothing moves.
void TestSafeFile::neverReplacesWhenEveryNameIsTaken() {
    ScopedWorkingDir dir;
    // Attempts 1 to 999 give the plain aside name and then -2 to -999, which leaves only -1000
    // free. Each file holds its attempt number, so a replaced one would show.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        CHECKED(writeFile(SafeFile::asideName(kName, attempt), QByteArray::number(attempt)));
    }
    CHECKED(writeFile(kName, "first"));
    const ScoreFolder folder;
    const SafeFile file(folder, kName, Subject::Scores);
    QString aside;
    QCOMPARE(file.moveAside(aside), 0);
    QCOMPARE(aside, kName + ".unreadable-1000");

    CHECKED(writeFile(kName, "second"));
    // The same object looks at the folder afresh on each call. Now all thousand names are taken,
    // so it gives EEXIST and the file stays where it is.
    QCOMPARE(file.moveAside(aside), EEXIST);
    QCOMPARE(contentOf(kName), QByteArray("second"));
    QCOMPARE(contentOf(kName + ".unreadable"), QByteArray("1"));
    QCOMPARE(contentOf(kName + ".unreadable-999"), QByteArray("999"));
    QCOMPARE(contentOf(kName + ".unreadable-1000"), QByteArray("first"));
    // 999 files from the loop, "first" moved to -1000 and "second" still in place make 1001, so
    // nothing was lost and nothing extra was left behind.
    QCOMPARE(QDir().entryList(QDir::Files).size(), 1001);
}

namespace {
// The bits are set for others as well as for the owner, because the learner need not be the user
// who made the folder. On a folder the execute bit is what lets its entries be reached.
constexpr auto kWritableFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                 QFileDevice::WriteOther | QFileDevice::ExeOther;
constexpr auto kReadOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
} // namespace

// The learner's view of the folder and the file decides; the score file may be written in
// place where its folder is read-only, the history may not.
void TestSafeFile::whyAWriteFailed_data() {
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Writing>("writing");
    // What the failed write already told of its cause. Nothing leaves diagnose to find the reason
    // from the permissions.
    QTest::addColumn<Reported>("reported");
    QTest::addColumn<Reason>("reason");
    const auto replaced = Writing::ReplacedOrInPlace;
    const auto inPlace = Writing::InPlace;
    const auto nothing = Reported::Nothing;
    // No permission stands in the way, so Refused is what remains, the reason whose text is the
    // system's own words.
    QTest::newRow("all writable") << true << "writable" << replaced << nothing << Reason::Refused;
    QTest::newRow("read-only file")
        << true << "read-only" << replaced << nothing << Reason::FileReadOnly;
    QTest::newRow("read-only file, in place")
        << true << "read-only" << inPlace << nothing << Reason::FileReadOnly;
    QTest::newRow("read-only folder, no file")
        << false << "missing" << replaced << nothing << Reason::FolderReadOnly;
    QTest::newRow("read-only folder, no file, in place")
        << false << "missing" << inPlace << nothing << Reason::FolderReadOnly;
    // Where both are read-only, the way of writing decides which is named: the folder for a file
    // that may be replaced, the file itself, in the next row, for one written only in place.
    QTest::newRow("read-only folder and file")
        << false << "read-only" << replaced << nothing << Reason::FolderReadOnly;
    QTest::newRow("read-only folder and file, in place")
        << false << "read-only" << inPlace << nothing << Reason::FileReadOnly;
    // The file could have been written in place: the folder was not what stopped it.
    QTest::newRow("read-only folder, writable file")
        << false << "writable" << replaced << nothing << Reason::Refused;
    // A writable file is not enough here: SQLite creates its journal beside the database, which
    // takes a writable folder.
    QTest::newRow("read-only folder, writable file, in place")
        << false << "writable" << inPlace << nothing << Reason::FolderReadOnly;
    // A reported cause wins over the permissions: the same folder and file with nothing reported
    // give FileReadOnly above.
    QTest::newRow("lock reported")
        << false << "read-only" << inPlace << Reported::LockHeld << Reason::LockHeld;
    QTest::newRow("full disk reported")
        << false << "read-only" << inPlace << Reported::DiskFull << Reason::DiskFull;
}

void TestSafeFile::whyAWriteFailed() {
    QFETCH(bool, folderWritable);
    QFETCH(QString, file);
    QFETCH(Writing, writing);
    QFETCH(Reported, reported);
    QFETCH(Reason, reason);
    ScopedWorkingDir dir;
    if (file != "missing") {
        CHECKED(writeFile(kName, "{}"));
        const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(
            kName, file == "writable" ? readable | QFileDevice::WriteOwner | QFileDevice::WriteOther
                                      : readable));
    }
    // This comes after the file is made, since nothing can be created in the folder once it is
    // read-only.
    QVERIFY(QFile::setPermissions(dir.path(), folderWritable ? kWritableFolder : kReadOnlyFolder));
    // Root may write anything: the diagnosis is made as the learner would see it.
    const int seen = asLearner([&] {
        const ScoreFolder folder;
        // The shift by 20, repeated in the comparison below, keeps a plain 0 from matching a
        // reason whose enum value is 0.
        return 20 + int(SafeFile(folder, kName, Subject::Scores).diagnose(writing, reported));
    });
    // Entries can be removed only from a writable folder, so the permissions come back before the
    // comparison, which returns early when it fails.
    QFile::setPermissions(dir.path(), kWritableFolder);
    QCOMPARE(seen, 20 + int(reason));
}

// The folder is removed while the ScoreFolder built in it still exists. A held lock is reported
// too, which wins over the permissions in the table above, yet the missing folder is named before
// it.
void TestSafeFile::aRemovedFolderComesFirst() {
    QTemporaryDir parent;
    QVERIFY(QDir(parent.path()).mkdir("learner"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(parent.filePath("learner")));
    const ScoreFolder folder;
    QDir::setCurrent(previous);
    QVERIFY(QDir(parent.path()).rmdir("learner"));
    const SafeFile file(folder, kName, Subject::History);
    QCOMPARE(file.diagnose(Writing::InPlace, Reported::LockHeld), Reason::FolderGone);
}

void TestSafeFile::texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<Reason>("reason");
    // The words the system gave for the error. They become the text for Refused, and when they are
    // empty a sentence of the program's own takes their place.
    QTest::addColumn<QString>("systemError");
    QTest::addColumn<QString>("text");
    QTest::newRow("not a file") << "en" << Subject::History << Reason::NotAFile << ""
                                << "pelomar-history.sqlite is not a file";
    QTest::newRow("read-only") << "en" << Subject::Scores << Reason::FileReadOnly << ""
                               << "score.json is read-only";
    QTest::newRow("the system's words")
        << "en" << Subject::Scores << Reason::Refused << "Input/output error"
        << "Input/output error";
    QTest::newRow("no words from the system") << "en" << Subject::History << Reason::Refused << ""
                                              << "the system refused to write it";
    // The catalogues keep what each file was told before the texts moved here.
    QTest::newRow("German, the score file's folder gone")
        << "de" << Subject::Scores << Reason::FolderGone << ""
        << "ihr Ordner existiert nicht mehr";
    // The reason is the same as in the row above, but the possessive changes from "ihr" to "sein",
    // so the text has to be chosen by subject as well as by reason.
    QTest::newRow("German, the history's folder gone")
        << "de" << Subject::History << Reason::FolderGone << ""
        << "sein Ordner existiert nicht mehr";
    QTest::newRow("German, the history not a file")
        << "de" << Subject::History << Reason::NotAFile << ""
        << "pelomar-history.sqlite ist keine Datei";
    QTest::newRow("French, another window")
        << "fr" << Subject::Scores << Reason::LockHeld << ""
        << "une autre fenêtre de pelomar est en train d’enregistrer";
}

void TestSafeFile::texts() {
    QFETCH(QString, language);
    QFETCH(Subject, subject);
    QFETCH(Reason, reason);
    QFETCH(QString, systemError);
    QFETCH(QString, text);
    QTranslator translator;
    if (language != "en") {
        QVERIFY(translator.load(":/translations/pelomar_" + language + ".qm"));
        // The translator has to be installed before text is called, as the catalogue is consulted
        // when the sentence is made. English is the language of the source texts and needs none.
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    const ScoreFolder folder;
    const QString name = subject == Subject::Scores ? "score.json" : "pelomar-history.sqlite";
    const QString said = SafeFile(folder, name, subject).text(reason, systemError);
    // The catalogue is taken out before the comparison can return, so the next row starts without
    // it. For the English rows, where none was installed, the call does nothing.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(said, text);
}

// Translators need an application object but no window, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
