// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the learner reads passes hunspell with the dictionary of its language: the
// English source texts with en_GB (British English), each catalogue's translations with its
// own. Names and the few school words a dictionary lacks are in words/common.txt and
// words/<language>.txt.

#include "ChildProcess.h"
#include "TsCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

namespace {

// What the reader sees of a text: no tags, placeholders, addresses, file names or "C++"/"(C)";
// punctuation becomes a blank, except the apostrophes and hyphens inside words.
QString readableText(const QString &text) {
    // Tags go first: in "solve<br>notes.html" the address pattern, which runs to the next blank,
    // would otherwise swallow "solve" as well.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|%[1-9][0-9]?"));
    static const QRegularExpression address(
        QStringLiteral("\\S+\\.(io|org|com|html|json|sqlite|conf)\\S*"));
    static const QRegularExpression symbols(QStringLiteral("C\\+\\+|\\(C\\)"));
    // Command-line options and the environment variable DISPLAY, as the reader types them.
    static const QRegularExpression commands(
        QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*|\\bDISPLAY\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The three parts match runs of other characters, a mark with no word character before it, and
    // a mark with none after it. "'tis well-known - really" becomes "tis well-known really". The
    // Unicode option makes \w cover accented letters; without it "für" would fall apart into "f
    // r".
    static const QRegularExpression punctuation(
        QStringLiteral("[^\\w'\\x{2019}-]+|(?<!\\w)['\\x{2019}-]|['\\x{2019}-](?!\\w)"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString readable = text;
    readable.replace(markup, QStringLiteral(" "));
    readable.replace(address, QStringLiteral(" "));
    readable.replace(symbols, QStringLiteral(" "));
    readable.replace(commands, QStringLiteral(" "));
    // This comes last, because it would turn "C++" into "C" and "--help" into "help" before the
    // patterns above could remove them whole.
    readable.replace(punctuation, QStringLiteral(" "));
    // Line breaks inside a text also become single blanks, so each text is one line of the input
    // for hunspell.
    return readable.simplified();
}

// Joins the common list and that of the language. A file that cannot be opened adds nothing, so a
// language may go without a list of its own.
QByteArray wordList(const QString &language) {
    const QString dir = QFINDTESTDATA("words");
    QByteArray words;
    for (const QString &name : {QStringLiteral("common"), language}) {
        QFile file(dir + QLatin1Char('/') + name + QStringLiteral(".txt"));
        // The added line break keeps the last word of one file from running into the first word of
        // the next.
        if (file.open(QIODevice::ReadOnly))
            words += file.readAll() + '\n';
    }
    return words;
}

} // namespace

class TestSpelling : public QObject {
    Q_OBJECT

private slots:
    void textsPassTheDictionary_data();
    void textsPassTheDictionary();
    void misspellingIsFound();

private:
    QStringList misspelled(const QString &dictionary, const QString &language,
                           const QStringList &texts);
};

// Returns the words hunspell does not know, each once, in the order of their first appearance. An
// empty list also comes back when the check could not run; the test is then already marked as
// failed, so a caller that goes on must ask QTest::currentTestFailed().
QStringList TestSpelling::misspelled(const QString &dictionary, const QString &language,
                                     const QStringList &texts) {
    const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    if (hunspell.isEmpty()) {
        // The function is called directly because the QFAIL macro contains a plain return, which
        // does not compile in a method that returns a list.
        QTest::qFail("hunspell is not installed (scripts/setup.sh installs it)", __FILE__,
                     __LINE__);
        return {};
    }
    if (!QFile::exists("/usr/share/hunspell/" + dictionary + ".dic")) {
        QTest::qFail(qPrintable("the hunspell dictionary " + dictionary + " is not installed"),
                     __FILE__, __LINE__);
        return {};
    }
    QTemporaryFile words;
    // The flush matters: hunspell opens the list by its name and would not see words still in the
    // buffer. An empty list is accepted, since only a negative count means a failed write. The
    // file is deleted with this object, which therefore has to outlive the run.
    if (!words.open() || words.write(wordList(language)) < 0 || !words.flush()) {
        QTest::qFail("cannot write the word list", __FILE__, __LINE__);
        return {};
    }

    // With -l hunspell prints just the unknown words, one to a line; -p adds the word list to the
    // dictionary. The encoding given by -i has to match the toUtf8() and fromUtf8() below.
    ChildProcess process(hunspell, {QStringLiteral("-i"), QStringLiteral("utf-8"),
                                    QStringLiteral("-d"), dictionary, QStringLiteral("-p"),
                                    words.fileName(), QStringLiteral("-l")});
    QStringList lines;
    for (const QString &text : texts)
        lines.append(readableText(text));
    process.setInput((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    const ChildProcess::Result run = process.run();
    if (!run.exitedWith(0)) {
        QTest::qFail(qPrintable("hunspell failed: " + run.describe()), __FILE__, __LINE__);
        return {};
    }
    QStringList unknown = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // hunspell prints a word again for each place it occurs in.
    unknown.removeDuplicates();
    return unknown;
}

// The column "sources" picks the side of the catalogue to check, "dictionary" the hunspell
// dictionary and "language" the word list. The first row thus reads the German file but checks its
// English side with en_GB and words/en.txt.
void TestSpelling::textsPassTheDictionary_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("sources");
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("language");

    // Every catalogue holds every source text; the German one stands for them.
    QTest::newRow("en sources") << "de" << true << "en_GB"
                                << "en";
    QTest::newRow("de") << "de" << false << "de_DE"
                        << "de";
    QTest::newRow("es") << "es" << false << "es_ES"
                        << "es";
    QTest::newRow("fr") << "fr" << false << "fr_FR"
                        << "fr";
    QTest::newRow("it") << "it" << false << "it_IT"
                        << "it";
    QTest::newRow("pt") << "pt" << false << "pt_PT"
                        << "pt";
}

void TestSpelling::textsPassTheDictionary() {
    QFETCH(QString, catalogue);
    QFETCH(bool, sources);
    QFETCH(QString, dictionary);
    QFETCH(QString, language);

    const QString path = QFINDTESTDATA("../../resources/translations/pelomar_" + catalogue + ".ts");
    QVERIFY2(!path.isEmpty(), "the committed .ts catalogue is not found");
    const QVector<TsCatalogue::Message> messages = TsCatalogue::read(path);
    // Without this check an unreadable catalogue would give no texts, hence no unknown words, and
    // pass.
    QVERIFY(!messages.isEmpty());

    QStringList texts;
    for (const TsCatalogue::Message &message : messages)
        texts.append(sources ? message.source : message.translation);
    const QStringList unknown = misspelled(dictionary, language, texts);
    // A failure noted inside misspelled() does not end this method by itself.
    if (QTest::currentTestFailed())
        return;

    // Name each unknown word with the first text it stands in.
    QStringList report;
    for (const QString &word : unknown) {
        // The word must stand alone: "substract" is not to be located in a text that has only
        // "substracted". Escaping keeps characters of the word from acting as a pattern.
        const QRegularExpression whole("(?<!\\w)" + QRegularExpression::escape(word) + "(?!\\w)",
                                       QRegularExpression::UseUnicodePropertiesOption);
        QString where;
        for (const QString &text : texts) {
            // The search runs on the same reduced text that hunspell was given, while the report
            // quotes the original, cut to 80 characters.
            if (readableText(text).contains(whole)) {
                where = text.left(80);
                break;
            }
        }
        report.append(word + "  in: " + where);
    }
    // All unknown words of a row are reported in one failure, not just the first.
    QVERIFY2(report.isEmpty(), qPrintable("\n" + report.join(QLatin1Char('\n'))));
}

// The check reports a misspelt word and keeps a correct one: it can fail.
void TestSpelling::misspellingIsFound() {
    const QStringList unknown = misspelled(
        QStringLiteral("en_GB"), QStringLiteral("en"),
        {QStringLiteral("<p>So it has to be substracted from the <b>other</b> side.</p>")});
    // Comparing the whole list also fails when a correct word of the sentence is reported.
    QCOMPARE(unknown, QStringList{QStringLiteral("substracted")});
}

QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
