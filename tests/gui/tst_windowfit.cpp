// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on screens of several sizes and scales. Each case starts an X server with
// the screen it needs and runs this program once more on it as the "window side", which opens
// the window, shows a bracketed Hard task with its hint bubble, saves a picture and reports
// where the items of interest were drawn. This side checks the picture's pixels there.

#include "TestSupport.h"

#include "ChildProcess.h"
#include "ControllerTestAccess.h"
#include "app/Session.h"
#include "formula/FormulaItem.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstdio>

namespace {
// Its presence in the environment makes main() take the window side, and its value is the folder
// where that side leaves window.png and items.txt.
const char *const kWindowSide = "PELOMAR_WINDOWFIT_SIDE";

// --- window side -------------------------------------------------------------------------

QRect deviceRect(QQuickItem *item, qreal ratio) {
    // Scene coordinates are logical pixels, while the saved picture is in device pixels, hence the
    // factor. toAlignedRect() rounds outwards, so no part of the item is cut off: at ratio 1.5 a
    // span from 10.2 to 20.4 becomes 15.3 to 30.6 and is reported as 15 to 31.
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect();
}

// Writes one line of five fields parted by single spaces, the form readReport() splits again. A
// name must therefore hold no space.
void report(QTextStream &out, const char *name, const QRect &r) {
    out << name << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n';
}

// The brackets of a drawn formula, in the window's coordinates, with their width on each side.
struct Brackets {
    QRectF rect;
    qreal side = 0;
};
// Returns an empty list for a null item or one that is no FormulaItem, so callers may pass a
// failed lookup straight in.
QList<Brackets> bracketsOf(QQuickItem *formula) {
    QList<Brackets> found;
    auto *item = qobject_cast<FormulaItem *>(formula);
    if (!item)
        return found;
    item->layoutInItem().visit([&](const FormulaBox &box) {
        // A bracket's width is taken as the gap between the box's left edge and its first child's
        // left edge, so a box without children has to be skipped before front() is called.
        if (box.kind == FormulaBox::Kind::Brackets && !box.children.empty())
            found.append({item->mapRectToScene(box.rect),
                          box.children.front().rect.left() - box.rect.left()});
    });
    return found;
}

// Returns 0 once the picture and the item list are written. The codes 2 to 7 stand for the step
// that failed, in the order of the steps below, and reach the checking side as the exit code of
// this process.
int windowSide(int argc, char **argv) {
    // Must come before the application object is constructed; Qt reads this attribute while the
    // application starts.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);
    const QString outDir = qEnvironmentVariable(kWindowSide);
    // Unset variables read as 0, which gives a size of 0 x 0 when the case asks for no resizing.
    const QSize resizeTo(qEnvironmentVariableIntValue("PELOMAR_WINDOWFIT_W"),
                         qEnvironmentVariableIntValue("PELOMAR_WINDOWFIT_H"));
    // Declared before the session, so it is destroyed after it.
    ScopedWorkingDir dir;
    Session session;
    Controller *c = session.controller();
    QQuickWindow *window = session.window();
    if (!c || !window || !QTest::qWaitForWindowExposed(window))
        return 2;

    // A Hard task whose first line holds brackets.
    RandomSource::seed(11);
    c->setDifficulty(2);
    QList<Brackets> brackets;
    QQuickItem *firstFormula = nullptr;
    // Asks for new tasks until the first row's formula has brackets. A missing row or formula
    // counts as a miss and the next task is tried; after 300 misses the run ends with code 3.
    for (int attempt = 0; attempt < 300 && brackets.isEmpty(); ++attempt) {
        c->startANewTask();
        QQuickItem *row = TestUi::stepRow(window, 0);
        firstFormula = row ? row->findChild<QQuickItem *>(QStringLiteral("formula")) : nullptr;
        brackets = bracketsOf(firstFormula);
    }
    if (brackets.isEmpty())
        return 3;
    // isValid() alone would let the 0 x 0 of unset variables through, since only negative sizes
    // are invalid; isEmpty() stops it.
    if (resizeTo.isValid() && !resizeTo.isEmpty())
        window->resize(resizeTo);

    // The hint bubble of the newest step, spun in.
    QQuickItem *last = TestUi::stepRow(window, ControllerTestAccess::stepCount(c) - 1);
    QObject *timer = last ? last->findChild<QObject *>(QStringLiteral("hintTimer")) : nullptr;
    QQuickItem *bubble =
        last ? last->findChild<QQuickItem *>(QStringLiteral("questionButton")) : nullptr;
    if (!timer || !bubble)
        return 4;
    // The hint would otherwise wait for the timer's normal interval. With 1 ms and a restart it is
    // due almost at once, and the wait below handles events until the bubble is visible.
    timer->setProperty("interval", 1);
    QMetaObject::invokeMethod(timer, "restart");
    if (!QTest::qWaitFor([&] { return bubble->isVisible(); }, 3000))
        return 5;
    // Visible does not yet mean at rest: this gives the spinning-in time to end, so that the
    // picture and the positions reported afterwards agree.
    QTest::qWait(1500);

    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(outDir + QStringLiteral("/window.png")))
        return 6;
    QFile file(outDir + QStringLiteral("/items.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return 7;
    // Declared after the file, so on return the stream is destroyed first and flushes its buffer
    // while the file is still open.
    QTextStream out(&file);
    const qreal ratio = window->effectiveDevicePixelRatio();
    out << "ratio " << ratio << '\n';
    // The screen, frame, window and minimum size are written in logical pixels, as Qt gives them.
    // The items that follow go through the ratio and are in device pixels, ready to be looked up
    // in the picture.
    report(out, "screen", window->screen()->geometry());
    report(out, "frame", window->frameGeometry());
    report(out, "window", window->geometry());
    // A size is wrapped in a rectangle at 0,0 so that it fits the same five-field line.
    report(out, "minimum", QRect(QPoint(0, 0), window->minimumSize()));
    report(out, "image", QRect(QPoint(0, 0), image.size()));
    report(out, "newButton",
           deviceRect(TestUi::findItem(window, QStringLiteral("newButton")), ratio));
    report(out, "difficultyCombo",
           deviceRect(TestUi::findItem(window, QStringLiteral("difficultyCombo")), ratio));
    QQuickItem *combo = TestUi::findItem(window, QStringLiteral("difficultyCombo"));
    report(out, "comboIndicator",
           deviceRect(qvariant_cast<QQuickItem *>(combo->property("indicator")), ratio));
    report(out, "bottomRect",
           deviceRect(TestUi::findItem(window, QStringLiteral("bottomRect")), ratio));
    // Buttons that are absent or hidden are left out, so the number of "answer" lines varies from
    // none to four. The checking side fails when there are none.
    for (int i = 0; i < 4; ++i) {
        QQuickItem *button = TestUi::findItem(window, QStringLiteral("button%1").arg(i));
        if (button && button->isVisible())
            report(out, "answer", deviceRect(button, ratio));
    }
    // Taken again: the window's size may have changed the formula's.
    for (const Brackets &b : bracketsOf(firstFormula)) {
        out << "bracketWidth " << b.side * ratio << '\n';
        report(out, "brackets",
               QRectF(b.rect.topLeft() * ratio, b.rect.size() * ratio).toAlignedRect());
    }
    report(out, "bubble",
           deviceRect(bubble->findChild<QQuickItem *>(QStringLiteral("questionCanvas")), ratio));
    return 0;
}

// --- checking side -----------------------------------------------------------------------

struct Report {
    qreal ratio = 0;
    QMultiMap<QString, QRect> rects;
    QList<qreal> bracketWidths;
    QRect one(const QString &name) const { return rects.value(name); }
};

// Tells the lines apart by their number of fields and, for two fields, by the first word. Lines of
// another shape are passed over.
Report readReport(const QString &path) {
    Report r;
    QFile file(path);
    // An unreadable file yields an empty report with ratio 0. Its null rectangles fail the test's
    // check that the screen contains the frame, so this cannot pass unnoticed.
    if (!file.open(QIODevice::ReadOnly))
        return r;
    QTextStream in(&file);
    QList<QRect> bracketRects;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(' '));
        if (f.size() == 2 && f[0] == QLatin1String("ratio"))
            r.ratio = f[1].toDouble();
        else if (f.size() == 2 && f[0] == QLatin1String("bracketWidth"))
            r.bracketWidths.append(f[1].toDouble());
        else if (f.size() == 5)
            r.rects.insert(f[0], QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()));
    }
    return r;
}

// The margin of 60 keeps the graph paper from counting as a bracket stroke: its light blue of
// about 173, 216, 230 has blue only 57 above red and 14 above green. A full blue of 0, 0, 255
// passes.
bool isBlue(QRgb p) {
    return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60;
}
// Both upper limits are needed: white has enough red but fails on green and blue, and so does the
// paper's light blue with its red of 173.
bool isRed(QRgb p) {
    return qRed(p) > 150 && qGreen(p) < 130 && qBlue(p) < 130;
}

// How many pixels of a part of the picture pass the test.
template <typename Test> int count(const QImage &image, const QRect &area, Test test) {
    int n = 0;
    // Clipping keeps pixel() within the picture. An area wholly outside leaves an empty rectangle
    // whose bottom lies above its top, so the loops do not run and the count is 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// A dedicated X server with one screen of the given size, on a display number it picks.
class XServer {
public:
    explicit XServer(const QSize &screen)
        : server(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")}) {
        if (server.start() && server.waitForLines(1, 20000))
            display = QStringLiteral(":") + QString::fromLatin1(server.output()).trimmed();
    }
    QString display;

private:
    // Ends the server with the case.
    ChildProcess server;
};
} // namespace

class tst_WindowFit : public QObject {
    Q_OBJECT

private slots:
    void wholeWindow_data();
    void wholeWindow();

private:
    // Pictures go beside the test program rather than into the temporary folder, which is deleted
    // with the case. mkpath() also succeeds if the folder exists.
    QString screenshotPath(const QString &name) const {
        const QString folder =
            QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        return folder + QLatin1Char('/') + name;
    }
};

void tst_WindowFit::wholeWindow_data() {
    QTest::addColumn<QSize>("screen");
    // Scaling can be set for the whole application or per screen. The row names the variable to
    // use, so both ways run through the same checks.
    QTest::addColumn<QString>("scaleVariable");
    QTest::addColumn<QString>("scale");
    // A default QSize() is invalid and means that the window keeps the size it opens with.
    QTest::addColumn<QSize>("resizeTo");
    // Logical pixels. 500 x 800 where that fits; otherwise the screen less 40 for a window
    // frame and 48 for a panel, which no window manager under Xvfb takes away by itself.
    QTest::addColumn<QSize>("expectedWindow");
    QTest::addColumn<QSize>("expectedMinimum"); // 360 x 480, or less where the screen is
    QTest::addColumn<QString>("language");

    const QString factor = QStringLiteral("QT_SCALE_FACTOR");
    const QString perScreen = QStringLiteral("QT_SCREEN_SCALE_FACTORS");
    const QString c = QStringLiteral("C.UTF-8");
    const QSize smallest(360, 480);
    QTest::newRow("1280x1024 fits 500x800")
        << QSize(1280, 1024) << factor << "1" << QSize() << QSize(500, 800) << smallest << c;
    QTest::newRow("1366x768") << QSize(1366, 768) << factor << "1" << QSize() << QSize(500, 680)
                              << smallest << c;
    QTest::newRow("1024x600") << QSize(1024, 600) << factor << "1" << QSize() << QSize(500, 512)
                              << smallest << c;
    // The height left is 480 - 88 = 392, which is below the usual least height of 480, so the
    // minimum shrinks along with the window.
    QTest::newRow("640x480") << QSize(640, 480) << factor << "1" << QSize() << QSize(500, 392)
                             << QSize(360, 392) << c;
    QTest::newRow("resized to 360x480")
        << QSize(1366, 768) << factor << "1" << QSize(360, 480) << QSize(360, 480) << smallest << c;
    QTest::newRow("scale 0.5") << QSize(1280, 1024) << factor << "0.5" << QSize() << QSize(500, 800)
                               << smallest << c;
    // The screen is 1024 / 1.25 = 819 logical pixels high, and 819 - 88 = 731. The other scaled
    // rows work alike: 1200 / 1.5 - 88 = 712, 1024 / 2 - 88 = 424 and, rounded down, 1600 / 3 - 88
    // = 445.
    QTest::newRow("scale 1.25") << QSize(1280, 1024) << factor << "1.25" << QSize()
                                << QSize(500, 731) << smallest << c;
    QTest::newRow("scale 1.5") << QSize(1920, 1200) << factor << "1.5" << QSize() << QSize(500, 712)
                               << smallest << c;
    QTest::newRow("scale 2") << QSize(1280, 1024) << factor << "2" << QSize() << QSize(500, 424)
                             << QSize(360, 424) << c;
    QTest::newRow("scale 3") << QSize(2560, 1600) << factor << "3" << QSize() << QSize(500, 445)
                             << QSize(360, 445) << c;
    QTest::newRow("screen scale 1.5")
        << QSize(1920, 1200) << perScreen << "1.5" << QSize() << QSize(500, 712) << smallest << c;
    QTest::newRow("right-to-left locale")
        << QSize(1280, 1024) << factor << "1" << QSize() << QSize(500, 800) << smallest
        << QStringLiteral("ar_EG.UTF-8");
}

void tst_WindowFit::wholeWindow() {
    QFETCH(QSize, screen);
    QFETCH(QString, scaleVariable);
    QFETCH(QString, scale);
    QFETCH(QSize, resizeTo);
    QFETCH(QSize, expectedWindow);
    QFETCH(QSize, expectedMinimum);
    QFETCH(QString, language);

    // Declared ahead of the child process and kept to the end of the case, since the window side
    // needs the display for its whole run.
    XServer x(screen);
    QVERIFY2(!x.display.isEmpty(), "Xvfb did not start");
    QTemporaryDir out;
    ChildProcess side = ChildProcess::ofThisTest();
    side.setVariable(QStringLiteral("DISPLAY"), x.display);
    side.setVariable(QString::fromLatin1(kWindowSide), out.path());
    // Scale settings inherited from the surrounding session would be combined with the one under
    // test, so both are removed before the row's own is set.
    side.removeVariable(QStringLiteral("QT_SCALE_FACTOR"));
    side.removeVariable(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    side.setVariable(scaleVariable, scale);
    side.setVariable(QStringLiteral("LANG"), language);
    side.setVariable(QStringLiteral("LC_ALL"), language);
    if (resizeTo.isValid()) {
        side.setVariable(QStringLiteral("PELOMAR_WINDOWFIT_W"), QString::number(resizeTo.width()));
        side.setVariable(QStringLiteral("PELOMAR_WINDOWFIT_H"), QString::number(resizeTo.height()));
    }
    const ChildProcess::Result run = side.run();
    const QString sideOutput = run.outText() + run.errText();
    // The exit code tells which step of windowSide() gave up, for instance 3 for no brackets found
    // and 5 for a bubble that never showed.
    QVERIFY2(run.exitedWith(0),
             qPrintable(QStringLiteral("window side failed: %1").arg(run.describe())));
    // Warnings of the program's documents would show here.
    QVERIFY2(!sideOutput.contains(QLatin1String("qrc:/")), qPrintable(sideOutput));

    const Report r = readReport(out.filePath(QStringLiteral("items.txt")));
    QImage image(out.filePath(QStringLiteral("window.png")));
    QVERIFY(!image.isNull());
    // Turns the row's name into a file name: runs of other characters become one hyphen, so "scale
    // 1.25" is saved as fit-scale-1.25.png.
    const QString name =
        QString::fromLatin1(QTest::currentDataTag())
            .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]+")), QStringLiteral("-"));
    // Saved ahead of the checks on its content, because a failing check leaves the function at
    // once and the picture is then most useful.
    image.save(screenshotPath(QStringLiteral("fit-%1.png").arg(name)));
    image = image.convertToFormat(QImage::Format_RGB32);

    // The window and its frame lie on the screen, with the size and the least size the table
    // gives for it.
    const QRect screenRect = r.one(QStringLiteral("screen"));
    const QRect frame = r.one(QStringLiteral("frame"));
    QVERIFY2(screenRect.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
    const QRect window = r.one(QStringLiteral("window"));
    QCOMPARE(window.size(), expectedWindow);
    QCOMPARE(r.one(QStringLiteral("minimum")).size(), expectedMinimum);
    // Room for a frame and a panel below the window wherever the screen is the limit.
    if (expectedWindow.height() < 800 && !resizeTo.isValid())
        QVERIFY2(
            window.height() + 88 <= screenRect.height(),
            qPrintable(QStringLiteral("%1 of %2").arg(window.height()).arg(screenRect.height())));
    QVERIFY(window.width() >= qMin(360, screenRect.width()));
    // Ties the two units together: 500 x 731 logical pixels at ratio 1.25 must give a picture of
    // 625 x 914. The lookups below multiply by the same ratio and rely on this.
    QCOMPARE(image.size(), (QSizeF(window.size()) * r.ratio).toSize());

    // Graph paper: sharp light-blue lines every 25 logical pixels, the squares' insides clear,
    // in the strip left of the steps.
    auto lightBlue = [](QRgb p) {
        return qAbs(qRed(p) - 173) < 20 && qAbs(qGreen(p) - 216) < 20 && qAbs(qBlue(p) - 230) < 20;
    };
    const int strip = qRound(8 * r.ratio);
    // A thin line may fall on either side of the rounded position, so the pixel above is accepted
    // too. The second check looks at the middle of the square above the line. For k = 1 at ratio
    // 1.25 the line is sought at y 31 or 30 and the clear spot at y 16.
    for (int k = 1; k <= 3; ++k) {
        const int line = qRound(25 * k * r.ratio);
        QVERIFY2(lightBlue(image.pixel(strip, line)) || lightBlue(image.pixel(strip, line - 1)),
                 qPrintable(QStringLiteral("no grid line at y %1").arg(line)));
        QVERIFY2(!lightBlue(image.pixel(strip, qRound((25 * k - 12.5) * r.ratio))),
                 qPrintable(QStringLiteral("a grid square is not clear at y %1").arg(line)));
    }

    // The bottom bar whole: the green disc and the difficulty box inside the picture.
    const QRect disc = r.one(QStringLiteral("newButton"));
    const QRect combo = r.one(QStringLiteral("difficultyCombo"));
    QVERIFY(image.rect().contains(disc));
    QVERIFY(image.rect().contains(combo));
    QVERIFY(!disc.intersects(combo));
    const int green = count(
        image, disc, [](QRgb p) { return qGreen(p) > 200 && qRed(p) < 160 && qBlue(p) < 80; });
    // A full disc covers about 78 percent of its square box, so asking for half leaves room for a
    // sign drawn on it and for softened edges, yet fails if a large part is missing.
    QVERIFY2(green > disc.width() * disc.height() / 2,
             qPrintable(QStringLiteral("%1 green pixels in the disc").arg(green)));
    // Left to right also under a right-to-left locale: the disc left, the box right.
    QVERIFY(disc.right() < image.width() / 2);
    // QRect::right() is the last column inside the rectangle, so a box flush with the edge ends at
    // width - 1; one pixel of slack is allowed for rounding.
    QVERIFY(combo.right() >= image.width() - 2);
    const QRect arrow = r.one(QStringLiteral("comboIndicator"));
    QVERIFY2(arrow.left() > combo.center().x(), "the difficulty box is mirrored");
    // The position alone would also hold for an arrow that was never painted, so some dark pixels
    // are required.
    QVERIFY(count(image, arrow, [](QRgb p) { return qGray(p) < 120; }) > 0);

    // Every answer button lies across the window's width.
    const QList<QRect> answers = r.rects.values(QStringLiteral("answer"));
    QVERIFY(!answers.isEmpty());
    for (const QRect &a : answers)
        QVERIFY2(a.left() >= 0 && a.right() < image.width(),
                 qPrintable(QStringLiteral("answer at x %1 to %2").arg(a.left()).arg(a.right())));

    // Both brackets drawn, each down to its lower end.
    const QList<QRect> brackets = r.rects.values(QStringLiteral("brackets"));
    QVERIFY(!brackets.isEmpty());
    for (int i = 0; i < brackets.size(); ++i) {
        const QRect b = brackets.at(i);
        const int side = qMax(2, qRound(r.bracketWidths.value(i)));
        // Each bracket is searched in an upper and a lower half, so one that stops midway fails.
        // With an odd height the lower half takes the spare row: 41 becomes 20 and 21.
        const int half = b.height() / 2;
        const QRect leftTop(b.left(), b.top(), side, half);
        const QRect leftBottom(b.left(), b.top() + half, side, b.height() - half);
        // The + 1 is needed because right() is itself inside the rectangle: with right() at 99 and
        // a width of 5 the strip covers columns 95 to 99.
        const QRect rightTop(b.right() - side + 1, b.top(), side, half);
        const QRect rightBottom(b.right() - side + 1, b.top() + half, side, b.height() - half);
        for (const QRect &part : {leftTop, leftBottom, rightTop, rightBottom})
            QVERIFY2(count(image, part, isBlue) > 0,
                     qPrintable(QStringLiteral("no bracket stroke in %1,%2 %3x%4")
                                    .arg(part.x())
                                    .arg(part.y())
                                    .arg(part.width())
                                    .arg(part.height())));
    }

    // The bubble whole: its red outline in each quarter of the ellipse's box.
    const QRect bubble = r.one(QStringLiteral("bubble"));
    QVERIFY(image.rect().contains(bubble));
    const int w = bubble.width() / 2;
    // The ellipse takes the upper 70 percent of the canvas, and a quarter is half of that. For a
    // canvas 100 high, h is 35, the quarters cover rows 0 to 69 and the last 30 rows are not
    // searched.
    const int h = qRound(bubble.height() * 0.7 / 2);
    for (const QRect &quarter :
         {QRect(bubble.left(), bubble.top(), w, h), QRect(bubble.left() + w, bubble.top(), w, h),
          QRect(bubble.left(), bubble.top() + h, w, h),
          QRect(bubble.left() + w, bubble.top() + h, w, h)})
        QVERIFY2(count(image, quarter, isRed) > 0,
                 qPrintable(QStringLiteral("no red in the bubble's quarter at %1,%2")
                                .arg(quarter.x())
                                .arg(quarter.y())));
}

int main(int argc, char **argv) {
    // Decided before any application object exists, as a process may hold only one and the two
    // sides need different kinds. The checking side makes do with QCoreApplication, so it needs no
    // display of its own.
    if (qEnvironmentVariableIsSet(kWindowSide))
        return windowSide(argc, argv);
    QCoreApplication application(argc, argv);
    tst_WindowFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit.moc"
