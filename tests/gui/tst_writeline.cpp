// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the steps in the window: the switch and its key, the field and its preview, a
// correct line, a named mistake with its explanation and a line that cannot be read, and the
// keys that go to the field while it has the focus.
//   PELOMAR_WRITE_SHOTS=<folder> saves a picture of each case at 500 x 800 and 1024 x 600.

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include "app/Session.h"
#include "model/EquationText.h"
#include "model/MistakeTable.h"
#include "play/Controller.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <memory>

using Access = ControllerTestAccess;

namespace {
// The line in the plain signs of a keyboard.
QString typed(const Equation &equation) {
    // Turns a text such as "2·x² − √(y)" into "2*x^2 - sqrt(y)". type() sends Latin-1 characters,
    // and signs such as √ and − have no place there.
    QString text = EquationText::display(equation);
    text.replace(QStringLiteral("·"), QStringLiteral("*"));
    text.replace(QStringLiteral("−"), QStringLiteral("-"));
    text.replace(QStringLiteral("√"), QStringLiteral("sqrt"));
    text.replace(QStringLiteral("²"), QStringLiteral("^2"));
    return text;
}
} // namespace

// Each test and each data row gets a new Session from init(). To write a line that is right or
// wrong for whatever task was drawn, the tests read the current equation through Access, change a
// clone of it and type the result into the field. The outcome is then checked in the window and in
// the Controller.
class tst_WriteLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchAndKeyW();
    void correctMistakeAndUnreadable_data();
    void correctMistakeAndUnreadable();
    void keysGoToTheField();
    void cursorBlinksAWhileThenStaysLit();
    void symbolButtonsType();
    void progressShowsTheWrittenSteps();

private:
    QQuickItem *item(const QString &name) const { return TestUi::findItem(m_window, name); }
    void type(const QString &text);
    void shot(const QString &name);

    // Must outlive the Session, so it is declared first and destroyed last.
    std::unique_ptr<ScopedWorkingDir> m_dir;
    std::unique_ptr<Session> m_session;
    QQuickWindow *m_window = nullptr;
    Controller *m_controller = nullptr;
};

void tst_WriteLine::initTestCase() {
    QmlWarningGuard::install();
}

void tst_WriteLine::init() {
    m_dir = std::make_unique<ScopedWorkingDir>();
    m_session = std::make_unique<Session>();
    QVERIFY(m_session->hasWindow());
    m_window = m_session->window();
    m_controller = m_session->controller();
    QVERIFY(QTest::qWaitForWindowExposed(m_window, 30000));
    // Keys and the focus of the field depend on the window being active, so no test starts before
    // that is reached.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window, 30000));
    CHECKED(TestUi::settle(m_window));
}

void tst_WriteLine::cleanup() {
    // Both pointers belong to the Session and must not be used once it is reset.
    m_window = nullptr;
    m_controller = nullptr;
    m_session.reset();
    m_dir.reset();
    const QStringList warnings = QmlWarningGuard::warnings();
    // Emptied before the check can return, so a failure stays with the test that caused it.
    QmlWarningGuard::clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// Replaces the content of the field by real key presses, without sending the line. The field must
// have the focus already, and the text must fit Latin-1. The closing comparison proves that every
// key ended up in the field and none was taken by the window.
void tst_WriteLine::type(const QString &text) {
    QQuickItem *field = item(QStringLiteral("writeField"));
    QVERIFY(field && field->hasActiveFocus());
    field->setProperty("text", QString());
    for (const QChar c : text)
        QTest::keyClick(m_window, c.toLatin1());
    QCOMPARE(field->property("text").toString(), text);
}

void tst_WriteLine::shot(const QString &name) {
    // Without the variable the call does nothing, so an ordinary run writes no pictures.
    const QString folder = qEnvironmentVariable("PELOMAR_WRITE_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    TestUi::settle(m_window);
    // For the mistake case this gives, for example, write-mistake-500x800-en.png. The size is the
    // one the window really has, and the language is the first two letters of the locale name.
    QVERIFY(TestUi::saveScreenshot(m_window, QStringLiteral("%1/write-%2-%3x%4-%5.png")
                                                 .arg(folder, name)
                                                 .arg(m_window->width())
                                                 .arg(m_window->height())
                                                 .arg(QLocale().name().left(2))));
}

void tst_WriteLine::switchAndKeyW() {
    QQuickItem *buttons = item(QStringLiteral("choiceOfFour"));
    QQuickItem *line = item(QStringLiteral("writeLine"));
    QVERIFY(buttons && line);
    QVERIFY(buttons->isVisible() && !line->isVisible());

    QTest::keyClick(m_window, Qt::Key_W);
    QVERIFY(m_controller->writing());
    QTRY_VERIFY(line->isVisible());
    QVERIFY(!buttons->isVisible());
    // The field takes the focus, and with it the W.
    QTRY_VERIFY(item(QStringLiteral("writeField"))->hasActiveFocus());
    // The same key a second time must not switch back, because the field now receives it.
    QTest::keyClick(m_window, Qt::Key_W);
    QVERIFY(m_controller->writing());
    // Escape only gives up the focus; writing itself stays on, and the switch is needed to leave
    // it.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(!item(QStringLiteral("writeField"))->hasActiveFocus());

    // A click on the switch changes back.
    TestUi::clickItem(item(QStringLiteral("answerWaySwitch")));
    QVERIFY(!m_controller->writing());
    QTRY_VERIFY(buttons->isVisible());
    QVERIFY(!line->isVisible());
}

void tst_WriteLine::correctMistakeAndUnreadable_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("500x800") << QSize(500, 800);
    QTest::newRow("1024x600") << QSize(1024, 600);
}

void tst_WriteLine::correctMistakeAndUnreadable() {
    QFETCH(QSize, size);
    // Both shapes, upright and wide, run through the whole sequence of three lines below.
    m_window->resize(size);
    m_controller->setDifficulty(1);
    m_controller->startANewTask();
    m_controller->setWriting(true);
    QTRY_VERIFY(item(QStringLiteral("writeField"))->hasActiveFocus());
    // The last step is the one to be answered. Neither the unreadable nor the mistaken line moves
    // the task on, so all three lines are built from this same equation.
    const QSharedPointer<Equation> current = Access::steps(m_controller).last();
    const QSharedPointer<Variable> x = Access::unknown(m_controller);

    // A line that cannot be read: the message under the field, the place marked above it.
    QString unreadable = typed(*current);
    // Puts an open bracket at the start of the right side, past the equals sign and its space: "x
    // + 2 = 8" would become "x + 2 = (8", with nothing to close it.
    unreadable.insert(unreadable.indexOf(QLatin1Char('=')) + 2, QLatin1Char('('));
    CHECKED(type(unreadable));
    QTRY_VERIFY(item(QStringLiteral("writeProblem"))->isVisible());
    QVERIFY(item(QStringLiteral("previewMarked"))->isVisible());
    QVERIFY(!item(QStringLiteral("previewFormula"))->isVisible());
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(m_controller->writtenAnswer()->outcome(), WrittenAnswer::Outcome::UNREADABLE);
    // A line that cannot be read is not held against the learner: it does not count as a try.
    QCOMPARE(m_controller->triedSteps(), 0);
    CHECKED(shot(QStringLiteral("unreadable")));

    // A named mistake, with its explanation a click away.
    const QSharedPointer<Operator> undone =
        (containsVariable(current->left(), x) ? current->left() : current->right())
            .objectCast<Operator>();
    // Looks for the first kind of mistake that fits the outermost operator on the side of the
    // unknown and can be carried out on this equation.
    QSharedPointer<Equation> wrong;
    for (const MistakeTable::Row &row : MistakeTable::kRows) {
        // A fresh clone for each row, since solveWrong() works on the equation it is called on and
        // current must stay as it is.
        wrong = current->clone();
        if (Mistake::appliesTo(row.type, undone->type()) && wrong->solveWrong(x, row.type))
            break;
        // Drops the clone that did not fit, so that after the loop a non-null pointer means a
        // mistake was found.
        wrong.reset();
    }
    QVERIFY(wrong);
    CHECKED(type(typed(*wrong)));
    QTRY_VERIFY(item(QStringLiteral("previewFormula"))->isVisible());
    QVERIFY(item(QStringLiteral("previewFormula"))->width() > 0);
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(m_controller->writtenAnswer()->outcome(), WrittenAnswer::Outcome::MISTAKE);
    // Unlike the unreadable line, a mistake counts as a try, so the counter goes from 0 to 1.
    QCOMPARE(m_controller->triedSteps(), 1);
    QQuickItem *explain = item(QStringLiteral("writeExplain"));
    QTRY_VERIFY(explain->isVisible());
    CHECKED(shot(QStringLiteral("mistake")));
    TestUi::clickItem(explain);
    QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("equationInfoDialog"));
    QTRY_VERIFY(dialog->property("visible").toBool());
    // kWrittenLine takes the place of a button's index here and asks for the explanation of the
    // written line.
    QCOMPARE(dialog->property("content").toString(),
             m_controller->mistakeInfoContent(Controller::kWrittenLine));
    QMetaObject::invokeMethod(dialog, "close");
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // The correct line: counted, and after the pause the next step.
    item(QStringLiteral("writeField"))->forceActiveFocus();
    QSharedPointer<Equation> next = current->clone();
    next->solve(x);
    CHECKED(type(typed(*next)));
    // Read before Return is pressed, so that the step added after the pause shows as steps + 1.
    const int steps = Access::stepCount(m_controller);
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(m_controller->writtenAnswer()->outcome(), WrittenAnswer::Outcome::CORRECT);
    QCOMPARE(m_controller->successfulSteps(), 1);
    CHECKED(shot(QStringLiteral("correct")));
    QTRY_COMPARE_WITH_TIMEOUT(Access::stepCount(m_controller), steps + 1, 5000);
    // The new step starts with an empty field and nothing said.
    QCOMPARE(item(QStringLiteral("writeField"))->property("text").toString(), QString());
    QVERIFY(!item(QStringLiteral("writeFeedback"))->isVisible());
}

void tst_WriteLine::keysGoToTheField() {
    m_controller->setWriting(true);
    QTRY_VERIFY(item(QStringLiteral("writeField"))->hasActiveFocus());
    const int tasks = m_controller->stepModel()->count();
    // Kept as a pointer: the comparison below is by identity, so a new task would be noticed even
    // if its equation looked the same.
    const QSharedPointer<Equation> first = Access::steps(m_controller).first();
    // The answer keys, N for "new" and W for the switch all type into the field.
    CHECKED(type(QStringLiteral("abcd1234nw")));
    QCOMPARE(m_controller->triedSteps(), 0);
    QVERIFY(m_controller->writing());
    QCOMPARE(Access::steps(m_controller).first(), first);
    QCOMPARE(m_controller->stepModel()->count(), tasks);
    // Out of the field the keys are the window's again: W switches back, then A answers.
    QTest::keyClick(m_window, Qt::Key_Escape);
    // Works only after Escape; with the focus still in the field this would be one more letter.
    QTest::keyClick(m_window, Qt::Key_W);
    QVERIFY(!m_controller->writing());
    TestUi::settle(m_window);
    QTest::keyClick(m_window, Qt::Key_A);
    // Right or wrong does not matter here: either way the key has counted as one try.
    QCOMPARE(m_controller->triedSteps(), 1);
}

void tst_WriteLine::cursorBlinksAWhileThenStaysLit() {
    // A quick blink, so that its while is short: the desktop's setting, which the field reads.
    QStyleHints *hints = QGuiApplication::styleHints();
    // Saved before the change. The setting holds for the whole application, so it would otherwise
    // reach the tests that follow.
    const int flashTime = hints->cursorFlashTime();
    hints->setCursorFlashTime(100);
    // Puts the old value back when the function is left, also when a failing check returns early.
    struct Restore {
        QStyleHints *hints;
        int flashTime;
        ~Restore() { hints->setCursorFlashTime(flashTime); }
    } restore{hints, flashTime};

    // Comes after the flash time is set, so the field gets the focus with the short blink in
    // force.
    m_controller->setWriting(true);
    QQuickItem *field = item(QStringLiteral("writeField"));
    QTRY_VERIFY(field->hasActiveFocus());
    QQuickItem *cursor = item(QStringLiteral("writeCursor"));
    QVERIFY(cursor);
    QVERIFY(cursor->isVisible());
    QVERIFY(cursor->property("blinking").toBool());
    // Dark and then lit again: one full blink has been seen, not just a cursor that went out.
    QTRY_COMPARE(cursor->opacity(), 0.0);
    QTRY_COMPARE(cursor->opacity(), 1.0);
    // Then it stays lit, and the window rests.
    QTRY_VERIFY_WITH_TIMEOUT(!cursor->property("blinking").toBool(), 5000);
    QCOMPARE(cursor->opacity(), 1.0);
    QVERIFY(cursor->isVisible());
    TestUi::settle(m_window);
    // Counts the frames drawn from now on, after settle() has let pending ones through. A resting
    // window draws none in 500 ms, which is the length of five blinks at 100 ms each.
    QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
    QTest::qWait(500);
    QCOMPARE(frames.count(), 0);

    // A key moves the cursor, which blinks again; so does the focus taken anew.
    QTest::keyClick(m_window, 'x');
    QVERIFY(cursor->property("blinking").toBool());
    QCOMPARE(cursor->opacity(), 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(!cursor->property("blinking").toBool(), 5000);
    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(!field->hasActiveFocus());
    // Without the focus the cursor is hidden and its blinking ends too, so it does not go on
    // unseen.
    QVERIFY(!cursor->isVisible());
    QVERIFY(!cursor->property("blinking").toBool());
    QMetaObject::invokeMethod(item(QStringLiteral("writeLine")), "focusField");
    QVERIFY(field->hasActiveFocus());
    QVERIFY(cursor->property("blinking").toBool());
}

void tst_WriteLine::symbolButtonsType() {
    m_controller->setWriting(true);
    QQuickItem *field = item(QStringLiteral("writeField"));
    QTRY_VERIFY(field->hasActiveFocus());
    CHECKED(type(QStringLiteral("x ")));
    // The text grows from "x " to "x =", "x =√(", "x =√()" and "x =√()²". Each symbol must go in
    // at the cursor, and a click must not take the focus away, or the next one would have no place
    // to go.
    for (int i : {6, 0, 5, 1})
        TestUi::clickItem(item(QStringLiteral("symbol%1").arg(i)));
    // = √( ) ²: the root opens its bracket; the field keeps the focus.
    QCOMPARE(field->property("text").toString(), QStringLiteral("x =√()²"));
    QVERIFY(field->hasActiveFocus());
}

void tst_WriteLine::progressShowsTheWrittenSteps() {
    m_controller->setWriting(true);
    QTRY_VERIFY(item(QStringLiteral("writeField"))->hasActiveFocus());
    // One step written wrong, then right; one step chosen, right.
    CHECKED(type(QStringLiteral("x = x + x")));
    QTest::keyClick(m_window, Qt::Key_Return);
    // Cloned, because solve() would otherwise alter the step the task itself is showing.
    QSharedPointer<Equation> next = Access::steps(m_controller).last()->clone();
    next->solve(Access::unknown(m_controller));
    CHECKED(type(typed(*next)));
    QTest::keyClick(m_window, Qt::Key_Return);
    // The pause after the correct line has to run out before the way of answering and the task are
    // changed.
    QTRY_VERIFY_WITH_TIMEOUT(!Access::waiting(m_controller), 5000);
    m_controller->setWriting(false);
    m_controller->startANewTask();
    // Goes straight to the Controller with the button known to be correct, so the chosen step is
    // right at the first try.
    m_controller->buttonClicked(Access::correctButton(m_controller));

    TestUi::clickItem(item(QStringLiteral("progressButton")));
    QObject *page = m_window->findChild<QObject *>(QStringLiteral("progressPage"));
    QTRY_VERIFY(page && page->property("opened").toBool());
    QQuickItem *written = nullptr;
    // The lookup is repeated with each try, since the item may not be there as soon as the page
    // opens.
    QTRY_VERIFY((written = item(QStringLiteral("writtenSteps"))) && written->isVisible());
    // One of the two steps was written, hence 50 %. The written share of right answers is 0 %, as
    // that step first went wrong, while the chosen one stands at 100 %. A no-break space comes
    // before each percent sign.
    QCOMPARE(written->property("text").toString(), QStringLiteral("1 (50\u00a0%)"));
    QCOMPARE(item(QStringLiteral("writtenPercent"))->property("text").toString(),
             QStringLiteral("0\u00a0%"));
    QCOMPARE(item(QStringLiteral("chosenPercent"))->property("text").toString(),
             QStringLiteral("100\u00a0%"));
    // Scrolls the figures into view for the picture. A function defined in QML takes its arguments
    // as QVariant, so the item is wrapped in one.
    QMetaObject::invokeMethod(item(QStringLiteral("progressScroll")), "reveal",
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(written)));
    CHECKED(shot(QStringLiteral("progress")));
}

QTEST_MAIN(tst_WriteLine)
#include "tst_writeline.moc"
