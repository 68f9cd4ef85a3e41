// SPDX-License-Identifier: GPL-3.0-or-later
// The line above the bottom bar that tells the learner the scores or the answer history cannot
// be saved: it shows with the first failed save, stands whole between the steps and the bar,
// and goes with the next save that works.
#include "app/Session.h"
#include "play/Controller.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

class TestSaveNotice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QmlWarningGuard::install(); }
    void failedSaveShowsTheNoticeUntilASaveWorks();
    void scoreAndHistoryProblemsShowTogether();
};

void TestSaveNotice::failedSaveShowsTheNoticeUntilASaveWorks() {
    ScopedWorkingDir dir;
    {
        QFile file(dir.filePath("score.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"4",
            "successfulSteps1":"3","triedSteps2":"2","successfulSteps2":"1"})");
    }
    QmlWarningGuard::clear();
    MessageCapture capture;
    Session session;
    QQuickWindow *window = session.window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
    Controller *c = session.controller();
    QQuickItem *notice = TestUi::findItem(window, "saveNotice");
    QQuickItem *text = TestUi::findItem(window, "saveNoticeText");
    QQuickItem *bar = TestUi::findItem(window, "bottomRect");
    QVERIFY(notice && text && bar);
    QVERIFY(!notice->isVisible());
    QCOMPARE(notice->height(), 0.0);

    // Something that is not a file takes the name: the next answer cannot be saved.
    QVERIFY(QFile::remove(dir.filePath("score.json")));
    QVERIFY(QDir(dir.path()).mkdir("score.json"));
    const int wrong = ControllerTestAccess::wrongButton(c);
    QVERIFY(wrong >= 0);
    c->buttonClicked(wrong);
    const QString expected =
        QStringLiteral("Your scores cannot be saved: score.json is not a file.");
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(text->property("text").toString(), expected);
    QCOMPARE(c->triedSteps(), 8);
    // Whole, inside the window and directly above the bar, once the window has laid it out.
    const auto sceneRect = [](QQuickItem *item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    QTRY_VERIFY(sceneRect(notice).bottom() <= sceneRect(bar).top());
    const QRectF area = sceneRect(notice);
    const QRectF barArea = sceneRect(bar);
    QVERIFY(area.height() >= text->height());
    QVERIFY2(area.bottom() <= barArea.top() && area.top() >= 0 && area.width() == window->width(),
             qPrintable(QStringLiteral("notice %1,%2 %3x%4, bar at %5")
                            .arg(area.x())
                            .arg(area.y())
                            .arg(area.width())
                            .arg(area.height())
                            .arg(barArea.top())));
    QVERIFY(TestUi::saveScreenshot(window, QDir::temp().filePath("pelomar-save-notice.png")));

    QVERIFY(QDir(dir.path()).rmdir("score.json"));
    c->buttonClicked(wrong);
    QTRY_VERIFY(!notice->isVisible());
    QCOMPARE(notice->height(), 0.0);
    QFile saved(dir.filePath("score.json"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("\"triedSteps0\": \"9\""));
    QVERIFY2(QmlWarningGuard::warnings().isEmpty(),
             qPrintable(QmlWarningGuard::warnings().join('\n')));
}

void TestSaveNotice::scoreAndHistoryProblemsShowTogether() {
    ScopedWorkingDir dir;
    QVERIFY(QDir(dir.path()).mkdir("pelomar-history.sqlite"));
    QmlWarningGuard::clear();
    MessageCapture capture;
    Session session;
    QQuickWindow *window = session.window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
    Controller *c = session.controller();
    QQuickItem *notice = TestUi::findItem(window, "saveNotice");
    QQuickItem *text = TestUi::findItem(window, "saveNoticeText");
    QVERIFY(notice && text);
    QVERIFY(!notice->isVisible());

    const QString history =
        QStringLiteral("Your answer history cannot be saved: pelomar-history.sqlite is not a "
                       "file. Answers waiting to be saved: %1.");
    const int wrong = ControllerTestAccess::wrongButton(c);
    QVERIFY(wrong >= 0);
    c->buttonClicked(wrong);
    QTRY_COMPARE(text->property("text").toString(), history.arg(1));

    // The scores' problem comes first, each on a line of its own.
    QVERIFY(QFile::remove(dir.filePath("score.json")));
    QVERIFY(QDir(dir.path()).mkdir("score.json"));
    c->buttonClicked(ControllerTestAccess::correctButton(c));
    QTRY_COMPARE(text->property("text").toString(),
                 QStringLiteral("Your scores cannot be saved: score.json is not a file.\n") +
                     history.arg(2));
    QTRY_VERIFY(notice->height() >=
                2 * QFontMetricsF(text->property("font").value<QFont>()).height());
    QVERIFY(TestUi::saveScreenshot(window, QDir::temp().filePath("pelomar-save-notice-both.png")));

    // The history works again: only the scores' line is left, and the answer is in the file.
    QVERIFY(QDir(dir.path()).rmdir("pelomar-history.sqlite"));
    QTRY_VERIFY(!ControllerTestAccess::waiting(c));
    if (ControllerTestAccess::solved(c)) {
        c->startANewTask();
    }
    c->buttonClicked(ControllerTestAccess::correctButton(c));
    QTRY_COMPARE(text->property("text").toString(),
                 QStringLiteral("Your scores cannot be saved: score.json is not a file."));
    QVERIFY(QFile::exists(dir.filePath("pelomar-history.sqlite")));
    QVERIFY2(QmlWarningGuard::warnings().isEmpty(),
             qPrintable(QmlWarningGuard::warnings().join('\n')));
}

QTEST_MAIN(TestSaveNotice)
#include "tst_savenotice.moc"
