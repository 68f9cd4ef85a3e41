// SPDX-License-Identifier: GPL-3.0-or-later
// The history as CSV: read back with a strict RFC 4180 reader, every field comes back as it
// was written, also with commas, quotes, line breaks and letters beyond ASCII in it; the
// columns say what a teacher reads; a failing device is reported.
#include "progress/ProgressPage.h"
#include "record/AnswerRecord.h"
#include "record/HistoryCsv.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

namespace {
// RFC 4180: records end in CRLF, fields are split by commas, a quoted field may hold commas,
// CR, LF and doubled quotes. Anything else (a bare quote inside an unquoted field, text after
// a closing quote, a lone CR or LF between records) fails the parse.
bool parseCsv(const QString &text, QVector<QStringList> *records) {
    QStringList record;
    QString field;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= n)
                    return false;
                if (text.at(i) == QLatin1Char('"')) {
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
            if (i == n)
                return false;
            continue;
        }
        if (text.mid(i, 2) != QLatin1String("\r\n"))
            return false;
        i += 2;
        records->append(record);
        record.clear();
    }
    return record.isEmpty();
}

AnswerRecord answer(const QString &at, int difficulty, const QString &equation,
                    SolveStrategy::SolveType type, MistakeType mistake, bool first, double seconds,
                    bool hint) {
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
    FullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};
} // namespace

class TestHistoryCsv : public QObject {
    Q_OBJECT
private slots:
    void fieldsQuotedOnlyWhereTheyMustBe_data();
    void fieldsQuotedOnlyWhereTheyMustBe();
    void historyRoundTrip();
    void noHistoryGivesTheHeaderAlone();
    void failedWriteIsReported();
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
    QCOMPARE(HistoryCsv::field(value), field);
}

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
    };
    answers[1].way = AnswerRecord::Way::Written;
    answers[1].line = QStringLiteral("x = y/z, \"typed\"");
    answers[3].line = QStringLiteral("a = c : b \u0095 1");
    for (const AnswerRecord &a : answers)
        QVERIFY(history.record(a));

    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QString error;
    QVERIFY2(HistoryCsv::write(history.database(), buffer, &error), qPrintable(error));
    const QByteArray bytes = buffer.data();
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes);

    QVector<QStringList> records;
    QVERIFY2(parseCsv(QString::fromUtf8(bytes), &records), bytes.constData());
    const QVector<QStringList> expected{
        HistoryCsv::header(),
        {"2026-12-30T08:15:00.250Z", "Easy", "a + b = c · d", "addition", "none", "yes", "3.500",
         "no", "chosen", ""},
        {"2026-12-30T08:15:09.000Z", "Hard", "x, y = \"z\"", "division", "DIV_INVERSE", "yes",
         "12.125", "yes", "written", "x = y/z, \"typed\""},
        {"2026-12-31T23:59:59.999Z", "Expert", "√(ä + ß) = ø²\r\nnext line\nand \"one\"",
         "square root", "SUB_IN_DIV_DISTRIBUTIVE_LAW", "no", "0.001", "no", "chosen", ""},
        // The formula font's multiplication sign becomes the dot a spreadsheet shows.
        {"2026-12-31T10:00:00.000Z", "Medium", "a · b = c", "multiplication",
         "MUL_CROSSCHANGE_OPERATOR", "yes", "1.000", "no", "chosen", "a = c : b · 1"},
    };
    QCOMPARE(records.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(records.at(i), expected.at(i));
    QCOMPARE(records.first(),
             QStringList({"time (UTC)", "difficulty", "equation", "operation", "mistake",
                          "first answer", "seconds", "hint opened", "way", "line"}));

    // The page's export writes the same bytes to the file the learner chose.
    ProgressPage page(&history);
    const QString path = dir.filePath("for the teacher, ä.csv");
    QVERIFY(page.exportCsv(QUrl::fromLocalFile(path)));
    QVERIFY(page.exportProblem().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(page.displayName(QUrl::fromLocalFile(path)), QStringLiteral("for the teacher, ä.csv"));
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
    QCOMPARE(file.readAll(), HistoryCsv::record(HistoryCsv::header()).toUtf8());
    // Exporting reads, and makes no history.
    QVERIFY(!QFile::exists(dir.filePath("pelomar-history.sqlite")));
}

void TestHistoryCsv::failedWriteIsReported() {
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    QVERIFY(
        history.record(answer("2026-12-30T08:15:00.250Z", 0, "a = b", SolveStrategy::SolveType::ADD,
                              MistakeType::UNDEFINED_MISTAKE, true, 1, false)));
    FullDevice full;
    QString error;
    QVERIFY(!HistoryCsv::write(history.database(), full, &error));
    QCOMPARE(error, QStringLiteral("No space left on device"));

    // A file that cannot be made is reported, and nothing is left behind under its name.
    ProgressPage page(&history);
    const QString path = dir.filePath("missing folder/history.csv");
    QVERIFY(!page.exportCsv(QUrl::fromLocalFile(path)));
    QVERIFY(!page.exportProblem().isEmpty());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!page.exportCsv(QUrl()));
    QVERIFY(!page.exportProblem().isEmpty());
}

QTEST_GUILESS_MAIN(TestHistoryCsv)
#include "tst_historycsv.moc"
