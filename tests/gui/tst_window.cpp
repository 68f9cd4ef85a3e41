// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window (qrc:/main.qml) on the real Controller, driven with clicks and keys.
// Where a case needs a layout that play reaches only by chance (five steps, two candidates, a
// long candidate beside short ones), the test fills the Controller's models itself, as the
// Controller does: the window shows whatever the models hold.

#include "TestSupport.h"

#include "../model/TreeBuilder.h"
#include "ControllerTestAccess.h"
#include "app/Session.h"
#include "model/RandomSource.h"
#include "play/Controller.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Access = ControllerTestAccess;

namespace {
// What the learner waits for: the hint bubble after a step is shown, and the answer column's
// report of a changed height (which updates the scroll bar).
constexpr qint64 kHintDelayMs = 7000;
constexpr qint64 kColumnDelayMs = 100;
// How late a timer may come on a busy machine (a window test under a full parallel suite on
// two cores, drawn in software) while a 2 s pause, which a coarse timer may end at 1.9 s, fails.
constexpr qint64 kTimerLateness = 550;

// Easy counters of 5 tried and 3 correct, the others 0.
const QByteArray kScores = R"({"triedSteps0":"5","successfulSteps0":"3","triedSteps1":"0",
    "successfulSteps1":"0","triedSteps2":"0","successfulSteps2":"0","triedSteps3":"0",
    "successfulSteps3":"0"})";
} // namespace

class tst_Window : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowLayoutAndNamedItems();
    void countersAndVersionFollowTheController();
    void answerClickRule_data();
    void answerClickRule();
    void candidatesShowAndHide_data();
    void candidatesShowAndHide();
    void hintButtonAfterTimer();
    void newButtonPulsesWhenSolved_data();
    void newButtonPulsesWhenSolved();
    void hintButtonPressLeavesItInPlace();
    void mistakeExplanationDialog();
    void difficultySelector();
    void resetDialog_data();
    void resetDialog();
    void aboutDialogAndEscape();
    void answerColumnReportsAHeightChangeAfterATenthOfASecond();
    void scrollBarPolicyFollowsAnswerColumn();
    void celebrationStarsFall();
    void keyboard();
    void accessibleNames();
    void tabReachesEveryControl();

private:
    // A Hard task whose four buttons all hold a candidate, the correct one on button
    // `correctFrom` or later.
    void startTaskWithFourCandidates(int correctFrom = 0);
    // A fresh Easy task that one correct step solves.
    void startTaskSolvedInOneStep();
    // The task's first line and `count` - 1 more below it, as steps are added.
    void showSteps(int count);
    // `count` candidates on the buttons: the equation `text` on each, or without a text the
    // current candidates (the first one again where there are too few).
    void showCandidates(int count, const QString &text = QString());
    QQuickItem *item(const QString &objectName) const;
    QQuickItem *row(int index) const;
    QQuickItem *button(int index) const { return item(QStringLiteral("button%1").arg(index)); }
    ChoiceModel::Mark markOf(int index) const { return m_controller->choiceModel()->markOf(index); }
    QObject *dialog(const QString &objectName) const;
    QVariant evaluate(QObject *scope, const QString &expression) const;
    QQuickItem *buttonWithText(QQuickItem *root, const QString &text) const;
    QString screenshotPath(const QString &name) const;
    void settle() { TestUi::settle(m_window); }
    void chooseInCombo(QQuickItem *combo, const QString &entry);
    void textStaysBetweenTitleAndButtons(QObject *dialog, QQuickItem *scroll);

    std::unique_ptr<ScopedWorkingDir> m_workDir;
    std::unique_ptr<Session> m_session;
    Controller *m_controller = nullptr;
    QQuickWindow *m_window = nullptr;
    TreeBuilder::Letters m_letters;
};

void tst_Window::initTestCase() {
    QmlWarningGuard::install();
    QAccessible::setActive(true);
}

void tst_Window::init() {
    m_workDir = std::make_unique<ScopedWorkingDir>();
    QFile scores(m_workDir->filePath(QStringLiteral("score.json")));
    QVERIFY(scores.open(QIODevice::WriteOnly));
    scores.write(kScores);
    scores.close();
    m_session = std::make_unique<Session>();
    QVERIFY(m_session->hasWindow());
    m_controller = m_session->controller();
    m_window = m_session->window();
    QVERIFY(m_controller && m_window);
    // The mistake pool seeded the source from the clock; the same tasks every run.
    RandomSource::seed(4242);
    QVERIFY(QTest::qWaitForWindowExposed(m_window, 30000));
    m_window->requestActivate();
    // The first window of a fresh machine waits for font caches to be built.
    QVERIFY(QTest::qWaitForWindowActive(m_window, 30000));
    CHECKED(settle());
}

void tst_Window::cleanup() {
    m_window = nullptr;
    m_controller = nullptr;
    m_session.reset();
    m_workDir.reset();
    const QStringList warnings = QmlWarningGuard::warnings();
    QmlWarningGuard::clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void tst_Window::startTaskWithFourCandidates(int correctFrom) {
    m_controller->setDifficulty(2);
    for (int attempt = 0; attempt < 500; ++attempt) {
        m_controller->startANewTask();
        if (m_controller->choiceModel()->candidateCount() == 4 &&
            Access::correctButton(m_controller) >= correctFrom) {
            settle();
            return;
        }
    }
    QFAIL("no Hard task with four candidates");
}

void tst_Window::startTaskSolvedInOneStep() {
    m_controller->setDifficulty(0);
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_controller->startANewTask();
        const QSharedPointer<Equation> next = Access::steps(m_controller).last()->clone();
        next->solve(Access::unknown(m_controller));
        if (next->isSolved(Access::unknown(m_controller))) {
            settle();
            return;
        }
    }
    QFAIL("no Easy task solved in one step");
}

void tst_Window::showSteps(int count) {
    StepModel *steps = m_controller->stepModel();
    const QSharedPointer<Equation> first = Access::steps(m_controller).first();
    steps->startTask(first, Access::unknown(m_controller));
    for (int i = 1; i < count; ++i)
        steps->append(first->clone());
    settle();
}

void tst_Window::showCandidates(int count, const QString &text) {
    ChoiceModel *choices = m_controller->choiceModel();
    QList<QSharedPointer<Equation>> candidates;
    const QSharedPointer<Equation> first = choices->candidate(0);
    for (int i = 0; i < count; ++i) {
        if (!text.isEmpty())
            candidates.append(m_letters.equation(text));
        else
            candidates.append(choices->candidate(i) ? choices->candidate(i) : first->clone());
    }
    choices->offer(candidates,
                   text.isEmpty() ? Access::unknown(m_controller) : m_letters[QStringLiteral("x")]);
    settle();
}

QQuickItem *tst_Window::item(const QString &objectName) const {
    return TestUi::findItem(m_window, objectName);
}

QQuickItem *tst_Window::row(int index) const {
    return TestUi::stepRow(m_window, index);
}

QObject *tst_Window::dialog(const QString &objectName) const {
    return m_window->findChild<QObject *>(objectName);
}

QVariant tst_Window::evaluate(QObject *scope, const QString &expression) const {
    QQmlExpression qmlExpression(qmlContext(scope), scope, expression);
    bool undefined = false;
    const QVariant value = qmlExpression.evaluate(&undefined);
    if (qmlExpression.hasError())
        qWarning() << qmlExpression.error().toString();
    return value;
}

QQuickItem *tst_Window::buttonWithText(QQuickItem *root, const QString &text) const {
    if (!root)
        return nullptr;
    if (root->inherits("QQuickAbstractButton") && root->isVisible() &&
        root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = buttonWithText(child, text))
            return found;
    }
    return nullptr;
}

QString tst_Window::screenshotPath(const QString &name) const {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

void tst_Window::windowLayoutAndNamedItems() {
    QCOMPARE(m_window->width(), 500);
    QCOMPARE(m_window->height(), 800);
    QCOMPARE(m_window->title(), QStringLiteral("pelomar"));

    QQuickItem *grid = item(QStringLiteral("backgroundGrid"));
    QVERIFY(grid);
    QCOMPARE(grid->property("columns").toInt(), 20);
    QCOMPARE(grid->property("rows").toInt(), 32);
    // Its lines are checked in the picture (tst_windowfit).

    // The names the tests, the tools and the benchmarks find the window's parts by.
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QVERIFY(choices);
    for (int i = 0; i < 4; ++i) {
        QQuickItem *answer = button(i);
        QVERIFY(answer);
        QVERIFY(answer->inherits("QQuickAbstractButton"));
        QCOMPARE(answer->property("correct").type(), QVariant::Bool);
        QCOMPARE(answer->property("wrong").type(), QVariant::Bool);
        QVERIFY(answer->findChild<QQuickItem *>(QStringLiteral("formula")));
    }
    QQuickItem *solved = item(QStringLiteral("solvedRepeater"));
    QVERIFY(solved);
    QVERIFY(solved->inherits("QQuickRepeater"));
    QCOMPARE(solved->property("contentVisible").type(), QVariant::Bool);

    QQuickItem *repeater = item(QStringLiteral("stepRepeater"));
    QVERIFY(repeater);
    QVERIFY(repeater->inherits("QQuickRepeater"));
    CHECKED(showSteps(2));
    QCOMPARE(repeater->property("count").toInt(), 2);
    QQuickItem *second = row(1);
    QVERIFY(second);
    QCOMPARE(second->objectName(), QStringLiteral("stepRow1"));
    QVERIFY(second->findChild<QQuickItem *>(QStringLiteral("formula")));
    QCOMPARE(second->property("showQuestionButton").toBool(), true);
    QCOMPARE(row(0)->property("showQuestionButton").toBool(), false);

    // Bottom bar, divider line and the buttons in the top right corner.
    QQuickItem *bottom = item(QStringLiteral("bottomRect"));
    QVERIFY(bottom);
    QCOMPARE(bottom->y(), 800.0 - 65.0);
    QCOMPARE(bottom->height(), 65.0);
    QQuickItem *scroll = item(QStringLiteral("scrollView"));
    QVERIFY(scroll);
    QCOMPARE(scroll->height(), 800.0 - 65.0);
    QQuickItem *about = item(QStringLiteral("infoButton"));
    QQuickItem *reset = item(QStringLiteral("resetScoreButton"));
    QVERIFY(about && reset);
    QCOMPARE(about->width(), reset->width());
    QCOMPARE(about->mapToScene(QPointF(about->width(), 0)).x(), 500.0);
    QQuickItem *combo = item(QStringLiteral("difficultyCombo"));
    QVERIFY(combo);
    QCOMPARE(combo->mapToScene(QPointF(combo->width(), 0)).x(), 500.0);
    QCOMPARE(combo->height(), 60.0);
}

void tst_Window::countersAndVersionFollowTheController() {
    QQuickItem *tried = item(QStringLiteral("triedNumber"));
    QQuickItem *solved = item(QStringLiteral("solvedNumber"));
    QQuickItem *combo = item(QStringLiteral("difficultyCombo"));
    // The About text is made when the dialog first opens.
    QVERIFY(QMetaObject::invokeMethod(dialog(QStringLiteral("aboutDialog")), "open"));
    QQuickItem *version = item(QStringLiteral("qtVersionText"));
    QVERIFY(tried && solved && combo && version);
    // From the first frame on: the Controller is there before the window.
    QCOMPARE(tried->property("text").toString(), QStringLiteral("5"));
    QCOMPARE(solved->property("text").toString(), QStringLiteral("3"));
    QCOMPARE(combo->property("currentIndex").toInt(), 0);
    QCOMPARE(version->property("text").toString(),
             QStringLiteral("<p>This program uses Qt version %1.</p>").arg(qVersion()));
    QMetaObject::invokeMethod(dialog(QStringLiteral("aboutDialog")), "close");
    QTRY_VERIFY(!dialog(QStringLiteral("aboutDialog"))->property("visible").toBool());

    // An answer shows at once.
    CHECKED(startTaskWithFourCandidates(1));
    m_controller->setDifficulty(0);
    TestUi::clickItem(button(0));
    QCOMPARE(markOf(0), ChoiceModel::Mark::WRONG);
    QCOMPARE(tried->property("text").toString(), QStringLiteral("6"));
    QCOMPARE(solved->property("text").toString(), QStringLiteral("3"));
}

void tst_Window::answerClickRule_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("mark");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("explains");
    QTest::addColumn<QString>("circleText");

    const int none = int(ChoiceModel::Mark::NONE);
    const int correct = int(ChoiceModel::Mark::CORRECT);
    const int wrong = int(ChoiceModel::Mark::WRONG);
    QTest::newRow("unmarked A answers") << 0 << none << true << false << "A";
    QTest::newRow("unmarked D answers") << 3 << none << true << false << "D";
    QTest::newRow("wrong B explains") << 1 << wrong << false << true << "i";
    QTest::newRow("correct C only interacts") << 2 << correct << false << false << "\u2713";
}

void tst_Window::answerClickRule() {
    QFETCH(int, button);
    QFETCH(int, mark);
    QFETCH(bool, answers);
    QFETCH(bool, explains);
    QFETCH(QString, circleText);

    CHECKED(startTaskWithFourCandidates());
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QVERIFY(choices);
    m_controller->choiceModel()->mark(button, ChoiceModel::Mark(mark));
    QSignalSpy interaction(choices, SIGNAL(interaction()));
    QSignalSpy explanation(choices, SIGNAL(equationInfoClicked(QVariant)));
    const int tried = m_controller->triedSteps();

    QQuickItem *target = this->button(button);
    QVERIFY(target);
    QVERIFY(target->isVisible());

    // The look of the circle for this mark.
    auto *circle = target->findChild<QQuickItem *>(QStringLiteral("circle"));
    auto *label = target->findChild<QQuickItem *>(QStringLiteral("circleLabel"));
    QVERIFY(circle && label);
    QCOMPARE(label->property("text").toString(), circleText);
    QCOMPARE(circle->property("color").value<QColor>(),
             QColor(ChoiceModel::Mark(mark) == ChoiceModel::Mark::WRONG ? Qt::red : Qt::white));

    TestUi::clickItem(target);
    // An answer is counted, and marked as the Controller judges it.
    QCOMPARE(m_controller->triedSteps(), tried + (answers ? 1 : 0));
    if (answers) {
        const bool right = button == Access::correctButton(m_controller);
        QCOMPARE(markOf(button), right ? ChoiceModel::Mark::CORRECT : ChoiceModel::Mark::WRONG);
    } else {
        QCOMPARE(markOf(button), ChoiceModel::Mark(mark));
    }
    QCOMPARE(explanation.count(), explains ? 1 : 0);
    if (explains)
        QCOMPARE(explanation.first().first().toInt(), button);
    QCOMPARE(interaction.count(), 1);
}

void tst_Window::candidatesShowAndHide_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("two") << 2;
    QTest::newRow("four") << 4;
}

void tst_Window::candidatesShowAndHide() {
    QFETCH(int, count);
    // A longer candidate first, so that the widest one decides the common width.
    CHECKED(showCandidates(4, QStringLiteral("x = a + b + c + d + e + f + g")));
    const qreal longWidth = button(0)->width();
    CHECKED(showCandidates(count, QStringLiteral("x = a + b")));
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QCOMPARE(choices->property("isActive").toBool(), count > 0);

    qreal widestImplicit = 0;
    for (int i = 0; i < 4; ++i)
        widestImplicit = qMax(widestImplicit, button(i)->implicitWidth());
    for (int i = 0; i < 4; ++i) {
        QQuickItem *answer = button(i);
        QCOMPARE(answer->isVisible(), i < count);
        QCOMPARE(answer->width(), widestImplicit);
        if (i < count) {
            // As high as its formula with a margin, and never lower than its circle.
            QQuickItem *formula = answer->findChild<QQuickItem *>(QStringLiteral("formula"));
            QVERIFY(formula && formula->height() > 10);
            QVERIFY(answer->height() >= formula->height() + 12);
            QCOMPARE(answer->height(), answer->implicitHeight());
            QVERIFY(answer->width() < longWidth);
        } else {
            QCOMPARE(answer->height(), 0.0);
        }
    }
    // Hidden buttons come back with the common height.
    CHECKED(showCandidates(4, QStringLiteral("x = a + b")));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(button(i)->isVisible());
        QCOMPARE(button(i)->height(), button(0)->height());
    }
}

void tst_Window::hintButtonAfterTimer() {
    const int tried = m_controller->triedSteps();
    CHECKED(showSteps(2));
    // The seven seconds are counted from the newest step being shown.
    QElapsedTimer sinceShown;
    sinceShown.start();
    m_controller->stepModel()->append(Access::steps(m_controller).first()->clone());
    settle();
    QList<QObject *> timers;
    for (int i = 0; i < 3; ++i) {
        QQuickItem *stepRow = row(i);
        QVERIFY(stepRow);
        QCOMPARE(stepRow->objectName(), QStringLiteral("stepRow%1").arg(i));
        QObject *timer = stepRow->findChild<QObject *>(QStringLiteral("hintTimer"));
        QVERIFY(timer);
        QCOMPARE(timer->property("interval").toInt(), 7000);
        QCOMPARE(timer->property("repeat").toBool(), false);
        QCOMPARE(timer->property("running").toBool(), i == 2);
        QCOMPARE(stepRow->property("showQuestionButton").toBool(), i == 2);
        timers.append(timer);
    }
    QQuickItem *lastRow = row(2);
    QQuickItem *bubble = lastRow->findChild<QQuickItem *>(QStringLiteral("questionButton"));
    QVERIFY(bubble);
    QVERIFY(!bubble->isVisible());
    // Not a moment before the seven seconds are over, and soon after.
    const qint64 shownAfter = TestTime::msUntil(
        sinceShown, [bubble] { return bubble->isVisible(); }, 9000);
    QVERIFY2(TestTime::lasted(shownAfter, kHintDelayMs, kTimerLateness),
             qPrintable(QStringLiteral("the hint came after %1 ms").arg(shownAfter)));
    QCOMPARE(bubble->x(), lastRow->width() + 15);
    QCOMPARE(bubble->y(), 0.0);
    // It spins in from upside down while growing.
    QTRY_COMPARE(bubble->scale(), 1.0);
    QTRY_COMPARE(bubble->rotation(), 360.0);

    TestUi::clickItem(bubble->findChild<QQuickItem *>(QStringLiteral("questionArea")));
    QObject *infoDialog = dialog(QStringLiteral("equationInfoDialog"));
    QVERIFY(infoDialog);
    QTRY_VERIFY(infoDialog->property("opened").toBool());
    QCOMPARE(infoDialog->property("title").toString(), QStringLiteral("What shall I do?"));
    QCOMPARE(infoDialog->property("content").toString(), m_controller->solveStrategyInfoContent());
    // Below the step, which stays in sight, across the window but a margin and down to its
    // foot; it follows the window's size.
    // The step is its formula; the row's hint bubble beside it may reach a little lower.
    QQuickItem *formula = lastRow->findChild<QQuickItem *>(QStringLiteral("formula"));
    QVERIFY(formula);
    const auto below = [&] {
        const qreal rowBottom = formula->mapToScene(QPointF(0, formula->height())).y();
        const qreal y = infoDialog->property("y").toReal();
        return y >= rowBottom &&
               qFuzzyCompare(y + infoDialog->property("height").toReal(), m_window->height() - 8.0);
    };
    QCOMPARE(infoDialog->property("width").toReal(), 484.0);
    QCOMPARE(infoDialog->property("x").toReal(), 8.0);
    // The list may still be scrolling the step up into view.
    QTRY_VERIFY2(below(),
                 qPrintable(QStringLiteral("dialog %1..%2, row bottom %3, window %4")
                                .arg(infoDialog->property("y").toReal())
                                .arg(infoDialog->property("y").toReal() +
                                     infoDialog->property("height").toReal())
                                .arg(lastRow->mapToScene(QPointF(0, lastRow->height())).y())
                                .arg(m_window->height())));
    m_window->resize(600, 600);
    QTRY_COMPARE(infoDialog->property("width").toReal(), 584.0);
    QTRY_VERIFY(below());
    // Asking for the hint is no answer.
    QCOMPARE(m_controller->triedSteps(), tried);
}

void tst_Window::newButtonPulsesWhenSolved_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("clicked") << false;
    QTest::newRow("key N") << true;
}

void tst_Window::newButtonPulsesWhenSolved() {
    QFETCH(bool, byKey);
    // A solved equation: the last step is shown and the answer buttons are gone.
    CHECKED(startTaskSolvedInOneStep());
    Access::answerCorrectly(m_controller);
    m_controller->displayOneMoreStep();
    settle();
    QCOMPARE(m_controller->choiceModel()->candidateCount(), 0);
    QObject *animation = m_window->findChild<QObject *>(QStringLiteral("scaleAnimation"));
    QVERIFY(animation);
    QCOMPARE(animation->property("running").toBool(), false);
    QQuickItem *newButton = item(QStringLiteral("newButton"));
    QQuickItem *disc = item(QStringLiteral("newDisc"));
    QVERIFY(newButton && disc);
    QCOMPARE(newButton->scale(), 1.0);
    QCOMPARE(evaluate(disc, QStringLiteral("border.width")).toReal(), 0.0);
    QQuickItem *lastRow = row(1);
    lastRow->findChild<QObject *>(QStringLiteral("hintTimer"))->setProperty("interval", 1);
    QTRY_VERIFY(animation->property("running").toBool());
    QVERIFY(!lastRow->findChild<QQuickItem *>(QStringLiteral("questionButton"))->isVisible());
    // It grows and shrinks, within a tenth of its size.
    qreal largest = 1;
    qreal smallest = 1;
    QElapsedTimer pulse;
    pulse.start();
    // Each frame redraws the whole window; the pulse is stepped at a low rate (about 40
    // frames), where drawn at the display's rate it took over 150.
    QSignalSpy pulseFrames(m_window, &QQuickWindow::frameSwapped);
    bool pictured = false;
    while (animation->property("running").toBool() && pulse.elapsed() < 10000) {
        largest = qMax(largest, newButton->scale());
        smallest = qMin(smallest, newButton->scale());
        if (!pictured && newButton->scale() > 1.07)
            pictured = TestUi::saveScreenshot(m_window, screenshotPath("new-pulse.png"));
        QTest::qWait(10);
    }
    QVERIFY(largest > 1.05 && largest <= 1.1 + 1e-9);
    QVERIFY(smallest < 0.95 && smallest >= 0.9 - 1e-9);
    QVERIFY2(pulseFrames.count() <= 60, qPrintable(QString::number(pulseFrames.count())));

    // After its rounds it holds still, larger and ringed, and nothing is drawn any more.
    QVERIFY2(!animation->property("running").toBool(), "the pulse never ends");
    const qreal held = newButton->scale();
    QVERIFY(held > 1.03 && held < 1.1);
    QVERIFY(evaluate(disc, QStringLiteral("border.width")).toReal() >= 2);
    settle(); // the frame that shows the held size
    QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
    QTest::qWait(1000);
    QCOMPARE(frames.count(), 0);
    QCOMPARE(newButton->scale(), held);
    QVERIFY(!animation->property("running").toBool());
    QVERIFY(TestUi::saveScreenshot(m_window, screenshotPath("new-held.png")));

    // "new" clears it and brings the next task.
    QSignalSpy newTask(m_controller->stepModel(), &QAbstractItemModel::modelReset);
    if (byKey)
        QTest::keyClick(m_window, Qt::Key_N);
    else
        TestUi::clickItem(newButton);
    QCOMPARE(newTask.count(), 1);
    QCOMPARE(m_controller->stepModel()->count(), 1);
    QCOMPARE(animation->property("running").toBool(), false);
    QCOMPARE(newButton->scale(), 1.0);
    QCOMPARE(evaluate(disc, QStringLiteral("border.width")).toReal(), 0.0);
}

void tst_Window::hintButtonPressLeavesItInPlace() {
    QQuickItem *first = row(0);
    first->findChild<QObject *>(QStringLiteral("hintTimer"))->setProperty("interval", 1);
    QMetaObject::invokeMethod(first->findChild<QObject *>(QStringLiteral("hintTimer")), "restart");
    QQuickItem *bubble = first->findChild<QQuickItem *>(QStringLiteral("questionButton"));
    QTRY_VERIFY(bubble->isVisible());
    QTRY_COMPARE(bubble->scale(), 1.0);
    QQuickItem *canvas = bubble->findChild<QQuickItem *>(QStringLiteral("questionCanvas"));
    QVERIFY(canvas);
    const QRectF resting(canvas->x(), canvas->y(), canvas->width(), canvas->height());
    const qreal size = bubble->property("size").toReal();
    QVERIFY(size >= 40);
    QCOMPARE(resting, QRectF(0, 0, size, size));
    const QPoint centre = canvas->mapToScene(QPointF(size / 2, size / 2)).toPoint();
    for (int i = 0; i < 5; ++i) {
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(canvas->width(), 0.95 * size);
        QCOMPARE(canvas->x(), 0.025 * size);
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(QRectF(canvas->x(), canvas->y(), canvas->width(), canvas->height()), resting);
        QObject *infoDialog = dialog(QStringLiteral("equationInfoDialog"));
        QTRY_VERIFY(infoDialog->property("opened").toBool());
        QMetaObject::invokeMethod(infoDialog, "close");
        QTRY_VERIFY(!infoDialog->property("visible").toBool());
    }
}

void tst_Window::mistakeExplanationDialog() {
    CHECKED(startTaskWithFourCandidates(3));
    // The first click answers and is marked wrong; the second asks what went wrong.
    TestUi::clickItem(button(2));
    QCOMPARE(markOf(2), ChoiceModel::Mark::WRONG);
    const int tried = m_controller->triedSteps();
    TestUi::clickItem(button(2));
    QObject *infoDialog = dialog(QStringLiteral("equationInfoDialog"));
    QTRY_VERIFY(infoDialog->property("opened").toBool());
    QCOMPARE(infoDialog->property("title").toString(),
             QStringLiteral("Explanation of the mistake"));
    const QString explanation = m_controller->mistakeInfoContent(2);
    QVERIFY(explanation.contains(QLatin1String("<p>")));
    QCOMPARE(infoDialog->property("content").toString(), explanation);
    QCOMPARE(m_controller->triedSteps(), tried);

    // A long text scrolls vertically and never sideways.
    QString longText;
    for (int i = 0; i < 60; ++i)
        longText += QStringLiteral("<p>The inverse operation moves the term to the other side, "
                                   "paragraph %1 of a long explanation.</p>")
                        .arg(i);
    infoDialog->setProperty("content", longText);
    QQuickItem *scroll =
        infoDialog->findChild<QQuickItem *>(QStringLiteral("scrollViewEquationInfo"));
    QVERIFY(scroll);
    QQuickItem *text = infoDialog->findChild<QQuickItem *>(QStringLiteral("equationInfoText"));
    QVERIFY(text);
    QTRY_VERIFY(scroll->property("contentHeight").toReal() > scroll->height());
    QCOMPARE(scroll->property("contentWidth").toReal(), scroll->width());
    QVERIFY(text->width() <= scroll->width());
    QVERIFY(text->property("contentWidth").toReal() <= scroll->width());
    CHECKED(textStaysBetweenTitleAndButtons(infoDialog, scroll));
    QVERIFY(TestUi::saveScreenshot(m_window, screenshotPath("explanation-long.png")));
}

// A dialog's scrolling text is shown, and clipped, between its title and its buttons: never
// under the buttons or below the dialog.
void tst_Window::textStaysBetweenTitleAndButtons(QObject *dialog, QQuickItem *scroll) {
    auto *header = qvariant_cast<QQuickItem *>(dialog->property("header"));
    auto *footer = qvariant_cast<QQuickItem *>(dialog->property("footer"));
    QVERIFY(header && footer);
    const auto sceneRect = [](QQuickItem *item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    QTRY_VERIFY2(sceneRect(scroll).bottom() <= sceneRect(footer).top() + 0.5,
                 qPrintable(QStringLiteral("text to %1, buttons from %2")
                                .arg(sceneRect(scroll).bottom())
                                .arg(sceneRect(footer).top())));
    QVERIFY(sceneRect(scroll).top() >= sceneRect(header).bottom() - 0.5);
}

// Opens the selector with a click and clicks the entry, as a learner does.
void tst_Window::chooseInCombo(QQuickItem *combo, const QString &entry) {
    auto *popup = qvariant_cast<QObject *>(combo->property("popup"));
    QVERIFY(popup);
    QTRY_VERIFY(!popup->property("visible").toBool());
    TestUi::clickItem(combo);
    QTRY_VERIFY(popup->property("opened").toBool());
    QQuickItem *delegate = buttonWithText(m_window->contentItem(), entry);
    QVERIFY(delegate);
    TestUi::clickItem(delegate);
    QTRY_VERIFY(!popup->property("visible").toBool());
}

void tst_Window::difficultySelector() {
    QQuickItem *combo = item(QStringLiteral("difficultyCombo"));
    QVERIFY(combo);
    QCOMPARE(combo->property("currentIndex").toInt(), 0);
    QSignalSpy writes(m_controller, &Controller::difficultyChanged);
    QSignalSpy newTasks(m_controller->stepModel(), &QAbstractItemModel::modelReset);

    // Chosen by the learner: written into the Controller, and a new task starts.
    CHECKED(chooseInCombo(combo, QStringLiteral("Hard")));
    QCOMPARE(combo->property("currentIndex").toInt(), 2);
    QCOMPARE(m_controller->difficulty(), 2);
    QCOMPARE(writes.count(), 1);
    QCOMPARE(newTasks.count(), 1);

    // Changed by the Controller: the selector follows, no task starts.
    m_controller->setDifficulty(1);
    QCOMPARE(combo->property("currentIndex").toInt(), 1);
    QCOMPARE(newTasks.count(), 1);
    QCOMPARE(writes.count(), 2);

    // Choosing the entry already selected changes nothing; the binding survived the
    // learner's choice, so the Controller still moves the selector.
    CHECKED(chooseInCombo(combo, QStringLiteral("Medium")));
    QCOMPARE(newTasks.count(), 1);
    QCOMPARE(writes.count(), 2);
    m_controller->setDifficulty(0);
    QCOMPARE(combo->property("currentIndex").toInt(), 0);
    QCOMPARE(newTasks.count(), 1);

    // The last entry is Expert, difficulty 3.
    CHECKED(chooseInCombo(combo, QStringLiteral("Expert")));
    QCOMPARE(m_controller->difficulty(), 3);
    QCOMPARE(writes.count(), 4);
    QCOMPARE(newTasks.count(), 2);
}

void tst_Window::resetDialog_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("triedAfter");
    QTest::newRow("No keeps the scores") << "No"
                                         << "5";
    QTest::newRow("Yes resets") << "Yes"
                                << "0";
}

void tst_Window::resetDialog() {
    QFETCH(QString, answer);
    QFETCH(QString, triedAfter);
    QObject *reset = dialog(QStringLiteral("resetDialog"));
    QVERIFY(reset);
    QCOMPARE(reset->property("title").toString(), QStringLiteral("Reset scores"));
    TestUi::clickItem(item(QStringLiteral("resetScoreButton")));
    QTRY_VERIFY(reset->property("opened").toBool());
    auto *footer = qvariant_cast<QQuickItem *>(reset->property("footer"));
    QQuickItem *choice = buttonWithText(footer, answer);
    QVERIFY(choice);
    TestUi::clickItem(choice);
    QTRY_VERIFY(!reset->property("visible").toBool());
    QCOMPARE(QString::number(m_controller->triedSteps()), triedAfter);
    QCOMPARE(item(QStringLiteral("triedNumber"))->property("text").toString(), triedAfter);
}

void tst_Window::aboutDialogAndEscape() {
    QObject *about = dialog(QStringLiteral("aboutDialog"));
    QVERIFY(about);
    TestUi::clickItem(item(QStringLiteral("infoButton")));
    QTRY_VERIFY(about->property("opened").toBool());
    QCOMPARE(about->property("title").toString(), QStringLiteral("About"));
    QCOMPARE(about->property("width").toReal(), 500.0);
    QCOMPARE(about->property("height").toReal(), 800.0);
    QQuickItem *scroll = about->findChild<QQuickItem *>(QStringLiteral("scrollViewDialog"));
    QVERIFY(scroll);
    QVERIFY(scroll->property("contentHeight").toReal() > scroll->height());
    CHECKED(textStaysBetweenTitleAndButtons(about, scroll));
    QQuickItem *programText = about->findChild<QQuickItem *>(QStringLiteral("aboutProgramText"));
    QVERIFY(programText);
    // The program's purpose, and no feedback address until the project has a real one.
    const QString programParagraphs = programText->property("text").toString();
    QVERIFY(programParagraphs.contains(QStringLiteral("to help learners of mathematics")));
    QVERIFY(!programParagraphs.contains(QStringLiteral("mailto:")));
    QVERIFY(TestUi::saveScreenshot(m_window, screenshotPath("about.png")));
    auto *flickable = qvariant_cast<QQuickItem *>(scroll->property("contentItem"));
    QVERIFY(flickable);
    flickable->setProperty("contentY", flickable->property("contentHeight").toReal() -
                                           flickable->height() - 150);
    settle();
    QVERIFY(TestUi::saveScreenshot(m_window, screenshotPath("about-font.png")));

    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!about->property("visible").toBool());

    // Escape closes the other dialogs too.
    for (const char *name : {"resetDialog", "equationInfoDialog"}) {
        QObject *other = dialog(QString::fromLatin1(name));
        QMetaObject::invokeMethod(other, "open");
        QTRY_VERIFY(other->property("opened").toBool());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!other->property("visible").toBool());
    }
}

void tst_Window::answerColumnReportsAHeightChangeAfterATenthOfASecond() {
    CHECKED(showCandidates(4));
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QSignalSpy interaction(choices, SIGNAL(interaction()));
    const auto reported = [&interaction] { return interaction.count() > 0; };
    ChoiceModel *model = m_controller->choiceModel();
    QList<QSharedPointer<Equation>> four;
    for (int i = 0; i < 4; ++i)
        four.append(model->candidate(i));
    const QSharedPointer<Variable> x = Access::unknown(m_controller);

    // The last button goes: the column reports it once the tenth of a second is over.
    QElapsedTimer sinceChange;
    sinceChange.start();
    model->offer(four.mid(0, 3), x);
    QCOMPARE(button(3)->height(), 0.0);
    qint64 after = TestTime::msUntil(sinceChange, reported, 2000);
    QVERIFY2(TestTime::lasted(after, kColumnDelayMs, kTimerLateness),
             qPrintable(QStringLiteral("reported after %1 ms").arg(after)));
    QCOMPARE(interaction.count(), 1);

    // A change within the tenth of a second starts it anew: one report, a tenth of a second
    // after the last change.
    interaction.clear();
    model->offer(four, x);
    QVERIFY(button(3)->height() > 0);
    QTest::qWait(kColumnDelayMs * 2 / 5);
    QVERIFY(interaction.isEmpty());
    sinceChange.start();
    model->offer(four.mid(0, 3), x);
    after = TestTime::msUntil(sinceChange, reported, 2000);
    QVERIFY2(TestTime::lasted(after, kColumnDelayMs, kTimerLateness),
             qPrintable(QStringLiteral("reported %1 ms after the last change").arg(after)));
    QTest::qWait(kColumnDelayMs);
    QCOMPARE(interaction.count(), 1);
}

void tst_Window::scrollBarPolicyFollowsAnswerColumn() {
    QQuickItem *scroll = item(QStringLiteral("scrollView"));
    const QString policyIsOn =
        QStringLiteral("scrollView.ScrollBar.vertical.policy === ScrollBar.AlwaysOn");
    CHECKED(startTaskWithFourCandidates());
    QList<QSharedPointer<Equation>> four;
    for (int i = 0; i < 4; ++i)
        four.append(m_controller->choiceModel()->candidate(i));
    CHECKED(showCandidates(1));
    CHECKED(showSteps(1));
    TestUi::clickItem(button(0));
    QCOMPARE(evaluate(scroll, policyIsOn).toBool(), false);

    // Four answer buttons under enough steps reach below the bottom bar (the fewest steps
    // that do, so that one button under them does not).
    // No click: the height timer of the last button triggers the update.
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    const auto reachesBelow = [&] {
        return choices->y() + choices->height() > item(QStringLiteral("bottomRect"))->y();
    };
    int steps = 2;
    for (; steps < 30; ++steps) {
        CHECKED(showSteps(steps));
        m_controller->choiceModel()->offer(four, Access::unknown(m_controller));
        settle();
        if (reachesBelow())
            break;
    }
    CHECKED(showCandidates(1));
    QSignalSpy interaction(choices, SIGNAL(interaction()));
    m_controller->choiceModel()->offer(four, Access::unknown(m_controller));
    settle();
    QCOMPARE(interaction.count(), 1);
    QVERIFY2(reachesBelow(), qPrintable(QStringLiteral("%1 steps").arg(steps)));
    QCOMPARE(evaluate(scroll, policyIsOn).toBool(), true);

    CHECKED(showCandidates(1));
    QCOMPARE(interaction.count(), 2);
    QCOMPARE(evaluate(scroll, policyIsOn).toBool(), false);
}

void tst_Window::celebrationStarsFall() {
    QQuickItem *solved = item(QStringLiteral("solvedRepeater"));
    auto findStars = [this] {
        QList<QQuickItem *> found;
        QList<QQuickItem *> pending{m_window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *candidate = pending.takeFirst();
            pending.append(candidate->childItems());
            if (candidate->inherits("QQuickCanvasItem") &&
                qFuzzyCompare(candidate->width(), 20.0) && qFuzzyCompare(candidate->height(), 28.0))
                found.append(candidate);
        }
        return found;
    };
    // The stars are made when the first celebration starts: with the click that solves.
    QVERIFY(findStars().isEmpty());
    CHECKED(startTaskSolvedInOneStep());
    TestUi::clickItem(button(Access::correctButton(m_controller)));
    QVERIFY(Access::waiting(m_controller));
    QVERIFY(solved->property("contentVisible").toBool());
    const QList<QQuickItem *> stars = findStars();
    QCOMPARE(stars.size(), 250);
    QList<qreal> previousStart;
    // Each falls from a place above the window (the click's events may have moved it a
    // frame's way since).
    for (QQuickItem *star : stars) {
        QVERIFY(star->isVisible());
        const qreal startY = star->property("startY").toReal();
        QVERIFY(startY <= 0.0);
        QVERIFY(startY >= -1.5 * 800.0);
        QVERIFY(star->y() >= startY);
        QVERIFY(star->x() >= -50.0 && star->x() <= 550.0);
        previousStart.append(startY);
    }
    QTest::qWait(1200);
    int inSight = 0;
    for (QQuickItem *star : stars) {
        QVERIFY(star->y() > star->property("startY").toReal());
        if (star->y() > 0 && star->y() < 800)
            ++inSight;
    }
    QVERIFY(inSight > 50);
    QVERIFY(TestUi::saveScreenshot(m_window, screenshotPath("celebration.png")));

    // The next task hides them, and those still falling stop; the next solved one makes them
    // fall from new places above the window.
    auto falling = [](QQuickItem *star) {
        const QList<QObject *> children = star->children();
        for (QObject *child : children) {
            if (child->inherits("QQuickParallelAnimation"))
                return child->property("running").toBool();
        }
        return true; // no fall of its own: reported as one that never stops
    };
    QTRY_VERIFY(!Access::waiting(m_controller));
    CHECKED(startTaskSolvedInOneStep());
    QVERIFY(!solved->property("contentVisible").toBool());
    for (QQuickItem *star : stars) {
        QVERIFY(!star->isVisible());
        QVERIFY(!falling(star));
    }
    // Twice more: each time they all fall again, and once below the window each is hidden
    // and still, and nothing of them is drawn or starts again by itself.
    for (int celebration = 2; celebration <= 3; ++celebration) {
        if (celebration > 2) {
            QTRY_VERIFY(!Access::waiting(m_controller));
            CHECKED(startTaskSolvedInOneStep());
        }
        TestUi::clickItem(button(Access::correctButton(m_controller)));
        QVERIFY(solved->property("contentVisible").toBool());
        int moved = 0;
        for (int i = 0; i < stars.size(); ++i) {
            const qreal startY = stars.at(i)->property("startY").toReal();
            if (!qFuzzyCompare(startY, previousStart.at(i)))
                ++moved;
            previousStart[i] = startY;
            QVERIFY(startY <= 0.0);
            QVERIFY(stars.at(i)->y() >= startY);
            QVERIFY(stars.at(i)->isVisible());
            QVERIFY(falling(stars.at(i)));
        }
        QVERIFY2(moved > 240, qPrintable(QString::number(moved)));
        const auto allDown = [&stars, &falling] {
            for (QQuickItem *star : stars) {
                if (star->isVisible() || falling(star))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allDown(), 6000);
        // The solved task stays; only the stars have gone.
        QVERIFY(solved->property("contentVisible").toBool());
        QList<qreal> downAt;
        for (QQuickItem *star : stars) {
            QVERIFY(star->y() > m_window->height());
            downAt.append(star->y());
        }
        // The next step is shown meanwhile; once it is drawn the window rests.
        QTRY_VERIFY(!Access::waiting(m_controller));
        settle();
        QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
        QTest::qWait(500);
        QCOMPARE(frames.count(), 0);
        QVERIFY(allDown());
        for (int i = 0; i < stars.size(); ++i)
            QCOMPARE(stars.at(i)->y(), downAt.at(i));
    }
}

void tst_Window::keyboard() {
    // Two candidates on "A" and "B", both wrong.
    CHECKED(startTaskWithFourCandidates(2));
    CHECKED(showCandidates(2));
    QObject *infoDialog = dialog(QStringLiteral("equationInfoDialog"));
    const int tried = m_controller->triedSteps();

    QTest::keyClick(m_window, Qt::Key_B);
    QCOMPARE(markOf(1), ChoiceModel::Mark::WRONG);
    QCOMPARE(markOf(0), ChoiceModel::Mark::NONE);
    QTest::keyClick(m_window, Qt::Key_1);
    QCOMPARE(markOf(0), ChoiceModel::Mark::WRONG);
    // "C" and "4" name buttons without a candidate.
    QTest::keyClick(m_window, Qt::Key_C);
    QTest::keyClick(m_window, Qt::Key_4);
    QCOMPARE(m_controller->triedSteps(), tried + 2);

    // A wrong mark makes the key open the explanation, a correct one makes it inert.
    m_controller->choiceModel()->mark(0, ChoiceModel::Mark::CORRECT);
    QTest::keyClick(m_window, Qt::Key_A);
    QVERIFY(!infoDialog->property("visible").toBool());
    QTest::keyClick(m_window, Qt::Key_2);
    QTRY_VERIFY(infoDialog->property("opened").toBool());
    QCOMPARE(infoDialog->property("content").toString(), m_controller->mistakeInfoContent(1));
    QVERIFY(!m_controller->mistakeInfoContent(1).isEmpty());
    // While a dialog is open the keys do not act on the window behind it.
    QSignalSpy newTasks(m_controller->stepModel(), &QAbstractItemModel::modelReset);
    QTest::keyClick(m_window, Qt::Key_N);
    QCOMPARE(newTasks.count(), 0);
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!infoDialog->property("visible").toBool());
    QCOMPARE(m_controller->triedSteps(), tried + 2);

    // F1 opens the hint only once the bubble is shown.
    QTest::keyClick(m_window, Qt::Key_F1);
    QVERIFY(!infoDialog->property("visible").toBool());
    QQuickItem *first = row(0);
    QObject *timer = first->findChild<QObject *>(QStringLiteral("hintTimer"));
    timer->setProperty("interval", 1);
    QMetaObject::invokeMethod(timer, "restart");
    QTRY_VERIFY(first->findChild<QQuickItem *>(QStringLiteral("questionButton"))->isVisible());
    QTest::keyClick(m_window, Qt::Key_F1);
    QTRY_VERIFY(infoDialog->property("opened").toBool());
    QCOMPARE(infoDialog->property("title").toString(), QStringLiteral("What shall I do?"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!infoDialog->property("visible").toBool());

    QTest::keyClick(m_window, Qt::Key_N);
    QCOMPARE(newTasks.count(), 1);
}

void tst_Window::accessibleNames() {
    CHECKED(startTaskWithFourCandidates());
    auto nameOf = [](QQuickItem *item) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
    };
    auto roleOf = [](QQuickItem *item) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        return iface ? iface->role() : QAccessible::NoRole;
    };
    const QStringList letters{"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(nameOf(button(i)), QStringLiteral("Answer ") + letters.at(i));
        QCOMPARE(roleOf(button(i)), QAccessible::Button);
    }
    QCOMPARE(nameOf(item(QStringLiteral("newButton"))), QStringLiteral("new"));
    QCOMPARE(nameOf(item(QStringLiteral("triedNumber"))), QStringLiteral("Steps tried: 0"));
    QCOMPARE(nameOf(item(QStringLiteral("solvedNumber"))), QStringLiteral("Steps correct: 0"));
    m_controller->setDifficulty(0);
    QCOMPARE(nameOf(item(QStringLiteral("triedNumber"))), QStringLiteral("Steps tried: 5"));
    QCOMPARE(nameOf(item(QStringLiteral("solvedNumber"))), QStringLiteral("Steps correct: 3"));
    QCOMPARE(nameOf(item(QStringLiteral("difficultyCombo"))), QStringLiteral("Difficulty"));
    QQuickItem *bubble = row(0)->findChild<QQuickItem *>(QStringLiteral("questionButton"));
    QCOMPARE(nameOf(bubble), QStringLiteral("What shall I do?"));
    QCOMPARE(roleOf(bubble), QAccessible::Button);
}

void tst_Window::tabReachesEveryControl() {
    CHECKED(startTaskWithFourCandidates());
    QSet<QString> reached;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(m_window, Qt::Key_Tab);
        if (QQuickItem *focus = m_window->activeFocusItem())
            reached.insert(focus->objectName());
    }
    for (const char *name : {"button0", "button1", "button2", "button3", "newButton",
                             "difficultyCombo", "infoButton", "resetScoreButton"})
        QVERIFY2(reached.contains(QString::fromLatin1(name)), name);

    // Space on a focused answer button answers as a click does.
    const int tried = m_controller->triedSteps();
    button(2)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(m_window, Qt::Key_Space);
    QCOMPARE(m_controller->triedSteps(), tried + 1);
    QVERIFY(markOf(2) != ChoiceModel::Mark::NONE);
}

QTEST_MAIN(tst_Window)
#include "tst_window.moc"
