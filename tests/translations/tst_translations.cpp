// SPDX-License-Identifier: GPL-3.0-or-later
#include "TsCatalogue.h"
#include "explain/EquationInfo.h"
#include "model/MistakeTable.h"
#include "model/Operator.h"
#include "model/SolveStrategy.h"
#include "model/Variable.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

// The catalogues as the program ships them: compiled by lrelease and embedded under
// :/translations/, found through the same locale lookup the start-up uses.
namespace {

// Checks the embedded catalogues from three sides: that a locale leads to the right one, that its
// messages equal the committed .ts texts, and that EquationInfo composes its explanations in the
// installed language. Each test loads its own QTranslator and, where composed texts are involved,
// installs it for the length of one row, so that the next row starts from English again. The
// catalogues that must translate nothing are tested through the same lookup and then by walking
// through the sections of their raw bytes.
const QString catalogueDir = QStringLiteral(":/translations/");

// Lists the tags in the order of the text, with repeats and attributes, so comparing two lists
// demands the same tags in the same order. The letter required after "<" keeps a formula such as
// "x < 3" from counting as a tag.
QStringList htmlTags(const QString &text) {
    static const QRegularExpression tag(QStringLiteral("</?[a-zA-Z][^>]*>"));
    QStringList tags;
    auto it = tag.globalMatch(text);
    while (it.hasNext())
        tags.append(it.next().captured());
    return tags;
}

// The %1 ... %99 of a text, in order of number; a translation may move them, not lose them.
QStringList placeholders(const QString &text) {
    // A percent sign without a number is no placeholder: "%1%" yields just "%1". Two digits are
    // taken together, so "%12" is one placeholder and not "%1" followed by a 2.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?"));
    QStringList found;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    // This is string order, which puts "%10" before "%2"; that does no harm, as both lists of a
    // comparison are sorted alike. Repeats stay in, so "%1 %1" and "%1" differ.
    found.sort();
    return found;
}

// The blank a text begins or ends with joins it to the piece around it.
bool keepsOuterBlanks(const QString &source, const QString &translation) {
    // A negative index means the last character. An empty text has no blank at either end.
    const auto blankAt = [](const QString &text, int i) {
        return !text.isEmpty() && text.at(i < 0 ? text.size() - 1 : i).isSpace();
    };
    // The rule works one way: a blank in the source must be kept, but a translation may have one
    // that the source lacks. Source "Solve " with translation "Löse" fails on the second half.
    return (!blankAt(source, 0) || blankAt(translation, 0)) &&
           (!blankAt(source, -1) || blankAt(translation, -1));
}

// Builds the least that solveStrategyText() is given here: a solve type derived from the operator
// and a variable with a name.
QSharedPointer<SolveStrategy> strategy(OperatorType type, const QString &name) {
    auto result = QSharedPointer<SolveStrategy>::create();
    result->setSolveTypeFromOperator(type);
    result->setVariable(QSharedPointer<Variable>::create(name));
    return result;
}

// The order is shared: composedTextsKeepTheVariable() pairs the English hint at index i with the
// operator at index i. UNDEFINED is in the list to cover the fallback paragraph.
const OperatorType operatorTypes[] = {OperatorType::UNDEFINED, OperatorType::ADD, OperatorType::SUB,
                                      OperatorType::MUL,       OperatorType::DIV, OperatorType::SQT,
                                      OperatorType::SQU};

// Installs a translator for as long as it lives.
class InstalledTranslator {
public:
    // The translator is not owned and must outlive this object. Declaring it first in the same
    // scope ensures that, since locals are destroyed in reverse order.
    explicit InstalledTranslator(QTranslator *translator) : m_translator(translator) {
        QCoreApplication::installTranslator(m_translator);
    }
    // Runs as well when a failed QVERIFY leaves the test early, so no language leaks into the next
    // row.
    ~InstalledTranslator() { QCoreApplication::removeTranslator(m_translator); }

private:
    QTranslator *m_translator;
};

// The sections of a compiled catalogue after its 16-byte magic number: tag and length.
struct QmSection {
    quint8 tag;
    // Counts the bytes that follow, without the five bytes of tag and length.
    quint32 length;
};

// Walks over the sections without looking into their content. It returns false for a wrong magic
// number or a section cut short; sections read before that point stay in the list. A file of
// exactly 16 matching bytes is valid and adds no section.
bool readQmSections(const QByteArray &data, QVector<QmSection> *sections) {
    static const char magic[] = {'\x3c', '\xb8', '\x64', '\x18', '\xca', '\xef', '\x9c', '\x95',
                                 '\xcd', '\x21', '\x1c', '\xbf', '\x60', '\xa1', '\xbd', '\xdd'};
    // The length is given explicitly because the array has no terminating zero.
    if (data.size() < 16 || !data.startsWith(QByteArray(magic, 16)))
        return false;
    int pos = 16;
    while (pos < data.size()) {
        // A section needs at least one byte for the tag and four for the length.
        if (pos + 5 > data.size())
            return false;
        const auto *bytes = reinterpret_cast<const uchar *>(data.constData()) + pos;
        // The length is stored with the highest byte first: 00 00 00 02 gives 2. The casts come
        // before the shifts because a uchar would be promoted to int, where a high first byte
        // shifted by 24 does not fit.
        const QmSection section{bytes[0], quint32(bytes[1]) << 24 | quint32(bytes[2]) << 16 |
                                              quint32(bytes[3]) << 8 | quint32(bytes[4])};
        pos += 5;
        // The length is compared with what is left before it is added, so the position cannot run
        // past the end and the cast to int below is within range. With 23 bytes in all and one
        // section of length 2, the position goes from 16 to 21 to 23.
        if (section.length > quint32(data.size() - pos))
            return false;
        pos += int(section.length);
        sections->append(section);
    }
    return true;
}

// Section tags of the .qm format that carry messages.
constexpr quint8 qmHashes = 0x42;
constexpr quint8 qmMessages = 0x69;
constexpr quint8 qmContexts = 0x2f;
// Plural rules are no message text, so a catalogue without messages may still have this section.
constexpr quint8 qmNumerusRules = 0x88;

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void localeFindsItsCatalogue_data();
    void localeFindsItsCatalogue();
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void composedTextsKeepTheVariable_data();
    void composedTextsKeepTheVariable();
    void otherLocalesTranslateNothing_data();
    void otherLocalesTranslateNothing();
    void englishAndFallbackCataloguesHoldNoMessages();
};

// The column "language" is what the catalogue found says of itself. Rows such as de_AT with de_DE,
// or pt_BR with pt_PT, show that a region without its own catalogue gets that of its language.
void TestTranslations::localeFindsItsCatalogue_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("inverse");
    QTest::addColumn<QString>("newTask");
    QTest::addColumn<QString>("hintTitle");

    QTest::newRow("de_DE") << "de_DE"
                           << "de_DE"
                           << "<p>Die Umkehroperation der Addition ist die Subtraktion.</p>"
                           << "neu"
                           << "Was soll ich tun?";
    QTest::newRow("de_AT") << "de_AT"
                           << "de_DE"
                           << "<p>Die Umkehroperation der Addition ist die Subtraktion.</p>"
                           << "neu"
                           << "Was soll ich tun?";
    // The French title has a no-break space before the question mark; an ordinary blank there
    // would not compare equal.
    QTest::newRow("fr_FR") << "fr_FR"
                           << "fr_FR"
                           << "<p>L'opération inverse de l'addition est la soustraction.</p>"
                           << "Nouvelle" << QString::fromUtf8("Que dois-je faire\u00a0?");
    QTest::newRow("es_ES") << "es_ES"
                           << "es_ES"
                           << "<p>La operación inversa de la suma es la resta.</p>"
                           << "otra" << QString::fromUtf8("¿Qué tengo que hacer?");
    QTest::newRow("es_MX") << "es_MX"
                           << "es_ES"
                           << "<p>La operación inversa de la suma es la resta.</p>"
                           << "otra" << QString::fromUtf8("¿Qué tengo que hacer?");
    QTest::newRow("it_IT") << "it_IT"
                           << "it_IT"
                           << "<p>L'operazione inversa dell'addizione è la sottrazione.</p>"
                           << "altra"
                           << "Che cosa devo fare?";
    QTest::newRow("it_CH") << "it_CH"
                           << "it_IT"
                           << "<p>L'operazione inversa dell'addizione è la sottrazione.</p>"
                           << "altra"
                           << "Che cosa devo fare?";
    QTest::newRow("pt_PT") << "pt_PT"
                           << "pt_PT"
                           << QString::fromUtf8(
                                  "<p>A operação inversa da adição é a subtração.</p>")
                           << "novo"
                           << "O que devo fazer?";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt_PT"
                           << QString::fromUtf8(
                                  "<p>A operação inversa da adição é a subtração.</p>")
                           << "novo"
                           << "O que devo fazer?";
}

void TestTranslations::localeFindsItsCatalogue() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, inverse);
    QFETCH(QString, newTask);
    QFETCH(QString, hintTitle);

    QTranslator translator;
    // For de_AT the lookup tries names such as pelomar_de_AT, then pelomar_de, and at last plain
    // pelomar. A successful load alone therefore does not prove that the right language was found,
    // which is why language() is compared next.
    QVERIFY(translator.load(QLocale(locale), QStringLiteral("pelomar"), QStringLiteral("_"),
                            catalogueDir));
    QCOMPARE(translator.language(), language);
    InstalledTranslator installed(&translator);

    // From here on the global lookup is asked, as program code does it, by context and exact
    // source text. A source text without a match would come back in English and fail the
    // comparison.
    QCOMPARE(QCoreApplication::translate(
                 "EquationInfo", "<p>The inverse operation of addition is subtraction.</p>"),
             inverse);
    QCOMPARE(QCoreApplication::translate("main", "new"), newTask);
    QCOMPARE(QCoreApplication::translate("main", "What shall I do?"), hintTitle);
    // The explanation composed with the catalogue in place is in that language.
    QVERIFY(EquationInfo::mistakeText(MistakeType::ADD_CROSSCHANGE_OPERATOR, QStringLiteral("x"))
                .contains(inverse));
}

// These are language codes that go straight into the file names. The rows also serve
// composedTextsKeepTheVariable(), so a new language is added here for both tests.
void TestTranslations::everyMessageIsTranslated_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("de") << "de";
    QTest::newRow("es") << "es";
    QTest::newRow("fr") << "fr";
    QTest::newRow("it") << "it";
    QTest::newRow("pt") << "pt";
}

void TestTranslations::everyMessageIsTranslated() {
    QFETCH(QString, locale);

    const QString tsPath = QFINDTESTDATA("../../resources/translations/pelomar_" + locale + ".ts");
    QVERIFY2(!tsPath.isEmpty(), "the committed .ts catalogue is not found");
    const QVector<TsCatalogue::Message> messages = TsCatalogue::read(tsPath);

    QTranslator translator;
    // Loaded by file name, without the locale lookup, and never installed: this test puts its
    // questions to the translator directly.
    QVERIFY(translator.load(catalogueDir + "pelomar_" + locale + ".qm"));

    // Only names and bare punctuation may read the same in every language, and a few words
    // that a language shares with English.
    QStringList sameAsEnglish = {QStringLiteral("pelomar"), QStringLiteral(".")};
    // Formats that a language may write as English does: the chart's day and the percentage.
    sameAsEnglish << QStringLiteral("d MMM") << QStringLiteral("%1%");
    // The exceptions are compared with the whole source text, so "No" excuses that one message and
    // not a longer one that contains it. They permit an equal translation but do not demand it.
    if (locale == QLatin1String("es") || locale == QLatin1String("it"))
        sameAsEnglish.append(QStringLiteral("No"));
    // The names of the operations on the Progress page.
    if (locale == QLatin1String("de") || locale == QLatin1String("fr"))
        sameAsEnglish << QStringLiteral("Addition") << QStringLiteral("Division");
    if (locale == QLatin1String("fr"))
        sameAsEnglish.append(QStringLiteral("Multiplication"));
    if (locale == QLatin1String("fr"))
        sameAsEnglish.append(QStringLiteral("Expert"));

    // The count at the end also protects the loop: if the .ts file could not be read, there would
    // be no messages, no check would run, and 0 instead of 83 fails. Adding or removing an
    // EquationInfo message means changing that number.
    int explanations = 0;
    for (const TsCatalogue::Message &message : messages) {
        const QString where = message.context + ": " + message.source;
        QVERIFY2(message.finished, qPrintable("unfinished: " + where));
        QVERIFY2(!message.translation.isEmpty(), qPrintable("empty: " + where));
        if (!sameAsEnglish.contains(message.source))
            QVERIFY2(message.translation != message.source, qPrintable("untranslated: " + where));
        // Both lists are sorted, so a translation may change the order of its placeholders. The
        // tags further down must keep theirs.
        QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                 qPrintable("placeholders differ: " + where));
        QVERIFY2(keepsOuterBlanks(message.source, message.translation),
                 qPrintable("leading or trailing blank lost: " + where));
        QVERIFY2(htmlTags(message.translation) == htmlTags(message.source),
                 qPrintable("HTML tags differ: " + where));

        // The embedded catalogue answers with exactly the committed translation.
        const QByteArray context = message.context.toUtf8();
        // The byte arrays are named variables because translate() takes bare pointers, which have
        // to stay valid during the call.
        const QByteArray source = message.source.toUtf8();
        const QByteArray comment = message.comment.toUtf8();
        // A message without a comment is looked up with a null pointer. A message that is not
        // found yields an empty result, which cannot equal the translation, as that was checked
        // above not to be empty.
        QCOMPARE(translator.translate(context.constData(), source.constData(),
                                      message.comment.isEmpty() ? nullptr : comment.constData()),
                 message.translation);
        if (message.context == QLatin1String("EquationInfo"))
            ++explanations;
    }
    // Hints, explanations and the note on positive squares.
    QCOMPARE(explanations, 83);
}

void TestTranslations::composedTextsKeepTheVariable_data() {
    // Same rows as the test of the messages, one for each translated language.
    everyMessageIsTranslated_data();
}

void TestTranslations::composedTextsKeepTheVariable() {
    QFETCH(QString, locale);

    const QString name = QStringLiteral("z");
    const QString highlighted = QStringLiteral("<font color=\"red\"><b>z</b></font>");
    // The English texts have to be collected before the translator is installed, since
    // EquationInfo translates at the time of the call. Collected later, they would equal the
    // translated ones and the comparisons below would fail.
    QStringList english;
    // Kinds start at 1 and include the largest value, so the text of a kind is at index kind - 1.
    for (int kind = 1; kind <= MistakeTable::kLargestValue; ++kind)
        english.append(EquationInfo::mistakeText(static_cast<MistakeType>(kind), name));
    QStringList englishHints;
    for (OperatorType type : operatorTypes)
        englishHints.append(EquationInfo::solveStrategyText(strategy(type, name)));

    QTranslator translator;
    QVERIFY(translator.load(catalogueDir + "pelomar_" + locale + ".qm"));
    InstalledTranslator installed(&translator);

    // The kinds whose explanation names the variable, once each. The text of kind 2 must contain
    // the highlighted name one time, that of kind 3 not at all. A new kind that names the variable
    // belongs in this list.
    const QVector<int> namedKinds = {1, 2, 7, 8, 9, 10};
    for (int kind = 1; kind <= MistakeTable::kLargestValue; ++kind) {
        const QString text = EquationInfo::mistakeText(static_cast<MistakeType>(kind), name);
        const QByteArray row = QByteArray::number(kind);
        QVERIFY2(text != english.at(kind - 1), row.constData());
        // A placeholder still visible means that a translated piece was not filled in.
        QVERIFY2(!text.contains(QLatin1String("%1")), row.constData());
        QVERIFY2(text.count(highlighted) == (namedKinds.contains(kind) ? 1 : 0), row.constData());
        QVERIFY2(!text.contains(QLatin1String("%2")), row.constData());
        // Each explanation has exactly two of these blanks, whatever the language.
        QVERIFY2(text.count(QLatin1String("&nbsp;")) == 2, row.constData());
    }

    // An index is used because the English hint is found by the same position.
    for (int i = 0; i < int(sizeof(operatorTypes) / sizeof(operatorTypes[0])); ++i) {
        const auto given = strategy(operatorTypes[i], name);
        const QString text = EquationInfo::solveStrategyText(given);
        // A failure is labelled with the number of the solve type, not with the index in the list.
        const QByteArray row = QByteArray::number(int(given->solveType()));
        QVERIFY2(text != englishHints.at(i), row.constData());
        QVERIFY2(!text.contains(QLatin1String("%1")), row.constData());
        // The opening sentence has to end with the highlighted name, a full stop and the end of
        // its paragraph, in the translation too.
        QVERIFY2(text.contains(highlighted + QLatin1String(". </p><br>")), row.constData());
        // The opening names the variable; every paragraph but the fallback names it again.
        const int named =
            text.count(QLatin1String("<b>z</b>")) + text.count(QLatin1String("<b> z </b>"));
        // The two spellings cannot match the same place, so their counts add up. The highlighted
        // name of the opening contains "<b>z</b>" and gives 1; the paragraph of a known operation
        // adds 1 in either spelling, which makes 2.
        QVERIFY2(named == (given->solveType() == SolveStrategy::SolveType::UNDEFINED ? 1 : 2),
                 row.constData());
    }
}

// Japanese stands for a language without translations; the English rows need none, as the source
// texts are English already.
void TestTranslations::otherLocalesTranslateNothing_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("ja_JP") << "ja_JP";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("en_GB") << "en_GB";
}

void TestTranslations::otherLocalesTranslateNothing() {
    QFETCH(QString, locale);

    // The lookup ends at a catalogue without messages; whether Qt counts it as loaded does not
    // matter, the English source texts must come through either way.
    QTranslator translator;
    const bool loaded = translator.load(QLocale(locale), QStringLiteral("pelomar"),
                                        QStringLiteral("_"), catalogueDir);
    // Holds for a failed load as well as for a loaded catalogue without messages.
    QVERIFY(translator.isEmpty());
    if (loaded)
        QCoreApplication::installTranslator(&translator);

    // With no translation at hand, translate() returns the source text itself.
    QCOMPARE(QCoreApplication::translate("main", "new"), QStringLiteral("new"));
    QCOMPARE(QCoreApplication::translate(
                 "EquationInfo", "<p>The inverse operation of addition is subtraction.</p>"),
             QStringLiteral("<p>The inverse operation of addition is subtraction.</p>"));
    // Composed texts have to fall back to English too, not just single messages.
    QVERIFY(EquationInfo::mistakeText(MistakeType::ADD_INVERSE, QStringLiteral("x"))
                .startsWith(QLatin1String("<p>When solving an <b>addition</b>")));

    if (loaded)
        QCoreApplication::removeTranslator(&translator);
}

void TestTranslations::englishAndFallbackCataloguesHoldNoMessages() {
    for (const QString &name : {QStringLiteral("pelomar_en.qm"), QStringLiteral("pelomar.qm")}) {
        QFile file(catalogueDir + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        // Declared inside the loop because readQmSections() appends; the second file must not see
        // the sections of the first.
        QVector<QmSection> sections;
        QVERIFY2(readQmSections(file.readAll(), &sections), qPrintable(name));

        int numerusRules = 0;
        for (const QmSection &section : sections) {
            // The loop refuses these three tags and lets others pass. For pelomar.qm the check for
            // an empty list below is stricter and accepts no section at all.
            QVERIFY2(section.tag != qmHashes && section.tag != qmMessages &&
                         section.tag != qmContexts,
                     qPrintable(name + " carries messages"));
            if (section.tag == qmNumerusRules) {
                // The plural rules of English take two bytes here; pelomar_en.qm must have exactly
                // one such section.
                QCOMPARE(section.length, quint32(2));
                ++numerusRules;
            }
        }
        // English brings its plural rules; the last fallback is the bare header.
        if (name == QLatin1String("pelomar.qm"))
            QVERIFY2(sections.isEmpty(), "pelomar.qm holds more than the header");
        else
            QCOMPARE(numerusRules, 1);
    }
}

// Runs with a QCoreApplication, which installing translators needs, and without a display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
