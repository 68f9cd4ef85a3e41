// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QScopedPointer>
#include <QtTest>

#include <vector>

namespace {
// The same font as the "qrc:/" source in kDocument, in the ":/" form that QFile and QFontDatabase
// take; the two paths have to change together.
const char *const kFontResource = ":/fonts/fonts/Caroni-Regular.ttf";
// A C1 control code, which a text layout may drop instead of drawing. The probe texts spell it
// again as a QML escape, so a new code point has to be set there too.
const QChar kDot(0x0095);
// Used for the raw font, the QFont and the QML texts alike, so that limits can be fractions of it:
// 0.3 * 160 asks for more than 48 pixels.
const int kPixelSize = 160;

// A probe "a<dot>b", a digit on the same baseline far to its right, and unshown texts
// whose widths give the advances. The font comes in through a FontLoader, as in the
// program's documents.
const char *const kDocument = R"(
import QtQuick 2.11
import QtQuick.Window 2.11
Window {
    width: 900; height: 320; visible: true; color: "white"
    FontLoader { id: caroni; objectName: "loader"; source: "qrc:/fonts/fonts/Caroni-Regular.ttf" }
    %1
}
)";

// Bounds of the dark pixels in image coordinates, both ends inclusive. With left 10 and right 19
// the width is 10 and centreX is 15.0, the middle between the outer pixel edges 10 and 20. Ask
// empty() first: a box without ink still reports a width and height of 1.
struct InkBox {
    int left = -1, right = -1, top = -1, bottom = -1, count = 0;
    bool empty() const { return count == 0; }
    double centreX() const { return (left + right + 1) / 2.0; }
    double centreY() const { return (top + bottom + 1) / 2.0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The page is white and the text black, so mid grey splits them: an antialiased edge pixel counts
// only if it is darker than half. The position must lie inside the image.
bool isInk(const QImage &image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// Clips the area to the image first, so an area wholly outside it gives an empty box instead of an
// invalid pixel read.
InkBox inkIn(const QImage &image, const QRect &area) {
    InkBox box;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isInk(image, x, y)) {
                // The first ink pixel has to set all four bounds; with the initial -1 left in
                // place, qMin would keep left and top at -1.
                if (box.empty()) {
                    box.left = box.right = x;
                    box.top = box.bottom = y;
                }
                box.left = qMin(box.left, x);
                box.right = qMax(box.right, x);
                box.top = qMin(box.top, y);
                box.bottom = qMax(box.bottom, y);
                ++box.count;
            }
    return box;
}

// Column ranges [first, last] of the area that hold ink, separated by blank columns.
std::vector<std::pair<int, int>> inkColumnRuns(const QImage &image, const QRect &area) {
    std::vector<std::pair<int, int>> runs;
    const QRect r = area.intersected(image.rect());
    bool inRun = false;
    for (int x = r.left(); x <= r.right() + 1; ++x) {
        bool ink = false;
        // The test on x keeps the extra column past the right edge from being read, so it counts
        // as blank. The scan of a column ends at its first ink pixel.
        for (int y = r.top(); x <= r.right() && y <= r.bottom() && !ink; ++y)
            ink = isInk(image, x, y);
        // A run opens where ink follows a blank column and then grows: ink in columns 3, 4, 5 and
        // 8 gives (3, 5) and (8, 8).
        if (ink && !inRun)
            runs.emplace_back(x, x);
        if (ink)
            runs.back().second = x;
        inRun = ink;
    }
    return runs;
}

QRect sceneRect(const QQuickItem *item, qreal dpr) {
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect();
}
} // namespace

// The tests go from the font file to the screen: names and lookup, then the bare outline, then
// pixels drawn by Qt Quick. Qt Test runs initTestCase first and skips the rest if it fails, so the
// others can rely on m_fontData being filled.
class TestFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void embeddedFontIsCaroni();
    void dotGlyphIsCentred();
    void quickTextDrawsTheDot_data();
    void quickTextDrawsTheDot();

private:
    QByteArray m_fontData;
};

void TestFont::initTestCase() {
    QFile file(kFontResource);
    QVERIFY2(file.open(QIODevice::ReadOnly), kFontResource);
    m_fontData = file.readAll();
    QVERIFY(!m_fontData.isEmpty());
}

// The family is "Caroni" wherever Qt reads it, and asking for "Caroni" gets this font, not
// a fallback.
void TestFont::embeddedFontIsCaroni() {
    // Registration has to precede the QFont lookup below, which can find the family only once the
    // database knows it.
    const int id = QFontDatabase::addApplicationFont(kFontResource);
    QVERIFY(id != -1);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{"Caroni"});

    // Built from the file's bytes, so these names come from the font itself and not from a
    // database match.
    const QRawFont raw(m_fontData, kPixelSize);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName(), QString("Caroni"));
    QCOMPARE(raw.styleName(), QString("Regular"));

    QFont font("Caroni");
    font.setPixelSize(kPixelSize);
    // QFontInfo reports the font that was matched, not the one requested, so a fallback would show
    // up here under its own name.
    QCOMPARE(QFontInfo(font).family(), QString("Caroni"));
    QVERIFY(QFontMetricsF(font).inFont(kDot));
    QVERIFY(QFontMetricsF(font).horizontalAdvance(kDot) > 0.3 * kPixelSize);
}

// The outline itself, through the cmap Qt reads: a round dot centred in its advance and
// at half the height of the digit zero, about as big as a bold period.
void TestFont::dotGlyphIsCentred() {
    const QRawFont raw(m_fontData, kPixelSize);
    QVERIFY(raw.supportsCharacter(kDot));
    // One index per character in string order: 0 is the dot, 1 the digit zero, 2 the period.
    const QVector<quint32> glyphs = raw.glyphIndexesForString(QString(kDot) + "0.");
    QCOMPARE(glyphs.size(), 3);
    // Index 0 is the glyph a font shows for characters it lacks.
    QVERIFY(glyphs[0] != 0);
    QVERIFY(glyphs[0] != glyphs[2]); // its own glyph, not the period's

    const QRectF dot = raw.pathForGlyph(glyphs[0]).boundingRect();
    const QRectF zero = raw.pathForGlyph(glyphs[1]).boundingRect();
    const QRectF period = raw.pathForGlyph(glyphs[2]).boundingRect();
    const qreal advance = raw.advancesForGlyphIndexes(QVector<quint32>{glyphs[0]})[0].x();
    QVERIFY(!dot.isEmpty());

    QVERIFY2(qAbs(dot.center().x() - advance / 2) < 0.5,
             qPrintable(QString("dot centre %1, advance %2").arg(dot.center().x()).arg(advance)));
    QVERIFY2(
        qAbs(dot.center().y() - zero.center().y()) < 0.5,
        qPrintable(
            QString("dot middle %1, zero middle %2").arg(dot.center().y()).arg(zero.center().y())));
    QVERIFY(qAbs(dot.width() - dot.height()) < 0.5);
    // With a period 20 pixels wide, the dot must be wider than 20 and narrower than 30.
    QVERIFY(dot.width() > period.width() && dot.width() < 1.5 * period.width());
    QVERIFY(dot.height() < 0.3 * zero.height());
    // Filled: the path contains its centre.
    QVERIFY(raw.pathForGlyph(glyphs[0]).contains(dot.center()));
}

// Each row names its own image file, so one row's picture does not overwrite another's.
void TestFont::quickTextDrawsTheDot_data() {
    QTest::addColumn<QString>("renderType");
    QTest::addColumn<QString>("textFormat");
    QTest::addColumn<QString>("file");
    QTest::newRow("distance field, plain") << "QtRendering"
                                           << "PlainText"
                                           << "font-dot.png";
    QTest::newRow("native, plain") << "NativeRendering"
                                   << "PlainText"
                                   << "font-dot-native.png";
    QTest::newRow("distance field, styled") << "QtRendering"
                                            << "StyledText"
                                            << "font-dot-styled.png";
    QTest::newRow("distance field, rich") << "QtRendering"
                                          << "RichText"
                                          << "font-dot-rich.png";
}

// A Qt Quick Text in the font draws U+0095 as a dot between the letters (neither hidden
// as a control code nor replaced by a fallback), at the middle of a digit's height, and
// "a<dot>b" is wider than "ab".
void TestFont::quickTextDrawsTheDot() {
    QFETCH(QString, renderType);
    QFETCH(QString, textFormat);
    QFETCH(QString, file);

    const QString text = QString("font.family: caroni.name; font.pixelSize: %1; color: \"black\"; "
                                 "renderType: Text.%2; textFormat: Text.%3; ")
                             .arg(kPixelSize)
                             .arg(renderType, textFormat);
    // The inner arg puts the shared style into all five texts, the outer one puts the texts into
    // the window. The doubled backslash leaves the escape for QML to resolve; it takes exactly
    // four hex digits, so the "b" after it stays a letter.
    const QString document = QString::fromUtf8(kDocument).arg(
        QString("Text { objectName: \"probe\"; x: 40; y: 40; %1 text: \"a\\u0095b\" }\n"
                "Text { objectName: \"digit\"; x: 600; y: 40; %1 text: \"0\" }\n"
                "Text { objectName: \"ab\"; visible: false; %1 text: \"ab\" }\n"
                "Text { objectName: \"a\"; visible: false; %1 text: \"a\" }\n"
                "Text { objectName: \"aDot\"; visible: false; %1 text: \"a\\u0095\" }\n")
            .arg(text));

    // Declared before the component and the root object, so it is destroyed after both.
    QQmlEngine engine;
    QStringList qmlWarnings;
    connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &errors) {
        for (const QQmlError &e : errors)
            qmlWarnings << e.toString();
    });
    QQmlComponent component(&engine);
    component.setData(document.toUtf8(), QUrl("file:///font-probe.qml"));
    QScopedPointer<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.data());
    QVERIFY(window);
    // The window must be on screen before it is grabbed; the wait is at most 30 seconds.
    QVERIFY(QTest::qWaitForWindowExposed(window, 30000));

    QObject *loader = root->findChild<QObject *>("loader");
    QVERIFY(loader);
    QCOMPARE(loader->property("name").toString(), QString("Caroni"));
    auto item = [&](const char *name) { return root->findChild<QQuickItem *>(name); };
    QQuickItem *probe = item("probe");
    QQuickItem *digit = item("digit");
    // Has to come before contentWidth is used, which dereferences the found item without a check.
    QVERIFY(probe && digit && item("ab") && item("a") && item("aDot"));
    auto contentWidth = [&](const char *name) {
        return item(name)->property("contentWidth").toReal();
    };

    // Widths of 140 for "a<dot>" and 80 for "a" give an advance of 60. These are logical units, so
    // the device pixel ratio does not enter yet.
    const qreal dotAdvance = contentWidth("aDot") - contentWidth("a");
    QVERIFY2(
        contentWidth("probe") > contentWidth("ab") + 0.3 * kPixelSize,
        qPrintable(QString("a.b %1, ab %2").arg(contentWidth("probe")).arg(contentWidth("ab"))));
    QVERIFY(dotAdvance > 0.3 * kPixelSize);

    const QImage image = window->grabWindow();
    QVERIFY(!image.isNull());
    // Saved before anything is measured, so the picture is there to look at when a later check
    // fails.
    const QString path = QDir(QDir::tempPath()).filePath(file);
    QVERIFY(image.save(path));
    const qreal dpr = window->effectiveDevicePixelRatio();

    const InkBox zero = inkIn(image, sceneRect(digit, dpr));
    QVERIFY2(!zero.empty(), qPrintable(path));
    QVERIFY(zero.height() > 0.6 * kPixelSize * dpr);

    // Three inked column runs: the a, the dot, the b, with blank columns between them.
    const QRect probeArea = sceneRect(probe, dpr);
    // The count must be checked before runs[1] is taken as the dot.
    const auto runs = inkColumnRuns(image, probeArea);
    QVERIFY2(runs.size() == 3, qPrintable(QString("%1 ink runs in %2").arg(runs.size()).arg(path)));
    // Takes the full height of the probe, so a stray mark above or below the dot would stretch the
    // box and fail the height limit.
    const InkBox dot = inkIn(image, QRect(QPoint(runs[1].first, probeArea.top()),
                                          QPoint(runs[1].second, probeArea.bottom())));

    // One small round filled blob: nothing else in those columns, roughly as high as wide,
    // mostly ink.
    QVERIFY2(dot.height() < 0.3 * zero.height(),
             qPrintable(QString("blob height %1, digit %2").arg(dot.height()).arg(zero.height())));
    // For a digit 110 pixels high, the two limits allow a dot between 13.2 and 33 pixels.
    QVERIFY(dot.height() > 0.12 * zero.height());
    QVERIFY(qAbs(dot.width() - dot.height()) <= qMax(2.0, 0.15 * dot.height()));
    // A filled circle covers about 0.785 of its bounding square, so 0.65 leaves room for ragged
    // edges while a thin ring falls short.
    QVERIFY2(dot.count > 0.65 * dot.width() * dot.height(),
             qPrintable(QString("%1 of %2 pixels").arg(dot.count).arg(dot.width() * dot.height())));

    // Its middle at the middle of the digit, and centred in its own advance.
    const qreal tolerance = qMax(2.0, 0.03 * zero.height());
    QVERIFY2(qAbs(dot.centreY() - zero.centreY()) <= tolerance,
             qPrintable(
                 QString("dot middle %1, digit middle %2").arg(dot.centreY()).arg(zero.centreY())));
    // With the probe at 40, an "a" of 80 and a dot advance of 60, the middle is 40 + 80 + 30 = 150
    // at a ratio of 1.
    const qreal advanceMiddle = probeArea.left() + (contentWidth("a") + dotAdvance / 2) * dpr;
    QVERIFY2(
        qAbs(dot.centreX() - advanceMiddle) <= tolerance,
        qPrintable(
            QString("dot centre %1, advance middle %2").arg(dot.centreX()).arg(advanceMiddle)));

    // Checked last, so that warnings raised while loading, showing or grabbing the window all
    // count.
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join('\n')));
}

// Fonts and windows need a GUI application object, which this macro creates before running the
// tests.
QTEST_MAIN(TestFont)
#include "tst_font.moc"
