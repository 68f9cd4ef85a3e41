// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window (qrc:/main.qml) driven with clicks and keys, with a stand-in
// Controller that records what the documents call, and a stand-in for the renderer that
// fills the loaders the way the native side does.

#include "TestSupport.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// What the learner waits for: the hint bubble after a step is shown, and the answer column's
// report of a changed height (which updates the scroll bar).
constexpr qint64 kHintDelayMs = 7000;
constexpr qint64 kColumnDelayMs = 100;
// How late a timer may come on a busy machine (a window test under a full parallel suite on
// two cores, drawn in software) while a 2 s pause, which a coarse timer may end at 1.9 s, fails.
constexpr qint64 kTimerLateness = 550;
} // namespace

// The interface the documents use, recording every call.
class FakeController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int triedSteps READ triedSteps WRITE setTriedSteps NOTIFY triedStepsChanged)
    Q_PROPERTY(int successfulSteps READ successfulSteps WRITE setSuccessfulSteps NOTIFY
                   successfulStepsChanged)
    Q_PROPERTY(int difficulty READ difficulty WRITE setDifficulty NOTIFY difficultyChanged)
    Q_PROPERTY(QString qtVersion READ qtVersion WRITE setQtVersion NOTIFY qtVersionChanged)

public:
    int triedSteps() const { return m_tried; }
    void setTriedSteps(int value) {
        m_tried = value;
        emit triedStepsChanged();
    }
    int successfulSteps() const { return m_successful; }
    void setSuccessfulSteps(int value) {
        m_successful = value;
        emit successfulStepsChanged();
    }
    int difficulty() const { return m_difficulty; }
    void setDifficulty(int value) {
        m_difficulty = value;
        difficultyWrites.append(value);
        emit difficultyChanged();
        emit triedStepsChanged();
        emit successfulStepsChanged();
    }
    QString qtVersion() const { return m_qtVersion; }
    void setQtVersion(const QString &value) {
        m_qtVersion = value;
        emit qtVersionChanged();
    }

    QList<int> clicks;
    QList<int> difficultyWrites;
    int newTasks = 0;
    int resets = 0;

signals:
    void triedStepsChanged();
    void successfulStepsChanged();
    void difficultyChanged();
    void qtVersionChanged();

public slots:
    void buttonClicked(int number) { clicks.append(number); }
    void startANewTask() { ++newTasks; }
    void resetScore() { ++resets; }

public:
    Q_INVOKABLE QString mistakeInfoContent(int buttonNumber) {
        return QStringLiteral("<p>Mistake on button %1</p>").arg(buttonNumber);
    }
    Q_INVOKABLE QString solveStrategyInfoContent() {
        return QStringLiteral("<p>Subtract b on both sides.</p>");
    }

private:
    int m_tried = 5;
    int m_successful = 3;
    int m_difficulty = 0;
    QString m_qtVersion = QStringLiteral("5.11.2");
};

class tst_Window : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowLayoutAndNamedItems();
    void beforeControllerIsPublished();
    void answerClickRule_data();
    void answerClickRule();
    void candidatesShowAndHide_data();
    void candidatesShowAndHide();
    void hintButtonAfterTimer();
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
    void loadWindow(bool publish = true);
    void showCandidates(int count, const QString &prefix = QStringLiteral("x = a + b"));
    void showSteps(int count);
    QQuickItem *item(const QString &objectName) const;
    QQuickItem *row(int index) const;
    QObject *dialog(const QString &objectName) const;
    QVariant evaluate(QObject *scope, const QString &expression) const;
    QQuickItem *buttonWithText(QQuickItem *root, const QString &text) const;
    QString screenshotPath(const QString &name) const;
    void settle();
    void chooseInCombo(QQuickItem *combo, const QString &entry);
    void textStaysBetweenTitleAndButtons(QObject *dialog, QQuickItem *scroll);

    std::unique_ptr<ScopedWorkingDir> m_workDir;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<FakeController> m_controller;
    QQuickWindow *m_window = nullptr;
    QQmlComponent *m_formula = nullptr;
};

void tst_Window::initTestCase() {
    QmlWarningGuard::install();
    QAccessible::setActive(true);
}

void tst_Window::init() {
    m_workDir = std::make_unique<ScopedWorkingDir>();
    loadWindow();
}

void tst_Window::cleanup() {
    const QStringList warnings = QmlWarningGuard::warnings();
    QmlWarningGuard::clear();
    m_window = nullptr;
    m_formula = nullptr;
    m_engine.reset();
    m_controller.reset();
    m_workDir.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// Loads the window first and publishes the Controller afterwards, as the program does.
void tst_Window::loadWindow(bool publish) {
    m_window = nullptr;
    m_engine.reset();
    m_controller = std::make_unique<FakeController>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window, 30000));
    m_window->requestActivate();
    // The first window of a fresh machine waits for font caches to be built.
    QVERIFY(QTest::qWaitForWindowActive(m_window, 30000));
    if (publish)
        m_engine->rootContext()->setContextProperty(QStringLiteral("Controller"),
                                                    m_controller.get());

    m_formula = new QQmlComponent(m_engine.get(), m_engine.get());
    // Sized to its children like the element documents.
    m_formula->setData("import QtQuick 2.9\n"
                       "Item { property alias text: label.text\n"
                       "  width: childrenRect.width; height: childrenRect.height\n"
                       "  Text { id: label; font.pixelSize: 30; color: \"black\" } }",
                       QUrl(QStringLiteral("qrc:/TestFormula.qml")));
    QVERIFY2(m_formula->isReady(), qPrintable(m_formula->errorString()));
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

// Positioners lay out their children when the window polishes before a frame; waits for
// one so that positions are final.
void tst_Window::settle() {
    QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
    m_window->update();
    QVERIFY(frame.wait(2000));
    // And for the answer column's reaction to a changed button height.
    QObject *heightTimer = m_window->findChild<QObject *>(QStringLiteral("heightChangedTimer"));
    QVERIFY(heightTimer);
    QTRY_VERIFY(!heightTimer->property("running").toBool());
}

// What the renderer's showChoices does: candidate i into loader i, the rest hidden.
void tst_Window::showCandidates(int count, const QString &prefix) {
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QVERIFY(choices);
    for (int i = 0; i < 4; ++i) {
        auto *loader = qvariant_cast<QQuickItem *>(
            choices->property(qPrintable(QStringLiteral("eq%1Loader").arg(i))));
        QVERIFY(loader);
        if (i < count) {
            loader->setProperty("sourceComponent", QVariant::fromValue(m_formula));
            auto *formula = qvariant_cast<QObject *>(loader->property("item"));
            QVERIFY(formula);
            formula->setProperty("text", QStringLiteral("%1 %2").arg(prefix).arg(i + 1));
            loader->setProperty("visible", true);
        } else {
            loader->setProperty("visible", false);
        }
    }
    settle();
}

// What the renderer's showSteps does: every row drawn, the hint switch on the last one.
void tst_Window::showSteps(int count) {
    QQuickItem *repeater = item(QStringLiteral("stepRepeater"));
    QVERIFY(repeater);
    for (int i = 0; i < count; ++i) {
        repeater->setProperty("model", count);
        QQuickItem *loader = nullptr;
        QVERIFY(QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, loader),
                                          Q_ARG(int, i)));
        QVERIFY(loader);
        loader->setProperty("sourceComponent", QVariant::fromValue(m_formula));
        if (i == count - 1) {
            loader->setProperty("showQuestionButton", true);
            QVERIFY(QMetaObject::invokeMethod(loader, "startTimer"));
        }
        auto *formula = qvariant_cast<QObject *>(loader->property("item"));
        QVERIFY(formula);
        formula->setProperty("text", QStringLiteral("a + b = c - %1").arg(i + 1));
    }
    settle();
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

    // The contract with the renderer.
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QVERIFY(choices);
    for (int i = 0; i < 4; ++i) {
        auto *loader = qvariant_cast<QQuickItem *>(
            choices->property(qPrintable(QStringLiteral("eq%1Loader").arg(i))));
        QVERIFY(loader);
        QVERIFY(loader->inherits("QQuickLoader"));
        for (const char *mark : {"Correct", "Wrong"}) {
            const QByteArray name = QStringLiteral("eq%1%2").arg(i).arg(mark).toLatin1();
            QCOMPARE(choices->property(name).type(), QVariant::Bool);
            QVERIFY(choices->setProperty(name, true));
            QCOMPARE(choices->property(name).toBool(), true);
            QVERIFY(choices->setProperty(name, false));
        }
    }
    QQuickItem *solved = item(QStringLiteral("solvedRepeater"));
    QVERIFY(solved);
    QVERIFY(solved->inherits("QQuickRepeater"));
    QCOMPARE(solved->property("contentVisible").type(), QVariant::Bool);

    QQuickItem *repeater = item(QStringLiteral("stepRepeater"));
    QVERIFY(repeater);
    QVERIFY(repeater->inherits("QQuickRepeater"));
    CHECKED(showSteps(2));
    QQuickItem *loader = nullptr;
    QVERIFY(QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, loader),
                                      Q_ARG(int, 1)));
    QVERIFY(loader && loader->inherits("QQuickLoader"));
    QCOMPARE(loader->objectName(), QStringLiteral("loader_1"));
    QCOMPARE(loader->property("showQuestionButton").type(), QVariant::Bool);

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

void tst_Window::beforeControllerIsPublished() {
    CHECKED(loadWindow(false));
    QQuickItem *tried = item(QStringLiteral("triedNumber"));
    QQuickItem *solved = item(QStringLiteral("solvedNumber"));
    QQuickItem *combo = item(QStringLiteral("difficultyCombo"));
    // The About text is made when the dialog first opens.
    QVERIFY(QMetaObject::invokeMethod(dialog(QStringLiteral("aboutDialog")), "open"));
    QQuickItem *version = item(QStringLiteral("qtVersionText"));
    QVERIFY(tried && solved && combo && version);
    QCOMPARE(tried->property("text").toString(), QString());
    QCOMPARE(solved->property("text").toString(), QString());
    QCOMPARE(combo->property("currentIndex").toInt(), 0);
    QCOMPARE(version->property("text").toString(),
             QStringLiteral("<p>This program uses Qt version .</p>"));

    // Clicks and a changed selector call nothing and warn about nothing.
    TestUi::clickItem(item(QStringLiteral("newButton")));
    CHECKED(showCandidates(4));
    TestUi::clickItem(item(QStringLiteral("button0")));
    combo->setProperty("currentIndex", 2);
    QCOMPARE(m_controller->newTasks, 0);
    QVERIFY(m_controller->clicks.isEmpty());
    QVERIFY(m_controller->difficultyWrites.isEmpty());
    combo->setProperty("currentIndex", 0);

    // Once published, the bindings follow the Controller.
    m_engine->rootContext()->setContextProperty(QStringLiteral("Controller"), m_controller.get());
    QCOMPARE(tried->property("text").toString(), QStringLiteral("5"));
    QCOMPARE(solved->property("text").toString(), QStringLiteral("3"));
    QCOMPARE(version->property("text").toString(),
             QStringLiteral("<p>This program uses Qt version 5.11.2.</p>"));
    m_controller->setTriedSteps(6);
    QCOMPARE(tried->property("text").toString(), QStringLiteral("6"));
    QCOMPARE(m_controller->newTasks, 0);
}

void tst_Window::answerClickRule_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("wrong");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("explains");
    QTest::addColumn<QString>("circleText");

    QTest::newRow("unmarked A answers") << 0 << false << false << true << false << "A";
    QTest::newRow("unmarked D answers") << 3 << false << false << true << false << "D";
    QTest::newRow("wrong B explains") << 1 << false << true << false << true << "i";
    QTest::newRow("correct C only interacts") << 2 << true << false << false << false << "\u2713";
}

void tst_Window::answerClickRule() {
    QFETCH(int, button);
    QFETCH(bool, correct);
    QFETCH(bool, wrong);
    QFETCH(bool, answers);
    QFETCH(bool, explains);
    QFETCH(QString, circleText);

    CHECKED(showCandidates(4));
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QVERIFY(choices);
    choices->setProperty(qPrintable(QStringLiteral("eq%1Correct").arg(button)), correct);
    choices->setProperty(qPrintable(QStringLiteral("eq%1Wrong").arg(button)), wrong);
    QSignalSpy interaction(choices, SIGNAL(interaction()));
    QSignalSpy explanation(choices, SIGNAL(equationInfoClicked(QVariant)));

    QQuickItem *target = item(QStringLiteral("button%1").arg(button));
    QVERIFY(target);
    QVERIFY(target->isVisible());

    // The look of the circle for this mark.
    auto *circle = target->findChild<QQuickItem *>(QStringLiteral("circle"));
    auto *label = target->findChild<QQuickItem *>(QStringLiteral("circleLabel"));
    QVERIFY(circle && label);
    QCOMPARE(label->property("text").toString(), circleText);
    QCOMPARE(circle->property("color").value<QColor>(), QColor(wrong ? Qt::red : Qt::white));

    TestUi::clickItem(target);
    QCOMPARE(m_controller->clicks, answers ? QList<int>{button} : QList<int>{});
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
    CHECKED(showCandidates(4, QStringLiteral("a long candidate x =")));
    CHECKED(showCandidates(count));
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QCOMPARE(choices->property("isActive").toBool(), count > 0);

    qreal widestImplicit = 0;
    for (int i = 0; i < 4; ++i)
        widestImplicit =
            qMax(widestImplicit, item(QStringLiteral("button%1").arg(i))->implicitWidth());
    const qreal commonHeight = item(QStringLiteral("button0"))->height();
    for (int i = 0; i < 4; ++i) {
        QQuickItem *button = item(QStringLiteral("button%1").arg(i));
        QCOMPARE(button->isVisible(), i < count);
        QCOMPARE(button->width(), 1.2 * widestImplicit);
        if (i < count) {
            QVERIFY(button->height() > 100);
            QCOMPARE(button->height(), commonHeight);
        } else {
            QCOMPARE(button->height(), 0.0);
        }
    }
    // Hidden buttons drop their content; shown again they come back with the common height.
    CHECKED(showCandidates(4));
    for (int i = 0; i < 4; ++i) {
        QQuickItem *button = item(QStringLiteral("button%1").arg(i));
        QVERIFY(button->isVisible());
        QCOMPARE(button->height(), item(QStringLiteral("button0"))->height());
    }
}

void tst_Window::hintButtonAfterTimer() {
    CHECKED(showCandidates(4));
    // The seven seconds are counted from the newest step being shown.
    QElapsedTimer sinceShown;
    sinceShown.start();
    CHECKED(showSteps(3));
    QList<QObject *> timers;
    for (int i = 0; i < 3; ++i) {
        QQuickItem *loader = row(i);
        QVERIFY(loader);
        QCOMPARE(loader->objectName(), QStringLiteral("loader_%1").arg(i));
        QObject *timer = loader->findChild<QObject *>(QStringLiteral("hintTimer"));
        QVERIFY(timer);
        QCOMPARE(timer->property("interval").toInt(), 7000);
        QCOMPARE(timer->property("repeat").toBool(), false);
        QCOMPARE(timer->property("running").toBool(), i == 2);
        QCOMPARE(loader->property("showQuestionButton").toBool(), i == 2);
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
    // Three quarters of the window, centred.
    QCOMPARE(infoDialog->property("width").toReal(), 375.0);
    QCOMPARE(infoDialog->property("height").toReal(), 600.0);
    QCOMPARE(infoDialog->property("x").toReal(), 62.5);
    QCOMPARE(infoDialog->property("y").toReal(), 100.0);
    m_window->resize(600, 600);
    QTRY_COMPARE(infoDialog->property("width").toReal(), 450.0);
    QCOMPARE(infoDialog->property("height").toReal(), 450.0);
    QCOMPARE(m_controller->clicks, QList<int>{});
}

void tst_Window::newButtonPulsesWhenSolved() {
    // A solved equation: the last step is shown and the answer buttons are gone.
    CHECKED(showCandidates(0));
    CHECKED(showSteps(4));
    QObject *animation = m_window->findChild<QObject *>(QStringLiteral("scaleAnimation"));
    QVERIFY(animation);
    QCOMPARE(animation->property("running").toBool(), false);
    QQuickItem *lastRow = row(3);
    lastRow->findChild<QObject *>(QStringLiteral("hintTimer"))->setProperty("interval", 1);
    QTRY_VERIFY(animation->property("running").toBool());
    QVERIFY(!lastRow->findChild<QQuickItem *>(QStringLiteral("questionButton"))->isVisible());
    QQuickItem *newButton = item(QStringLiteral("newButton"));
    QTRY_VERIFY(newButton->scale() > 1.0);
    QTRY_VERIFY(newButton->scale() < 1.0);
    QVERIFY(newButton->scale() >= 0.9);

    TestUi::clickItem(newButton);
    QCOMPARE(animation->property("running").toBool(), false);
    QCOMPARE(m_controller->newTasks, 1);
}

void tst_Window::hintButtonPressLeavesItInPlace() {
    CHECKED(showCandidates(2));
    CHECKED(showSteps(1));
    QQuickItem *loader = row(0);
    loader->findChild<QObject *>(QStringLiteral("hintTimer"))->setProperty("interval", 1);
    QQuickItem *bubble = loader->findChild<QQuickItem *>(QStringLiteral("questionButton"));
    QTRY_VERIFY(bubble->isVisible());
    QTRY_COMPARE(bubble->scale(), 1.0);
    QQuickItem *canvas = bubble->findChild<QQuickItem *>(QStringLiteral("questionCanvas"));
    QVERIFY(canvas);
    const QRectF resting(canvas->x(), canvas->y(), canvas->width(), canvas->height());
    QCOMPARE(resting, QRectF(0, 0, 70, 70));
    const QPoint centre = canvas->mapToScene(QPointF(35, 35)).toPoint();
    for (int i = 0; i < 5; ++i) {
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(canvas->width(), 0.95 * 70);
        QCOMPARE(canvas->x(), 0.025 * 70);
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(QRectF(canvas->x(), canvas->y(), canvas->width(), canvas->height()), resting);
        QObject *infoDialog = dialog(QStringLiteral("equationInfoDialog"));
        QTRY_VERIFY(infoDialog->property("opened").toBool());
        QMetaObject::invokeMethod(infoDialog, "close");
        QTRY_VERIFY(!infoDialog->property("visible").toBool());
    }
}

void tst_Window::mistakeExplanationDialog() {
    CHECKED(showCandidates(4));
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    choices->setProperty("eq2Wrong", true);
    TestUi::clickItem(item(QStringLiteral("button2")));
    QObject *infoDialog = dialog(QStringLiteral("equationInfoDialog"));
    QTRY_VERIFY(infoDialog->property("opened").toBool());
    QCOMPARE(infoDialog->property("title").toString(),
             QStringLiteral("Explanation of the mistake"));
    QCOMPARE(infoDialog->property("content").toString(), m_controller->mistakeInfoContent(2));
    QVERIFY(m_controller->clicks.isEmpty());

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

    // Chosen by the learner: written into the Controller, and a new task starts.
    CHECKED(chooseInCombo(combo, QStringLiteral("Hard")));
    QCOMPARE(combo->property("currentIndex").toInt(), 2);
    QCOMPARE(m_controller->difficultyWrites, QList<int>{2});
    QCOMPARE(m_controller->difficulty(), 2);
    QCOMPARE(m_controller->newTasks, 1);

    // Changed by the Controller: the selector follows, no task starts.
    m_controller->setDifficulty(1);
    QCOMPARE(combo->property("currentIndex").toInt(), 1);
    QCOMPARE(m_controller->newTasks, 1);
    QCOMPARE(m_controller->difficultyWrites, (QList<int>{2, 1}));

    // Choosing the entry already selected changes nothing; the binding survived the
    // learner's choice, so the Controller still moves the selector.
    CHECKED(chooseInCombo(combo, QStringLiteral("Medium")));
    QCOMPARE(m_controller->newTasks, 1);
    QCOMPARE(m_controller->difficultyWrites, (QList<int>{2, 1}));
    m_controller->setDifficulty(0);
    QCOMPARE(combo->property("currentIndex").toInt(), 0);
    QCOMPARE(m_controller->newTasks, 1);

    // The last entry is Expert, difficulty 3.
    CHECKED(chooseInCombo(combo, QStringLiteral("Expert")));
    QCOMPARE(m_controller->difficultyWrites, (QList<int>{2, 1, 0, 3}));
    QCOMPARE(m_controller->newTasks, 2);
}

void tst_Window::resetDialog_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("resets");
    QTest::newRow("No keeps the scores") << "No" << 0;
    QTest::newRow("Yes resets") << "Yes" << 1;
}

void tst_Window::resetDialog() {
    QFETCH(QString, answer);
    QFETCH(int, resets);
    QObject *reset = dialog(QStringLiteral("resetDialog"));
    QVERIFY(reset);
    QCOMPARE(reset->property("title").toString(), QStringLiteral("Reset scores"));
    TestUi::clickItem(item(QStringLiteral("resetScoreButton")));
    QTRY_VERIFY(reset->property("opened").toBool());
    auto *footer = qvariant_cast<QQuickItem *>(reset->property("footer"));
    QQuickItem *button = buttonWithText(footer, answer);
    QVERIFY(button);
    TestUi::clickItem(button);
    QTRY_VERIFY(!reset->property("visible").toBool());
    QCOMPARE(m_controller->resets, resets);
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
    auto *lastLoader = qvariant_cast<QQuickItem *>(choices->property("eq3Loader"));
    QVERIFY(lastLoader);
    QSignalSpy interaction(choices, SIGNAL(interaction()));
    const auto reported = [&interaction] { return interaction.count() > 0; };

    // The last button goes: the column reports it once the tenth of a second is over.
    QElapsedTimer sinceChange;
    sinceChange.start();
    lastLoader->setProperty("visible", false);
    QCOMPARE(item(QStringLiteral("button3"))->height(), 0.0);
    qint64 after = TestTime::msUntil(sinceChange, reported, 2000);
    QVERIFY2(TestTime::lasted(after, kColumnDelayMs, kTimerLateness),
             qPrintable(QStringLiteral("reported after %1 ms").arg(after)));
    QCOMPARE(interaction.count(), 1);

    // A change within the tenth of a second starts it anew: one report, a tenth of a second
    // after the last change.
    interaction.clear();
    lastLoader->setProperty("sourceComponent", QVariant::fromValue(m_formula));
    lastLoader->setProperty("visible", true);
    QVERIFY(item(QStringLiteral("button3"))->height() > 0);
    QTest::qWait(kColumnDelayMs * 2 / 5);
    QVERIFY(interaction.isEmpty());
    sinceChange.start();
    lastLoader->setProperty("visible", false);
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
    CHECKED(showCandidates(1));
    CHECKED(showSteps(1));
    TestUi::clickItem(item(QStringLiteral("button0")));
    QCOMPARE(evaluate(scroll, policyIsOn).toBool(), false);

    // Four tall answer buttons under five steps reach below the bottom bar.
    // No click: the height timer of the last button triggers the update.
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QSignalSpy interaction(choices, SIGNAL(interaction()));
    CHECKED(showSteps(5));
    CHECKED(showCandidates(4));
    QCOMPARE(interaction.count(), 1);
    QVERIFY(choices->y() + choices->height() > item(QStringLiteral("bottomRect"))->y());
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
    // The stars are made when the first celebration starts.
    QVERIFY(findStars().isEmpty());
    solved->setProperty("contentVisible", true);
    const QList<QQuickItem *> stars = findStars();
    QCOMPARE(stars.size(), 250);
    QList<qreal> firstStart;
    for (QQuickItem *star : stars) {
        QVERIFY(star->isVisible());
        QVERIFY(star->y() <= 0.0);
        QVERIFY(star->y() >= -1.5 * 800.0);
        QVERIFY(star->x() >= -50.0 && star->x() <= 550.0);
        firstStart.append(star->property("startY").toReal());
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

    // The next celebration starts from new places above the window.
    solved->setProperty("contentVisible", false);
    solved->setProperty("contentVisible", true);
    int moved = 0;
    for (int i = 0; i < stars.size(); ++i) {
        if (!qFuzzyCompare(stars.at(i)->property("startY").toReal(), firstStart.at(i)))
            ++moved;
        QVERIFY(stars.at(i)->y() <= 0.0);
    }
    QVERIFY(moved > 240);
    solved->setProperty("contentVisible", false);
}

void tst_Window::keyboard() {
    CHECKED(showCandidates(2));
    CHECKED(showSteps(1));
    QQuickItem *choices = item(QStringLiteral("choiceOfFour"));
    QObject *infoDialog = dialog(QStringLiteral("equationInfoDialog"));

    QTest::keyClick(m_window, Qt::Key_B);
    QTest::keyClick(m_window, Qt::Key_1);
    // "C" and "4" name buttons without a candidate.
    QTest::keyClick(m_window, Qt::Key_C);
    QTest::keyClick(m_window, Qt::Key_4);
    QCOMPARE(m_controller->clicks, (QList<int>{1, 0}));

    // A wrong mark makes the key open the explanation, a correct one makes it inert.
    choices->setProperty("eq1Wrong", true);
    choices->setProperty("eq0Correct", true);
    QTest::keyClick(m_window, Qt::Key_A);
    QVERIFY(!infoDialog->property("visible").toBool());
    QTest::keyClick(m_window, Qt::Key_2);
    QTRY_VERIFY(infoDialog->property("opened").toBool());
    QCOMPARE(infoDialog->property("content").toString(), m_controller->mistakeInfoContent(1));
    // While a dialog is open the keys do not act on the window behind it.
    QTest::keyClick(m_window, Qt::Key_N);
    QCOMPARE(m_controller->newTasks, 0);
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!infoDialog->property("visible").toBool());
    QCOMPARE(m_controller->clicks, (QList<int>{1, 0}));

    // F1 opens the hint only once the bubble is shown.
    QTest::keyClick(m_window, Qt::Key_F1);
    QVERIFY(!infoDialog->property("visible").toBool());
    QQuickItem *loader = row(0);
    loader->findChild<QObject *>(QStringLiteral("hintTimer"))->setProperty("interval", 1);
    QTRY_VERIFY(loader->findChild<QQuickItem *>(QStringLiteral("questionButton"))->isVisible());
    QTest::keyClick(m_window, Qt::Key_F1);
    QTRY_VERIFY(infoDialog->property("opened").toBool());
    QCOMPARE(infoDialog->property("title").toString(), QStringLiteral("What shall I do?"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!infoDialog->property("visible").toBool());

    QTest::keyClick(m_window, Qt::Key_N);
    QCOMPARE(m_controller->newTasks, 1);
}

void tst_Window::accessibleNames() {
    CHECKED(showCandidates(4));
    m_controller->setTriedSteps(7);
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
        QQuickItem *button = item(QStringLiteral("button%1").arg(i));
        QCOMPARE(nameOf(button), QStringLiteral("Answer ") + letters.at(i));
        QCOMPARE(roleOf(button), QAccessible::Button);
    }
    QCOMPARE(nameOf(item(QStringLiteral("newButton"))), QStringLiteral("new"));
    QCOMPARE(nameOf(item(QStringLiteral("triedNumber"))), QStringLiteral("Steps tried: 7"));
    QCOMPARE(nameOf(item(QStringLiteral("solvedNumber"))), QStringLiteral("Steps correct: 3"));
    QCOMPARE(nameOf(item(QStringLiteral("difficultyCombo"))), QStringLiteral("Difficulty"));
    CHECKED(showSteps(1));
    QQuickItem *bubble = row(0)->findChild<QQuickItem *>(QStringLiteral("questionButton"));
    QCOMPARE(nameOf(bubble), QStringLiteral("What shall I do?"));
    QCOMPARE(roleOf(bubble), QAccessible::Button);
}

void tst_Window::tabReachesEveryControl() {
    CHECKED(showCandidates(4));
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
    QQuickItem *third = item(QStringLiteral("button2"));
    third->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(m_window, Qt::Key_Space);
    QCOMPARE(m_controller->clicks, QList<int>{2});
}

QTEST_MAIN(tst_Window)
#include "tst_window.moc"
