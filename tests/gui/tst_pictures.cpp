// SPDX-License-Identifier: GPL-3.0-or-later
// The real window's pictures, pixel by pixel, against references drawn by this program: a
// task with a wrong answer marked in Easy, Hard and Expert, and a solved task, each at three
// window sizes. A change of how the window gets its formulas must leave them as they are.
//
// PELOMAR_WRITE_PICTURES=<folder> writes every grab into the folder as a new reference
// instead of comparing it (look at them before copying them to tests/gui/pictures/).
// A failed comparison writes the grab and a difference image (differing pixels in magenta on
// a faded reference) to a temporary folder that the failure message names.

#include "TestSupport.h"

#include "ControllerTestAccess.h"
#include "app/Session.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {
const char *const kWriteVariable = "PELOMAR_WRITE_PICTURES";
// Anti-aliasing may shift a few edge pixels by a level or two; a formula, a mark or a button
// that moved, changed or went differs by far more.
constexpr int kLevelTolerance = 2;
constexpr int kPixelTolerance = 20;
// Seven seconds after a step is shown the hint bubble spins in (the button "new" starts to
// pulse once the task is solved): every grab must be taken before that.
constexpr qint64 kHintMs = 7000;
// A star falls for at most 3.5 s from the click that starts the celebration and ends below
// the window.
constexpr qint64 kStarsFallenMs = 3600;

QImage opaque(const QImage &image) {
    return image.convertToFormat(QImage::Format_RGB888);
}

int channelDifference(QRgb a, QRgb b) {
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                qAbs(qBlue(a) - qBlue(b)));
}

// The pixels of two pictures of one size that differ by more than the tolerance, drawn in
// magenta on a faded copy of the reference.
int differingPixels(const QImage &picture, const QImage &reference, QImage *difference) {
    *difference = reference.convertToFormat(QImage::Format_RGB32);
    {
        QPainter fade(difference);
        fade.fillRect(difference->rect(), QColor(255, 255, 255, 190));
    }
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (channelDifference(picture.pixel(x, y), reference.pixel(x, y)) > kLevelTolerance) {
                difference->setPixel(x, y, qRgb(255, 0, 255));
                ++count;
            }
        }
    }
    return count;
}

// Grabs until three grabs in a row, a quarter of a second apart, are the same: the ripple of
// a click, a mark or a new step and any fall of stars have then ended. Null when the window
// does not come to rest within ten seconds.
QImage settledGrab(QQuickWindow *window) {
    QImage previous = opaque(window->grabWindow());
    int sameInARow = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        QTest::qWait(250);
        QImage next = opaque(window->grabWindow());
        sameInARow = next == previous ? sameInARow + 1 : 0;
        if (sameInARow == 2) {
            return next;
        }
        previous = next;
    }
    return QImage();
}

QString picturesFolder() {
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("pictures"));
}
} // namespace

class tst_Pictures : public QObject {
    Q_OBJECT

public:
    // Before the application object exists: the references are drawn at one device pixel per
    // logical pixel, in English.
    static void initMain();

private slots:
    void initTestCase();
    void cleanup();

    void windowLooksAsBefore_data();
    void windowLooksAsBefore();
};

void tst_Pictures::initMain() {
    for (const char *name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "LANGUAGE"}) {
        qunsetenv(name);
    }
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    // Qt seeds its hashes anew in every process; a fixed seed keeps anything that walks a hash
    // in one order from run to run, so that a row always draws the same window.
    qSetGlobalQHashSeed(0);
}

void tst_Pictures::initTestCase() {
    QmlWarningGuard::install();
}

void tst_Pictures::cleanup() {
    const QStringList warnings = QmlWarningGuard::warnings();
    QmlWarningGuard::clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void tst_Pictures::windowLooksAsBefore_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("solve");
    QTest::addColumn<QString>("file");

    // Seeds whose first step offers four candidates, the first of them wrong: in Easy
    // a − b = c + d, in Hard a·(b + c) = d/(e + f) with brackets and fractions, in Expert
    // (√a/b)·(c² − d) = e/(f + g) with a root and a square. The solved task is a·b = c/d,
    // solved in one step.
    struct Case {
        const char *name;
        int difficulty;
        quint32 seed;
        bool solve;
    };
    const Case cases[] = {{"easy-wrong", 0, 55433, false},
                          {"hard-wrong", 2, 15840, false},
                          {"expert-wrong", 3, 23, false},
                          {"easy-solved", 0, 7919, true}};
    for (const QSize &size : {QSize(500, 800), QSize(1366, 768), QSize(360, 480)}) {
        for (const Case &c : cases) {
            const QString name =
                QStringLiteral("%1x%2-%3").arg(size.width()).arg(size.height()).arg(c.name);
            QTest::newRow(qPrintable(name))
                << size << c.difficulty << c.seed << c.solve << name + QStringLiteral(".png");
        }
    }
}

void tst_Pictures::windowLooksAsBefore() {
    QFETCH(QSize, size);
    QFETCH(int, difficulty);
    QFETCH(quint32, seed);
    QFETCH(bool, solve);
    QFETCH(QString, file);

    ScopedWorkingDir dir;
    Session session;
    QVERIFY(session.hasWindow());
    QQuickWindow *window = session.window();
    Controller *controller = session.controller();
    QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
    window->requestActivate();
    // The first window of a fresh machine waits for font caches to be built.
    QVERIFY(QTest::qWaitForWindowActive(window, 30000));
    // The window opens at 500 x 800 on the test display (1280 x 1024); the other sizes are
    // set as a learner would drag them. The display has no window manager, so a window wider
    // than it keeps its width and is drawn whole.
    window->resize(size);
    QTRY_COMPARE(window->size(), size);

    controller->setDifficulty(difficulty);
    // The mistake pool is shuffled from the device when the program starts; every task refills
    // it in its fixed order, so the task after this one depends on the seed alone.
    controller->startANewTask();
    RandomSource::seed(seed);
    controller->startANewTask();
    QElapsedTimer sinceStep;
    sinceStep.start();
    // Clicked only once the task is drawn and laid out, so that a click finds its button.
    QVERIFY(!settledGrab(window).isNull());
    const auto button = [window](int index) {
        return TestUi::findItem(window, QStringLiteral("button%1").arg(index));
    };

    QElapsedTimer sinceClick;
    if (solve) {
        for (int guard = 0; button(0) && button(0)->isVisible(); ++guard) {
            QVERIFY2(guard < 10, "the task does not end");
            // Each new step's buttons take their places once their formulas are measured; a
            // click before that, on a loaded machine, can miss its button.
            if (guard > 0)
                QVERIFY(!settledGrab(window).isNull());
            const int correct = ControllerTestAccess::correctButton(controller);
            QVERIFY(button(correct) && button(correct)->isVisible());
            sinceClick.start();
            TestUi::clickItem(button(correct));
            QVERIFY(ControllerTestAccess::waiting(controller));
            QTRY_VERIFY_WITH_TIMEOUT(!ControllerTestAccess::waiting(controller), 5000);
            sinceStep.start();
        }
        // The falling stars are placed by Math.random: the picture is taken once every star
        // has fallen out of the window (settledGrab then also sees none move).
        QTest::qWait(int(qMax<qint64>(0, kStarsFallenMs - sinceClick.elapsed())));
    } else {
        const int wrong = ControllerTestAccess::wrongButton(controller);
        QVERIFY2(wrong >= 0, "the task offers no wrong answer");
        QVERIFY(wrong != ControllerTestAccess::correctButton(controller));
        QVERIFY(button(wrong) && button(wrong)->isVisible());
        TestUi::clickItem(button(wrong));
        // Taken as a wrong answer: no next step is on its way.
        QVERIFY(!ControllerTestAccess::waiting(controller));
    }
    const QImage picture = settledGrab(window);
    QVERIFY2(!picture.isNull(), "the window does not come to rest");
    QVERIFY2(sinceStep.elapsed() < kHintMs - 500,
             qPrintable(QStringLiteral("grabbed %1 ms after the step was shown, too near the "
                                       "hint")
                            .arg(sinceStep.elapsed())));

    const QString writeTo = qEnvironmentVariable(kWriteVariable);
    if (!writeTo.isEmpty()) {
        QVERIFY(QDir().mkpath(writeTo));
        const QString path = QDir(writeTo).filePath(file);
        QVERIFY2(picture.save(path, "PNG", 0), qPrintable(path));
        QSKIP(qPrintable(QStringLiteral("written as a new reference: %1").arg(path)));
    }

    const QString referencePath = QDir(picturesFolder()).filePath(file);
    const QImage reference = opaque(QImage(referencePath));
    QVERIFY2(!reference.isNull(), qPrintable(QStringLiteral("no reference %1; %2=<folder> "
                                                            "writes one")
                                                 .arg(referencePath, kWriteVariable)));
    QImage difference;
    const bool sameSize = picture.size() == reference.size();
    const int differing = sameSize ? differingPixels(picture, reference, &difference) : -1;
    if (sameSize && differing <= kPixelTolerance) {
        return;
    }
    QTemporaryDir out(QDir::temp().filePath(QStringLiteral("pelomar-pictures-XXXXXX")));
    out.setAutoRemove(false);
    const QString grabPath = out.filePath(file);
    QVERIFY(picture.save(grabPath));
    QString message;
    if (!sameSize) {
        message = QStringLiteral("the window is %1 x %2, its reference %3 x %4; grab: %5")
                      .arg(picture.width())
                      .arg(picture.height())
                      .arg(reference.width())
                      .arg(reference.height())
                      .arg(grabPath);
    } else {
        const QString differencePath = out.filePath(QStringLiteral("difference-") + file);
        QVERIFY(difference.save(differencePath));
        message = QStringLiteral("%1 pixels differ by more than %2 levels; grab: %3, "
                                 "difference: %4")
                      .arg(differing)
                      .arg(kLevelTolerance)
                      .arg(grabPath, differencePath);
    }
    QFAIL(qPrintable(message));
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
