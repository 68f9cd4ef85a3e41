// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress page in the real window: with a small fixture history it draws a line per
// difficulty with the fixture's days, a bar per operation with its share, the three most
// frequent mistakes with a working explanation; without a history it shows the empty state
// and creates no file; its switch stores the setting; it fits and scrolls in small windows
// and is worked with the keyboard alone; opened again it shows the answers given since, in
// the content made at its first opening.
#include "app/Session.h"
#include "explain/EquationInfo.h"
#include "progress/ProgressPage.h"
#include "record/AnswerRecord.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
using Type = SolveStrategy::SolveType;

// The page's clock, so that the fixture's days are the same at any time of day.
QDateTime fixtureNow() {
    return QDateTime(QDate::currentDate(), QTime(12, 0));
}

// Writes the fixture into the working directory's history:
//   40 days ago  Hard    9 subtraction steps, all SUB_INVERSE  (outside the 30 days)
//   7 days ago   Medium  10 subtraction steps, 5 right; each wrong one DIV_INVERSE, then right
//   3 days ago   Easy    4 multiplication steps, all right
//   1 day ago    Hard    3 division steps, 1 right, 2 MUL_INVERSE
//   today        Easy    20 addition steps, 18 right, 2 ADD_INVERSE; 3 hints opened
bool writeFixture() {
    ScoreFolder folder;
    HistoryDatabase history(folder);
    const QDateTime now = fixtureNow();
    int second = 0;
    bool ok = true;
    const auto add = [&](int daysAgo, int difficulty, Type type, MistakeType mistake,
                         bool first = true, bool hint = false) {
        AnswerRecord answer;
        answer.answeredAt = now.addDays(-daysAgo).addSecs(-3600 + second++).toUTC();
        answer.difficulty = difficulty;
        answer.equation = QStringLiteral("a + b = c \u0095 x");
        answer.solveType = type;
        answer.mistake = mistake;
        answer.firstAnswer = first;
        answer.seconds = 4.25;
        answer.hintOpened = hint;
        ok = history.record(answer) && ok;
    };
    for (int i = 0; i < 9; ++i)
        add(40, 2, Type::SUB, MistakeType::SUB_INVERSE);
    for (int i = 0; i < 10; ++i) {
        if (i % 2 == 0) {
            add(7, 1, Type::SUB, MistakeType::UNDEFINED_MISTAKE);
        } else {
            add(7, 1, Type::SUB, MistakeType::DIV_INVERSE);
            add(7, 1, Type::SUB, MistakeType::UNDEFINED_MISTAKE, false);
        }
    }
    for (int i = 0; i < 4; ++i)
        add(3, 0, Type::MUL, MistakeType::UNDEFINED_MISTAKE);
    add(1, 2, Type::DIV, MistakeType::MUL_INVERSE);
    add(1, 2, Type::DIV, MistakeType::UNDEFINED_MISTAKE);
    add(1, 2, Type::DIV, MistakeType::MUL_INVERSE);
    for (int i = 0; i < 20; ++i)
        add(0, 0, Type::ADD, i < 2 ? MistakeType::ADD_INVERSE : MistakeType::UNDEFINED_MISTAKE,
            true, i >= 17);
    return ok;
}

QQuickItem *pageItem(QQuickWindow *window, const char *name) {
    return TestUi::findItem(window, QString::fromLatin1(name));
}

// Opened, its entrance transition done.
bool pageOpen(QQuickWindow *window) {
    QObject *page = window->findChild<QObject *>(QStringLiteral("progressPage"));
    QQuickItem *content = pageItem(window, "progressScroll");
    return page && page->property("opened").toBool() && content && content->isVisible();
}

// The points of a chart line, as "x:y" with y rounded.
QStringList seriesPoints(QObject *series) {
    QStringList points;
    const int count = series->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QPointF point;
        QMetaObject::invokeMethod(series, "at", Q_RETURN_ARG(QPointF, point), Q_ARG(int, i));
        const QDate day = QDateTime::fromMSecsSinceEpoch(qint64(point.x())).date();
        points.append(
            QStringLiteral("%1:%2").arg(day.daysTo(QDate::currentDate())).arg(qRound(point.y())));
    }
    return points;
}

// The session's window at that size (the window's own without one), shown and active; null
// when it does not come up.
QQuickWindow *activeWindow(Session &session, const QSize &size = QSize()) {
    QQuickWindow *window = session.window();
    if (!window)
        return nullptr;
    if (size.isValid())
        window->resize(size);
    if (!QTest::qWaitForWindowExposed(window, 30000))
        return nullptr;
    window->requestActivate();
    return QTest::qWaitForWindowActive(window, 30000) ? window : nullptr;
}

QRectF sceneRect(QQuickItem *item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}
} // namespace

class TestProgressPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QmlWarningGuard::install(); }
    void init() { QmlWarningGuard::clear(); }
    void cleanup() {
        QVERIFY2(QmlWarningGuard::warnings().isEmpty(),
                 qPrintable(QmlWarningGuard::warnings().join('\n')));
    }
    void fixtureFillsChartBarsAndMistakes();
    void masteryShareIsNotRoundedUp_data();
    void masteryShareIsNotRoundedUp();
    void keyboardAloneWorksThePage();
    void expertLineEmptiesWhenItsDaysHavePassed();
    void openedAgainShowsNewAnswersInTheSameContent();
    void emptyHistoryShowsTheEmptyStateAndTheSwitchStores();
    void pageFitsAndScrolls_data();
    void pageFitsAndScrolls();
};

void TestProgressPage::fixtureFillsChartBarsAndMistakes() {
    ScopedWorkingDir dir;
    QVERIFY(writeFixture());
    Session session;
    QQuickWindow *window = activeWindow(session, QSize(500, 800));
    QVERIFY(window);
    session.progress()->setNow(fixtureNow());

    QQuickItem *button = pageItem(window, "progressButton");
    QVERIFY(button);
    TestUi::clickItem(button);
    QTRY_VERIFY(pageOpen(window));
    QVERIFY(!pageItem(window, "progressEmpty")->isVisible());

    // One line per difficulty; each point is a day (days ago) and its share.
    QQuickItem *chart = nullptr;
    QTRY_VERIFY((chart = pageItem(window, "progressChart")) != nullptr);
    const auto line = [chart](int difficulty) {
        QVariant series;
        QMetaObject::invokeMethod(chart, "line", Q_RETURN_ARG(QVariant, series),
                                  Q_ARG(QVariant, difficulty));
        return series.value<QObject *>();
    };
    QObject *easy = line(0);
    QObject *medium = line(1);
    QObject *hard = line(2);
    QVERIFY(easy && medium && hard);
    QCOMPARE(chart->property("count").toInt(), 3);
    QCOMPARE(seriesPoints(easy), QStringList({"3:100", "0:90"}));
    QCOMPARE(seriesPoints(medium), QStringList({"7:50"}));
    QCOMPARE(seriesPoints(hard), QStringList({"1:33"}));
    QVERIFY(chart->width() > 200 && chart->height() >= 200);

    // Bars: share over each operation's last 20 steps; mastered from 85 % over 10 steps.
    struct Bar {
        Type type;
        int percent;
        bool mastered;
    };
    for (const Bar &bar : {Bar{Type::ADD, 90, true}, Bar{Type::SUB, 26, false},
                           Bar{Type::MUL, 100, false}, Bar{Type::DIV, 33, false}}) {
        QQuickItem *row =
            TestUi::findItem(window, QStringLiteral("masteryBar%1").arg(int(bar.type)));
        QVERIFY2(row, qPrintable(QString::number(int(bar.type))));
        QCOMPARE(row->property("percent").toInt(), bar.percent);
        QCOMPARE(row->property("mastered").toBool(), bar.mastered);
        QQuickItem *fill = row->findChild<QQuickItem *>(QStringLiteral("masteryFill"));
        QVERIFY(fill && fill->parentItem());
        QCOMPARE(qRound(100 * fill->width() / fill->parentItem()->width()), bar.percent);
    }
    // Square and square root wait for the learner's first such step.
    QVERIFY(!TestUi::findItem(window, QStringLiteral("masteryBar%1").arg(int(Type::SQU))));

    // The most frequent mistakes of the last 30 days, ties in the mistake kinds' order.
    const QVariantList mistakes = session.progress()->frequentMistakes();
    QCOMPARE(mistakes.size(), 3);
    const QList<QPair<MistakeType, int>> expected{{MistakeType::DIV_INVERSE, 5},
                                                  {MistakeType::ADD_INVERSE, 2},
                                                  {MistakeType::MUL_INVERSE, 2}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(mistakes.at(i).toMap().value("mistake").toInt(), int(expected.at(i).first));
        QCOMPARE(mistakes.at(i).toMap().value("count").toInt(), expected.at(i).second);
        QQuickItem *row = TestUi::findItem(window, QStringLiteral("mistakeRow%1").arg(i));
        QVERIFY(row);
        QQuickItem *count = row->findChild<QQuickItem *>(QStringLiteral("mistakeCount"));
        QVERIFY(count && count->property("text").toString().startsWith(
                             QString::number(expected.at(i).second)));
    }
    const QVariantMap totals = session.progress()->totals();
    QCOMPARE(totals.value("answers").toInt(), 51);
    QCOMPARE(totals.value("steps").toInt(), 46);
    QCOMPARE(totals.value("rightFirstTime").toInt(), 28);
    QCOMPARE(totals.value("hintsOpened").toInt(), 3);
    QCOMPARE(pageItem(window, "totalAnswers")->property("text").toString(), QStringLiteral("51"));
    QVERIFY(TestUi::saveScreenshot(window, QDir::temp().filePath("pelomar-progress.png")));

    // "Explain" opens the explanation dialog over the page with that mistake's text.
    QQuickItem *explain = pageItem(window, "explainButton0");
    QVERIFY(explain);
    // The focus scrolls it into view.
    explain->forceActiveFocus(Qt::TabFocusReason);
    QQuickItem *scroll = pageItem(window, "progressScroll");
    QTRY_VERIFY(sceneRect(scroll).contains(sceneRect(explain)));
    TestUi::clickItem(explain);
    QQuickItem *text = nullptr;
    QTRY_VERIFY((text = pageItem(window, "equationInfoText")) && text->isVisible());
    QCOMPARE(text->property("text").toString(),
             session.progress()->mistakeExplanation(int(MistakeType::DIV_INVERSE)));
    QObject *info = window->findChild<QObject *>(QStringLiteral("equationInfoDialog"));
    QVERIFY(info);
    QTRY_VERIFY(info->property("opened").toBool());
    QVERIFY(TestUi::saveScreenshot(window, QDir::temp().filePath("pelomar-progress-explain.png")));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!text->isVisible());
    QVERIFY(pageOpen(window));

    // "Export…" opens the file dialog.
    QQuickItem *exportButton = pageItem(window, "exportButton");
    exportButton->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(sceneRect(scroll).contains(sceneRect(exportButton)));
    TestUi::clickItem(exportButton);
    QObject *fileDialog = pageItem(window, "progressScroll")->findChild<QObject *>("exportDialog");
    QVERIFY(fileDialog);
    QTRY_VERIFY(fileDialog->property("visible").toBool());
    // A dialog for saving (FileDialog.SaveFile), offering a name with the day in it.
    QCOMPARE(fileDialog->property("fileMode").toInt(), 2);
    QVERIFY2(fileDialog->property("currentFile").toUrl().fileName().startsWith("pelomar-history-"),
             qPrintable(fileDialog->property("currentFile").toUrl().toString() + " " +
                        fileDialog->property("folder").toUrl().toString()));
    QMetaObject::invokeMethod(fileDialog, "close");
    QTRY_VERIFY(!fileDialog->property("visible").toBool());
    // What came of the export is said in view, not below the page's lower edge (with no file
    // chosen it failed).
    QMetaObject::invokeMethod(fileDialog, "accepted");
    QQuickItem *result = pageItem(window, "exportResult");
    QVERIFY(result);
    QTRY_VERIFY(result->isVisible());
    QTRY_VERIFY2(sceneRect(scroll).contains(sceneRect(result)),
                 qPrintable(QStringLiteral("%1 %2")
                                .arg(sceneRect(result).bottom())
                                .arg(sceneRect(scroll).bottom())));

    // Without a window manager the focus stays with the hidden dialog's window until asked back.
    window->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), window);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!pageOpen(window));
}

void TestProgressPage::masteryShareIsNotRoundedUp_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("mastered");
    // 11 of 13 is 84.6 %: shown as 85 % it would read as mastered, and is not.
    QTest::newRow("11 of 13") << 13 << 11 << 84 << false;
    QTest::newRow("17 of 20") << 20 << 17 << 85 << true;
    QTest::newRow("2 of 3") << 3 << 2 << 66 << false;
}

void TestProgressPage::masteryShareIsNotRoundedUp() {
    QFETCH(int, steps);
    QFETCH(int, right);
    QFETCH(int, percent);
    QFETCH(bool, mastered);
    ScopedWorkingDir dir;
    ScoreFolder folder;
    HistoryDatabase history(folder);
    for (int i = 0; i < steps; ++i) {
        AnswerRecord answer;
        answer.answeredAt = QDateTime::currentDateTimeUtc();
        answer.equation = QStringLiteral("a + x = b");
        answer.solveType = Type::ADD;
        answer.mistake = i < right ? MistakeType::UNDEFINED_MISTAKE : MistakeType::ADD_INVERSE;
        QVERIFY(history.record(answer));
    }
    ProgressPage page(&history);
    page.refresh();
    QVERIFY(!page.mastery().isEmpty());
    const QVariantMap row = page.mastery().first().toMap();
    QCOMPARE(row.value("type").toInt(), int(Type::ADD));
    QCOMPARE(row.value("percent").toInt(), percent);
    QCOMPARE(row.value("mastered").toBool(), mastered);
}

void TestProgressPage::keyboardAloneWorksThePage() {
    ScopedWorkingDir dir;
    QVERIFY(writeFixture());
    Session session;
    QQuickWindow *window = activeWindow(session, QSize(500, 800));
    QVERIFY(window);
    session.progress()->setNow(fixtureNow());

    QTest::keyClick(window, Qt::Key_P);
    QTRY_VERIFY(pageOpen(window));
    // The page has the focus and scrolls with the arrow keys; Tab goes down its controls,
    // each one scrolled into view; Space and Return work each.
    QQuickItem *scroll = pageItem(window, "progressScroll");
    QTRY_COMPARE(window->activeFocusItem(), pageItem(window, "progressTop"));
    QObject *flick = scroll->property("flick").value<QObject *>();
    QVERIFY(flick);
    QCOMPARE(flick->property("contentY").toReal(), 0.0);
    QTest::keyClick(window, Qt::Key_Down);
    QVERIFY(flick->property("contentY").toReal() > 0);
    const QStringList order{"explainButton0", "explainButton1", "explainButton2",
                            "weakSpotSwitch", "exportButton",   "progressCloseButton"};
    for (const QString &name : order) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *focused = window->activeFocusItem();
        QVERIFY2(focused && focused->objectName() == name,
                 qPrintable(QStringLiteral("expected %1, got %2")
                                .arg(name, focused ? focused->objectName() : "nothing")));
        QTRY_VERIFY(sceneRect(focused).bottom() <= window->height());
    }
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(window->activeFocusItem(), pageItem(window, "weakSpotSwitch"));
    QTest::keyClick(window, Qt::Key_Space);
    QTRY_VERIFY(session.progress()->weakSpotPractice());
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(!session.progress()->weakSpotPractice());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!pageOpen(window));
}

void TestProgressPage::expertLineEmptiesWhenItsDaysHavePassed() {
    ScopedWorkingDir dir;
    {
        ScoreFolder folder;
        HistoryDatabase history(folder);
        AnswerRecord answer;
        answer.answeredAt = fixtureNow().addDays(-1).toUTC();
        answer.difficulty = 3;
        answer.equation = QStringLiteral("x\u00b2 = a");
        answer.solveType = Type::SQU;
        QVERIFY(history.record(answer));
    }
    Session session;
    QQuickWindow *window = activeWindow(session, QSize(500, 800));
    QVERIFY(window);
    const auto openPageAt = [&](const QDateTime &now) {
        session.progress()->setNow(now);
        TestUi::clickItem(pageItem(window, "progressButton"));
    };
    const auto expertPoints = [window]() {
        QQuickItem *chart = pageItem(window, "progressChart");
        QVariant series;
        if (chart)
            QMetaObject::invokeMethod(chart, "line", Q_RETURN_ARG(QVariant, series),
                                      Q_ARG(QVariant, 3));
        QObject *line = series.value<QObject *>();
        return line ? seriesPoints(line) : QStringList();
    };

    openPageAt(fixtureNow());
    QTRY_VERIFY(pageOpen(window));
    QTRY_COMPARE(expertPoints().size(), 1);
    QTest::keyClick(window, Qt::Key_Escape);
    // Gone with its closing transition, which would take the next click.
    QObject *page = window->findChild<QObject *>(QStringLiteral("progressPage"));
    QTRY_VERIFY(page && !page->property("visible").toBool());

    // Forty days on, the window stayed open: the Expert day is out of the chart's 30 days.
    openPageAt(fixtureNow().addDays(40));
    QTRY_VERIFY(pageOpen(window));
    QCOMPARE(expertPoints(), QStringList());
}

void TestProgressPage::openedAgainShowsNewAnswersInTheSameContent() {
    ScopedWorkingDir dir;
    QVERIFY(writeFixture());
    Session session;
    QQuickWindow *window = activeWindow(session, QSize(500, 800));
    QVERIFY(window);
    session.progress()->setNow(fixtureNow());
    QObject *page = window->findChild<QObject *>(QStringLiteral("progressPage"));
    QVERIFY(page);
    const auto openPage = [&]() {
        TestUi::clickItem(pageItem(window, "progressButton"));
        return QTest::qWaitFor([&] { return pageOpen(window); });
    };
    const auto closePage = [&]() {
        TestUi::clickItem(pageItem(window, "progressCloseButton"));
        // Gone with its closing transition, which would take the next click.
        return QTest::qWaitFor([&] { return !page->property("visible").toBool(); });
    };

    QVERIFY(openPage());
    QPointer<QQuickItem> content = pageItem(window, "progressScroll");
    QPointer<QQuickItem> chart = pageItem(window, "progressChart");
    QVERIFY(content && chart);
    QCOMPARE(pageItem(window, "totalAnswers")->property("text").toString(), QStringLiteral("51"));
    QVERIFY(closePage());

    // Two answers while the page is closed: a wrong one, then the right one.
    Controller *c = session.controller();
    QTRY_VERIFY(ControllerTestAccess::wrongButton(c) >= 0);
    c->buttonClicked(ControllerTestAccess::wrongButton(c));
    c->buttonClicked(ControllerTestAccess::correctButton(c));

    QVERIFY(openPage());
    QCOMPARE(pageItem(window, "totalAnswers")->property("text").toString(), QStringLiteral("53"));
    // One more step, not right at the first try.
    const QVariantMap totals = session.progress()->totals();
    QCOMPARE(totals.value("steps").toInt(), 47);
    QCOMPARE(totals.value("rightFirstTime").toInt(), 28);
    // Made at the first opening and kept, not made again for each.
    QCOMPARE(pageItem(window, "progressScroll"), content.data());
    QCOMPARE(pageItem(window, "progressChart"), chart.data());
    QVERIFY(closePage());
}

void TestProgressPage::emptyHistoryShowsTheEmptyStateAndTheSwitchStores() {
    ScopedWorkingDir dir;
    Session session;
    QQuickWindow *window = activeWindow(session);
    QVERIFY(window);
    QTest::keyClick(window, Qt::Key_P);
    QTRY_VERIFY(pageOpen(window));
    QQuickItem *empty = pageItem(window, "progressEmpty");
    QVERIFY(empty && empty->isVisible());
    QVERIFY(!pageItem(window, "progressFilled")->isVisible());
    QVERIFY(!pageItem(window, "exportButton")->isEnabled());
    // Neither a chart is made nor a file for nothing.
    QVERIFY(!pageItem(window, "progressChart"));
    QVERIFY(!QFile::exists(dir.filePath("pelomar-history.sqlite")));
    QVERIFY(TestUi::saveScreenshot(window, QDir::temp().filePath("pelomar-progress-empty.png")));

    QQuickItem *weakSpots = pageItem(window, "weakSpotSwitch");
    QVERIFY(weakSpots && !weakSpots->property("checked").toBool());
    TestUi::clickItem(weakSpots);
    QTRY_VERIFY(weakSpots->property("checked").toBool());
    {
        ScoreFolder folder;
        HistoryDatabase stored(folder);
        QVERIFY(stored.weakSpotPractice());
    }
    TestUi::clickItem(weakSpots);
    QTRY_VERIFY(!weakSpots->property("checked").toBool());
    ScoreFolder folder;
    HistoryDatabase stored(folder);
    QVERIFY(!stored.weakSpotPractice());
}

void TestProgressPage::pageFitsAndScrolls_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1024x600") << QSize(1024, 600);
    QTest::newRow("360x480") << QSize(360, 480);
}

void TestProgressPage::pageFitsAndScrolls() {
    QFETCH(QSize, size);
    ScopedWorkingDir dir;
    QVERIFY(writeFixture());
    Session session;
    QQuickWindow *window = activeWindow(session, size);
    QVERIFY(window);
    QTRY_COMPARE(window->size(), size);
    session.progress()->setNow(fixtureNow());
    QTest::keyClick(window, Qt::Key_P);
    QTRY_VERIFY(pageOpen(window));

    QQuickItem *page = pageItem(window, "progressPage");
    QQuickItem *scroll = pageItem(window, "progressScroll");
    QQuickItem *close = pageItem(window, "progressCloseButton");
    const QRectF windowArea(0, 0, window->width(), window->height());
    QVERIFY(close && windowArea.contains(sceneRect(close)));
    QVERIFY(windowArea.contains(sceneRect(scroll)));
    // The focus goes to the last control, and the page scrolls to show it.
    QQuickItem *exportButton = pageItem(window, "exportButton");
    exportButton->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(sceneRect(scroll).contains(sceneRect(exportButton)));
    // No line is wider than the page.
    for (const char *name : {"progressChart", "masteryBar1", "mistakeRow0", "weakSpotSwitch"}) {
        QQuickItem *item = pageItem(window, name);
        QVERIFY2(item && sceneRect(item).right() <= sceneRect(scroll).right() + 0.5, name);
    }
    Q_UNUSED(page);
    QVERIFY(TestUi::saveScreenshot(
        window,
        QDir::temp().filePath(
            QStringLiteral("pelomar-progress-%1x%2.png").arg(size.width()).arg(size.height()))));
}

QTEST_MAIN(TestProgressPage)
#include "tst_progresspage.moc"
