// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview's window: a fixture class drawn at 1366x768 and 1024x600 in English and
// German (the pictures are kept in /tmp/classview-shots for a look), without a QML warning,
// and worked with the keyboard alone: every control reached with Tab and named, a pupil's
// Progress page opened read-only, a mistake explained, a column sorted.
#include "app/Session.h"
#include "classview/ClassTableView.h"
#include "classview/ClassView.h"
#include "record/HistoryDatabase.h"

#include "HistoryFixture.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QString kShots = QStringLiteral("/tmp/classview-shots");

// The sign of `answers` decides which file initTestCase() puts into the folder, so the table below
// covers a history, a score file alone and a damaged history without further flags.
struct Pupil {
    const char *name;
    int answers; // 0: score file only; -1: a damaged history
    int days;    // over how many days before now
};
// keyboardTour() depends on these numbers: Chloé must keep the most answers, as she is expected
// first when sorted by answers in all, with "2,400" on her page. Her name also takes a letter
// outside ASCII through folder, table and page, which is why the names are read as UTF-8.
const Pupil kPupils[] = {{"Amira", 900, 20}, {"Ben", 60, 40},    {"Chloé", 2400, 60},
                         {"David", 0, 0},    {"Elif", 300, 5},   {"Finn", -1, 0},
                         {"Greta", 40, 2},   {"Hugo", 1500, 45}, {"Ines", 120, 30}};

// Gives null when no item has that name, so a caller that cannot be sure of the item checks it
// before use.
QQuickItem *item(QQuickWindow *window, const char *name) {
    return TestUi::findItem(window, QString::fromLatin1(name));
}
} // namespace

// The fixture class is written once in initTestCase() and then opened anew by each test through
// openClass(), so no test inherits another's sorting, filter or open page. cleanup() runs after
// every test and every row of data, which ties a QML warning to the picture or tour that caused
// it.
class TestClassWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pictures_data();
    void pictures();
    void keyboardTour();
    void cleanup();

private:
    std::unique_ptr<Session> openClass();

    QTemporaryDir m_class;
};

void TestClassWindow::initTestCase() {
    // Installed before the first window is made, so that warnings given while the QML is loading
    // are caught as well.
    QmlWarningGuard::install();
    QVERIFY(m_class.isValid());
    QDir().mkpath(kShots);
    const QDateTime now = QDateTime::currentDateTime();
    quint32 seed = 7;
    for (const Pupil &pupil : kPupils) {
        const QString folder = m_class.filePath(QString::fromUtf8(pupil.name));
        QVERIFY(QDir().mkpath(folder));
        const QString history = folder + "/" + HistoryDatabase::kFileName;
        if (pupil.answers > 0) {
            // The time handed to practice() moves back by a quarter of the pupil's days, in whole
            // numbers: Amira's 20 give 5 days ago, Hugo's 45 give 11, Greta's 2 give today. The
            // class is thus a mixture of recent and older practice. The seed rises with each
            // history written, so no two pupils get the same one, and a rerun uses the same seeds.
            QVERIFY(HistoryFixture::write(
                history, HistoryFixture::practice(pupil.answers, now.addDays(-pupil.days / 4),
                                                  pupil.days, ++seed)));
        } else if (pupil.answers < 0) {
            writeFile(history, QByteArray(4096, 'x'));
        } else {
            writeFile(folder + "/score.json",
                      R"({"triedSteps0":"31","successfulSteps0":"25","triedSteps1":"12",
                          "successfulSteps1":"8","triedSteps2":"0","successfulSteps2":"0"})");
        }
    }
}

void TestClassWindow::cleanup() {
    // The default locale belongs to the whole process, so a German picture would otherwise leave
    // its language to the next test.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(QmlWarningGuard::warnings(), QStringList());
}

// Returns null when there is no window, no class view or no end to the reading within 10 seconds.
// QVERIFY cannot be used here, since it returns without a value, so the callers check the pointer.
std::unique_ptr<Session> TestClassWindow::openClass() {
    auto session = std::make_unique<Session>(Session::ClassOverview{m_class.path()});
    if (!session->hasWindow() || !session->classView()) {
        return nullptr;
    }
    QSignalSpy finished(session->classView(), &ClassView::finished);
    // reading() is asked first because wait() looks for a new signal: if the reading were already
    // over, it would sit out the full time and report a failure.
    if (session->classView()->reading() && !finished.wait(10000)) {
        return nullptr;
    }
    return session;
}

void TestClassWindow::pictures_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const char *language : {"en_GB", "de_DE"}) {
        for (const QSize size : {QSize(1366, 768), QSize(1024, 600)}) {
            QTest::addRow("%s-%dx%d", language, size.width(), size.height())
                << QString::fromLatin1(language) << size;
        }
    }
}

void TestClassWindow::pictures() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    // Set before the session is made, so that the language is in force when the window and its
    // texts are created.
    QLocale::setDefault(QLocale(language));
    const std::unique_ptr<Session> session = openClass();
    QVERIFY(session);
    QQuickWindow *window = session->window();
    window->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    CHECKED(TestUi::settle(window));
    const int pupils = int(std::size(kPupils));
    // Counted in the view and again in the QML list, so a row lost between the two is noticed. All
    // nine pupils must be there, David without a history and Finn with a damaged one included.
    QCOMPARE(session->classView()->tableView()->count(), pupils);
    QCOMPARE(item(window, "classList")->property("count").toInt(), pupils);
    // Every row lies inside the window's width: nothing is cut off on the right.
    QQuickItem *row = item(window, "classRow0");
    QVERIFY(row);
    QVERIFY(row->width() <= window->width());
    QVERIFY(TestUi::saveScreenshot(window, QStringLiteral("%1/class-%2-%3x%4.png")
                                               .arg(kShots, language)
                                               .arg(size.width())
                                               .arg(size.height())));
}

void TestClassWindow::keyboardTour() {
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    const std::unique_ptr<Session> session = openClass();
    QVERIFY(session);
    QQuickWindow *window = session->window();
    window->resize(1024, 600);
    // Without an active window activeFocusItem() has nothing to report and the whole tour would
    // fail, so the activation is waited for before the first key.
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    CHECKED(TestUi::settle(window));
    QQuickItem *list = item(window, "classList");
    // The list gives the focus on to its current row, whose keys reach the list.
    const auto inList = [&] {
        for (QQuickItem *at = window->activeFocusItem(); at; at = at->parentItem()) {
            if (at == list) {
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY(inList());

    // Tab goes round every control, each with a name for a screen reader.
    QStringList reached;
    // Ends at the first name met a second time, when the focus has come round. The limit of 30
    // keeps a focus chain that never repeats from running on. Items are told apart by objectName,
    // so two controls with the same name would end the round early.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *focused = window->activeFocusItem();
        QVERIFY(focused);
        const QString name = focused->objectName();
        if (reached.contains(name)) {
            break;
        }
        reached.append(name);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(focused);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), qPrintable(name));
    }
    for (const char *control :
         {"classOpenButton", "classReloadButton", "classFilter", "classExportButton",
          "classExportAllButton", "sortName", "sortWeek", "sortAll", "sortShare", "sortMastery",
          "sortMistake", "sortLast", "classRow0"}) {
        // The order is left free, and further controls may be reached too. On failure the message
        // lists what Tab did reach.
        QVERIFY2(reached.contains(QString::fromLatin1(control)),
                 qPrintable(QStringLiteral("%1 not in %2").arg(control, reached.join(' '))));
    }

    // A column sorted from its heading.
    ClassTableView *table = session->classView()->tableView();
    // The heading gets the focus directly, since the Tab round has already shown that it can be
    // reached. One Return must both choose the column and sort it from the largest number, which
    // puts Chloé with her 2400 answers on top.
    item(window, "sortAll")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(table->column(), int(ClassTableView::InAll));
    QVERIFY(table->descending());
    QCOMPARE(table->data(table->index(0, 0)).toString(), QStringLiteral("Chloé"));

    // The first pupil's Progress page, read-only: no weak-spot switch.
    list->forceActiveFocus(Qt::TabFocusReason);
    // Home goes to the first row as sorted now, which is Chloé and no longer Amira, the first by
    // name. The page must therefore open for the pupil shown in the row, not for the one at that
    // place in the unsorted table.
    QTest::keyClick(window, Qt::Key_Home);
    QTest::keyClick(window, Qt::Key_Return);
    QObject *page = window->findChild<QObject *>(QStringLiteral("progressPage"));
    QVERIFY(page);
    QTRY_VERIFY(page->property("opened").toBool());
    QCOMPARE(session->classView()->pupilName(), QStringLiteral("Chloé"));
    QTRY_VERIFY(item(window, "totalAnswers"));
    // The comma is the English grouping of thousands, so this relies on the locale set at the
    // start of the test.
    QCOMPARE(item(window, "totalAnswers")->property("text").toString(), QStringLiteral("2,400"));
    QVERIFY(!item(window, "weakSpotSwitch")->isVisible());
    CHECKED(TestUi::settle(window));
    QVERIFY(TestUi::saveScreenshot(window, kShots + QStringLiteral("/class-progress-page.png")));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!page->property("visible").toBool());
    // The focus has to be back in the list once the page is closed; the Right key that follows
    // would otherwise go elsewhere.
    QTRY_VERIFY(inList());

    // Right reaches the row's "Explain", Return opens the explanation.
    QTest::keyClick(window, Qt::Key_Right);
    QQuickItem *explain = window->activeFocusItem();
    QVERIFY(explain);
    QCOMPARE(explain->objectName(), QStringLiteral("classExplainButton"));
    QTest::keyClick(window, Qt::Key_Return);
    QObject *dialog = window->findChild<QObject *>(QStringLiteral("equationInfoDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY(!dialog->property("content").toString().isEmpty());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // An export's end is told in the window.
    QTemporaryDir out;
    // Called directly, so the tour needs no file dialog. Only the beginning of the notice is
    // compared, as the path of the temporary folder differs from run to run.
    QVERIFY(session->classView()->exportTable(QUrl::fromLocalFile(out.filePath("table.csv"))));
    QVERIFY(item(window, "classNotice")
                ->property("text")
                .toString()
                .startsWith(QStringLiteral("The table has been saved in")));

    // The filter, from the keyboard: the pupils not active this week.
    item(window, "classFilter")->forceActiveFocus(Qt::TabFocusReason);
    // One step down from the first entry, all pupils, leads to the second. The count must then be
    // below nine, so at least one pupil of the fixture has to have practised this week.
    QTest::keyClick(window, Qt::Key_Down);
    QTRY_COMPARE(table->filter(), int(ClassTableView::NotActiveThisWeek));
    QVERIFY(table->count() < int(std::size(kPupils)));
}

// The class overview of a folder as a picture, for the README (make-class-picture.sh).
int picture(const QString &folder, const QString &png, const QSize &size) {
    // Each failure has its own exit code for the calling script: 2 no window, 3 the reading not
    // over after 60 seconds, 5 the window never exposed, 4 the picture not saved. 0 means that the
    // file was written.
    const auto session = std::make_unique<Session>(Session::ClassOverview{folder});
    QQuickWindow *window = session->window();
    if (!window) {
        return 2;
    }
    window->resize(size);
    QSignalSpy finished(session->classView(), &ClassView::finished);
    if (session->classView()->reading() && !finished.wait(60000)) {
        return 3;
    }
    if (!QTest::qWaitForWindowExposed(window)) {
        return 5;
    }
    // Keeps the event loop going for half a second, so that rows and layout can be drawn before
    // the picture is taken.
    QTest::qWait(500);
    return TestUi::saveScreenshot(window, png) ? 0 : 4;
}

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    // The picture mode needs exactly five arguments, as in --picture folder file.png 1366 768.
    // With any other number the arguments go on to the test run, so the usual options of Qt Test
    // keep working.
    if (argc == 6 && qstrcmp(argv[1], "--picture") == 0) {
        return picture(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QSize(QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt()));
    }
    TestClassWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_classwindow.moc"
