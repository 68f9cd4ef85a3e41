// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the program's real start-up path (Session: the Controller published, then the
// window loaded), played through clicks and keys as a learner would, without a look at the
// Controller's private state.

#include "TestSupport.h"

#include "app/Session.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The pause between a correct answer and its step, and how late it may end on a busy machine
// (one drawn in software under a full parallel suite); a pause of 2 s still fails.
constexpr qint64 kPauseMs = 1300;
// Added to kPauseMs this puts the upper end at 1300 + 550 = 1850 ms, still short of 2 s.
constexpr qint64 kPauseLateness = 550;
} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every one of
// them plays in a Session of its own. The tests act on the window and then compare what its items
// show with the public counters of the Controller; answerStep() and solveTask() carry the longer
// games.
class tst_WindowPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstTaskIsShown();
    void solveTasksByClicking_data();
    void solveTasksByClicking();
    void wrongAnswerExplainedOnSecondClick();
    void hintShowsCurrentStrategy();
    void difficultyFromSelector();
    void resetThroughDialog();
    void keyboardOnly();

private:
    // Looks the item up anew on each call, so no pointer to a button or row is kept across a
    // change of step or task.
    QQuickItem *item(const QString &objectName) const;
    QQuickItem *row(int index) const;
    QQuickItem *button(int index) const { return item(QStringLiteral("button%1").arg(index)); }
    int stepCount() const;
    // Whether the button shows the mark "correct" or "wrong".
    bool marked(int index, const char *mark) const;
    void settle() { TestUi::settle(m_window); }
    // Answers the open step: tries the buttons in order until one is marked correct,
    // opening the explanation of every wrong one on the way when asked to.
    void answerStep(bool explainWrong, int *wrongClicks);
    // Both numbers are added to, not set, so a caller can sum them over several tasks; it must
    // start them at 0.
    void solveTask(bool explainWrong, int *steps, int *wrongClicks);
    QString screenshotPath(const QString &name) const;

    // Declared before the Session so that it is destroyed after it, the same order cleanup()
    // follows by hand.
    std::unique_ptr<ScopedWorkingDir> m_workDir;
    std::unique_ptr<Session> m_session;
    // Borrowed from m_session, as is m_controller; both are valid only between init() and
    // cleanup().
    QQuickWindow *m_window = nullptr;
    Controller *m_controller = nullptr;
    // Empty means that no picture is wanted. answerStep() clears it after saving, so one setting
    // gives one picture, however many wrong marks follow.
    QString m_wrongShot; // file name for a picture of the next wrong mark
};

void tst_WindowPlay::initTestCase() {
    QmlWarningGuard::install();
}

// The working directory comes first, so that the Session already starts inside it.
void tst_WindowPlay::init() {
    m_workDir = std::make_unique<ScopedWorkingDir>();
    m_session = std::make_unique<Session>();
    QVERIFY(m_session->hasWindow());
    m_window = m_session->window();
    m_controller = m_session->controller();
    // From here on the tests use both pointers without checking them again.
    QVERIFY(m_window && m_controller);
    QVERIFY(QTest::qWaitForWindowExposed(m_window, 30000));
    // This only asks the window system for activation, which arrives later. The keys sent by the
    // tests need an active window, hence the wait that follows.
    m_window->requestActivate();
    // The first window of a fresh machine waits for font caches to be built.
    QVERIFY(QTest::qWaitForWindowActive(m_window, 30000));
    CHECKED(settle());
}

// Takes things down in the reverse order of init(): the borrowed pointers, the Session they belong
// to, then the directory. The warnings are read last, so those raised while the window is torn
// down count as well.
void tst_WindowPlay::cleanup() {
    m_window = nullptr;
    m_controller = nullptr;
    m_session.reset();
    m_workDir.reset();
    const QStringList warnings = QmlWarningGuard::warnings();
    // Cleared before the check, because a failing QVERIFY2 returns at once and the old warnings
    // would then be blamed on the next test too.
    QmlWarningGuard::clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QQuickItem *tst_WindowPlay::item(const QString &objectName) const {
    return TestUi::findItem(m_window, objectName);
}

QQuickItem *tst_WindowPlay::row(int index) const {
    return TestUi::stepRow(m_window, index);
}

int tst_WindowPlay::stepCount() const {
    QQuickItem *repeater = item(QStringLiteral("stepRepeater"));
    // A missing repeater gives -1, which cannot be confused with an empty one that counts 0.
    return repeater ? repeater->property("count").toInt() : -1;
}

bool tst_WindowPlay::marked(int index, const char *mark) const {
    QQuickItem *answer = button(index);
    // The mark is a boolean property of that name on the button. A missing button, or a name the
    // button does not have, reads as false.
    return answer && answer->property(mark).toBool();
}

QString tst_WindowPlay::screenshotPath(const QString &name) const {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    // Does nothing if the folder is there already, so every picture may ask for it.
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// Needs an open step. When it ends without a failure, exactly one correct answer has been given
// and the next step is on show; wrongClicks has grown by the number of wrong buttons tried on the
// way.
void tst_WindowPlay::answerStep(bool explainWrong, int *wrongClicks) {
    QObject *infoDialog = m_window->findChild<QObject *>(QStringLiteral("equationInfoDialog"));
    QVERIFY(infoDialog);
    // Taken before any click, since the list may grow by one row only, and only after the correct
    // answer.
    const int before = stepCount();
    for (int i = 0; i < 4; ++i) {
        // A button already marked wrong must be passed over: another click on it opens the
        // explanation instead of counting as a try, and the check for tried + 1 would fail.
        if (!button(i)->isVisible() || marked(i, "wrong"))
            continue;
        const int tried = m_controller->triedSteps();
        QElapsedTimer sinceClick;
        // Started before the click, so the time spent handling the click is included and the pause
        // can never be measured shorter than it was.
        sinceClick.start();
        TestUi::clickItem(button(i));
        QCOMPARE(m_controller->triedSteps(), tried + 1);
        // The mark is read without waiting: it has to be set by the time the click returns.
        if (marked(i, "correct")) {
            // The next step comes after 1.3 seconds, not a moment earlier, with the marks
            // cleared.
            const qint64 shownAfter = TestTime::msUntil(
                sinceClick, [this, before] { return stepCount() == before + 1; }, 5000);
            QVERIFY2(TestTime::lasted(shownAfter, kPauseMs, kPauseLateness),
                     qPrintable(QStringLiteral("the step came after %1 ms").arg(shownAfter)));
            QVERIFY(!marked(i, "correct"));
            CHECKED(settle());
            return;
        }
        // Each counted click must leave one of the two marks; a button with neither fails here.
        QVERIFY(marked(i, "wrong"));
        ++*wrongClicks;
        if (!m_wrongShot.isEmpty()) {
            CHECKED(settle());
            QVERIFY(TestUi::saveScreenshot(m_window, screenshotPath(m_wrongShot)));
            m_wrongShot.clear();
        }
        // The second click on the same wrong button explains the mistake and is free of charge:
        // the counter stays at tried + 1.
        if (explainWrong) {
            TestUi::clickItem(button(i));
            QTRY_VERIFY(infoDialog->property("opened").toBool());
            QCOMPARE(m_controller->triedSteps(), tried + 1);
            QMetaObject::invokeMethod(infoDialog, "close");
            // Waits until the dialog is gone, not merely closing, so that the next click lands on
            // a button and not on the dialog.
            QTRY_VERIFY(!infoDialog->property("visible").toBool());
        }
    }
    // Reached only when all visible buttons have been tried and each was wrong.
    QFAIL("no answer button was marked correct");
}

// Plays until the answer buttons report that they are no longer active, which is how the end of a
// task shows in the window. The stars must stay hidden up to that point and be visible after it.
void tst_WindowPlay::solveTask(bool explainWrong, int *steps, int *wrongClicks) {
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QQuickItem *solved = item(QStringLiteral("solvedRepeater"));
    for (int guard = 0; choices->property("isActive").toBool(); ++guard) {
        // Allows 20 answers, with guard running from 0 to 19; a task still open after that fails
        // instead of looping for ever.
        QVERIFY2(guard < 20, "the task does not end");
        QVERIFY(!solved->property("contentVisible").toBool());
        CHECKED(answerStep(explainWrong, wrongClicks));
        ++*steps;
    }
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!button(i)->isVisible());
        // Hidden is not enough: the buttons must also give up their height, or the answer column
        // would keep an empty gap.
        QCOMPARE(button(i)->height(), 0.0);
    }
    QVERIFY(solved->property("contentVisible").toBool());
}

void tst_WindowPlay::firstTaskIsShown() {
    QCOMPARE(stepCount(), 1);
    QQuickItem *first = row(0);
    QVERIFY(first);
    QQuickItem *formula = first->findChild<QQuickItem *>(QStringLiteral("formula"));
    QVERIFY(formula && formula->implicitWidth() > 0 && formula->implicitHeight() > 0);
    QVERIFY(first->width() > 0);
    QCOMPARE(first->width(), formula->width());
    QVERIFY(first->property("showQuestionButton").toBool());
    QObject *timer = first->findChild<QObject *>(QStringLiteral("hintTimer"));
    // The hint must be counting down from the first step on, without any action by the learner.
    QVERIFY(timer && timer->property("running").toBool());

    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QVERIFY(choices->property("isActive").toBool());
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        if (button(i)->isVisible()) {
            ++shown;
            // The counterpart to the zero height in solveTask(): a shown button has its full
            // natural height.
            QCOMPARE(button(i)->height(), button(i)->implicitHeight());
            QCOMPARE(button(i)->width(), button(0)->width());
        }
    }
    // With a single button there would be nothing to choose.
    QVERIFY(shown >= 2);
    QCOMPARE(item(QStringLiteral("triedNumber"))->property("text").toString(),
             QString::number(m_controller->triedSteps()));
    QCOMPARE(item(QStringLiteral("solvedNumber"))->property("text").toString(),
             QString::number(m_controller->successfulSteps()));
    QVERIFY(!item(QStringLiteral("solvedRepeater"))->property("contentVisible").toBool());
    // The locale is part of the name, so runs in different languages do not overwrite each other's
    // picture.
    QVERIFY(TestUi::saveScreenshot(
        m_window, screenshotPath(QStringLiteral("play-start-%1.png").arg(QLocale().name()))));
}

void tst_WindowPlay::solveTasksByClicking_data() {
    QTest::addColumn<int>("difficulty");
    // The number is the index in the selector and the Controller's difficulty at once, and also
    // shifts the random seed.
    QTest::newRow("Easy") << 0;
    QTest::newRow("Medium") << 1;
    QTest::newRow("Hard") << 2;
    QTest::newRow("Expert") << 3;
}

void tst_WindowPlay::solveTasksByClicking() {
    QFETCH(int, difficulty);
    // A fixed seed for each row, 4711 for Easy up to 4714 for Expert, so that what is drawn from
    // here on repeats from run to run. The window already shows a task at this point.
    RandomSource::seed(4711 + difficulty);
    QQuickItem *combo = item(QStringLiteral("difficultyCombo"));
    if (difficulty != 0) {
        combo->setProperty("currentIndex", difficulty);
        QCOMPARE(m_controller->difficulty(), difficulty);
        CHECKED(settle());
    }
    QCOMPARE(stepCount(), 1);

    int steps = 0;
    int wrongClicks = 0;
    if (difficulty == 2)
        m_wrongShot = QStringLiteral("play-hard-wrong.png");
    for (int task = 0; task < 2; ++task) {
        // The first task opens the explanation of every wrong answer, the second goes straight on,
        // so both ways of playing end up in the same totals.
        CHECKED(solveTask(task == 0, &steps, &wrongClicks));
        if (task == 0 && difficulty == 2)
            QVERIFY(TestUi::saveScreenshot(m_window, screenshotPath("play-celebration.png")));
        // The answer column is empty and fits: the scroll bar is shown only while needed. The
        // policy follows the answer column's place and height, which the columns lay out only
        // when the window polishes before its next frame: the buttons' own zero heights come
        // earlier, so the check waits for that frame.
        CHECKED(settle());
        QQuickItem *scroll = item(QStringLiteral("scrollView"));
        // The scroll bar is an attached property, which property() does not reach by name. The
        // expression is evaluated in the item's own QML context, where the id scrollView is known.
        QQmlExpression policy(qmlContext(scroll), scroll,
                              QStringLiteral("scrollView.ScrollBar.vertical.policy === "
                                             "ScrollBar.AsNeeded"));
        QVERIFY(policy.evaluate().toBool());
        // "new" hides the stars and shows a fresh task.
        TestUi::clickItem(item(QStringLiteral("newButton")));
        QTRY_VERIFY(!item(QStringLiteral("solvedRepeater"))->property("contentVisible").toBool());
        CHECKED(settle());
        QCOMPARE(stepCount(), 1);
        QVERIFY(item(QStringLiteral("choiceOfFour"))->property("isActive").toBool());
    }
    // The counters run on over both tasks, so "new" must not reset them. With 5 steps and 3 wrong
    // clicks, for example, 5 are solved and 8 tried.
    QCOMPARE(m_controller->successfulSteps(), steps);
    QCOMPARE(m_controller->triedSteps(), steps + wrongClicks);
    QCOMPARE(item(QStringLiteral("triedNumber"))->property("text").toString(),
             QString::number(steps + wrongClicks));
    QCOMPARE(item(QStringLiteral("solvedNumber"))->property("text").toString(),
             QString::number(steps));
}

void tst_WindowPlay::wrongAnswerExplainedOnSecondClick() {
    QObject *infoDialog = m_window->findChild<QObject *>(QStringLiteral("equationInfoDialog"));
    // Several tasks, so that one with a wrong candidate is met for sure.
    for (int task = 0; task < 10; ++task) {
        // Only the first visible button of each task is clicked: if it is wrong the test finishes
        // with it, if it is correct the loop ends and a new task is drawn.
        for (int i = 0; i < 4; ++i) {
            if (!button(i)->isVisible())
                continue;
            TestUi::clickItem(button(i));
            if (!marked(i, "wrong")) {
                // Waits for the mark to vanish, which happens when the pause is over, so that
                // "new" is not clicked in the middle of it. The 3 s leave room beyond the 1.3 s
                // pause.
                QTRY_COMPARE_WITH_TIMEOUT(marked(i, "correct"), false, 3000);
                break;
            }
            // Read after the first click, which did count, so the comparison below shows that the
            // second did not.
            const int tried = m_controller->triedSteps();
            TestUi::clickItem(button(i));
            QTRY_VERIFY(infoDialog->property("opened").toBool());
            QCOMPARE(infoDialog->property("title").toString(),
                     QStringLiteral("Explanation of the mistake"));
            const QString text = infoDialog->property("content").toString();
            QCOMPARE(text, m_controller->mistakeInfoContent(i));
            QVERIFY(text.contains(QLatin1String("<p>")));
            QCOMPARE(m_controller->triedSteps(), tried);
            settle();
            QVERIFY(TestUi::saveScreenshot(m_window, screenshotPath("play-explanation.png")));
            return;
        }
        CHECKED(settle());
        TestUi::clickItem(item(QStringLiteral("newButton")));
        CHECKED(settle());
    }
    // Reached when the first visible button was correct in all ten tasks.
    QFAIL("no wrong candidate in ten tasks");
}

void tst_WindowPlay::hintShowsCurrentStrategy() {
    QQuickItem *last = row(stepCount() - 1);
    QObject *timer = last->findChild<QObject *>(QStringLiteral("hintTimer"));
    QCOMPARE(timer->property("interval").toInt(), 7000);
    // The real interval has been checked, so the test need not sit through 7 s. Changing the
    // interval of a running QML timer starts its count again, now with 1 ms.
    timer->setProperty("interval", 1);
    QQuickItem *bubble = last->findChild<QQuickItem *>(QStringLiteral("questionButton"));
    QTRY_VERIFY(bubble->isVisible());
    // The bubble grows into view; the click waits for its full size.
    QTRY_COMPARE(bubble->scale(), 1.0);
    TestUi::clickItem(bubble->findChild<QQuickItem *>(QStringLiteral("questionArea")));
    QObject *infoDialog = m_window->findChild<QObject *>(QStringLiteral("equationInfoDialog"));
    QTRY_VERIFY(infoDialog->property("opened").toBool());
    QCOMPARE(infoDialog->property("title").toString(), QStringLiteral("What shall I do?"));
    QCOMPARE(infoDialog->property("content").toString(), m_controller->solveStrategyInfoContent());
    // Without this the comparison above would also pass with two empty texts.
    QVERIFY(!m_controller->solveStrategyInfoContent().isEmpty());
    settle();
    QVERIFY(TestUi::saveScreenshot(m_window, screenshotPath("play-hint.png")));
}

void tst_WindowPlay::difficultyFromSelector() {
    QQuickItem *combo = item(QStringLiteral("difficultyCombo"));
    // Sets the index directly instead of opening the list; the change must reach the Controller at
    // once.
    combo->setProperty("currentIndex", 2);
    QCOMPARE(m_controller->difficulty(), 2);
    CHECKED(settle());
    QCOMPARE(stepCount(), 1);
    // From the Controller: the selector follows.
    m_controller->setDifficulty(1);
    QCOMPARE(combo->property("currentIndex").toInt(), 1);
    QCOMPARE(m_controller->difficulty(), 1);
    QCOMPARE(item(QStringLiteral("triedNumber"))->property("text").toString(),
             QString::number(m_controller->triedSteps()));
}

void tst_WindowPlay::resetThroughDialog() {
    int steps = 0;
    int wrongClicks = 0;
    // Gives the reset something to clear: a correct answer leaves at least one tried and one
    // solved step.
    CHECKED(answerStep(false, &wrongClicks));
    ++steps;
    QVERIFY(m_controller->triedSteps() > 0);
    QObject *reset = m_window->findChild<QObject *>(QStringLiteral("resetDialog"));
    TestUi::clickItem(item(QStringLiteral("resetScoreButton")));
    QTRY_VERIFY(reset->property("opened").toBool());
    QMetaObject::invokeMethod(reset, "accept");
    // The counters are compared only after the dialog has closed.
    QTRY_VERIFY(!reset->property("visible").toBool());
    QCOMPARE(m_controller->triedSteps(), 0);
    QCOMPARE(item(QStringLiteral("triedNumber"))->property("text").toString(), QStringLiteral("0"));
    QCOMPARE(item(QStringLiteral("solvedNumber"))->property("text").toString(),
             QStringLiteral("0"));
}

// Plays one whole task with A to D standing for buttons 0 to 3, then asks for the next with N. The
// pause after a correct key is held to the same limits as after a click.
void tst_WindowPlay::keyboardOnly() {
    const QList<Qt::Key> keys{Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D};
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    int steps = 0;
    for (int guard = 0; choices->property("isActive").toBool(); ++guard) {
        QVERIFY(guard < 20);
        const int before = stepCount();
        bool answered = false;
        QElapsedTimer sinceKey;
        for (int i = 0; i < 4 && !answered; ++i) {
            if (!button(i)->isVisible() || marked(i, "wrong"))
                continue;
            // Restarted for each key, so after the loop it counts from the correct one and not
            // from earlier wrong tries.
            sinceKey.start();
            QTest::keyClick(m_window, keys.at(i));
            answered = marked(i, "correct");
        }
        QVERIFY(answered);
        const qint64 shownAfter = TestTime::msUntil(
            sinceKey, [this, before] { return stepCount() == before + 1; }, 5000);
        QVERIFY2(TestTime::lasted(shownAfter, kPauseMs, kPauseLateness),
                 qPrintable(QStringLiteral("the step came after %1 ms").arg(shownAfter)));
        CHECKED(settle());
        ++steps;
    }
    QVERIFY(item(QStringLiteral("solvedRepeater"))->property("contentVisible").toBool());
    // Only solved steps are compared, as the loop does not count its wrong keys.
    QCOMPARE(m_controller->successfulSteps(), steps);
    QTest::keyClick(m_window, Qt::Key_N);
    QTRY_VERIFY(!item(QStringLiteral("solvedRepeater"))->property("contentVisible").toBool());
    QCOMPARE(stepCount(), 1);
}

QTEST_MAIN(tst_WindowPlay)
#include "tst_windowplay.moc"
