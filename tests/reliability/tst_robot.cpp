// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"
#include "model/EquationText.h"
#include "model/RandomSource.h"
#include "play/Controller.h"
#include "record/ScoreFile.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>
#include <memory>

// A learner robot: random clicks on the real window for a long time. It fails on a crash, a
// sanitizer report (in the sanitizer build), any QML warning, counters on disk that differ
// from those in memory, or more correct steps than tried ones.
//   PELOMAR_ROBOT_ACTIONS (default 2000), PELOMAR_ROBOT_SEED (default: the clock)
using Access = ControllerTestAccess;

namespace {
// Unset, not a number, zero and negative all give the fallback, so PELOMAR_ROBOT_ACTIONS=0 runs
// the default 2000 actions and not an empty test.
int envInt(const char *name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Takes null, so the result of a lookup can be passed straight in. isVisible() already takes
// hidden parents into account but ignores opacity, which visibleHintButton tests for itself.
bool shown(const QQuickItem *item) {
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}
} // namespace

// QtTest runs initTestCase first and cleanupTestCase last, so randomLearner finds the session
// built and the generator seeded. The helpers look things up or click; checkState alone judges the
// program, and randomLearner turns its text into a failure.
class TestRobot : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomLearner();

private:
    QQuickItem *item(const char *name) const {
        return TestUi::findItem(session->window(), QLatin1String(name));
    }
    // A popup of Qt Quick Controls is a QObject and not an item, so it is searched for in the
    // object tree of the window. Null if there is none of that name.
    QObject *popup(const char *name) const {
        return session->window()->findChild<QObject *>(QLatin1String(name));
    }
    QObject *openDialog() const;
    QQuickItem *dialogButton(QObject *dialog, const char *button) const;
    QQuickItem *visibleHintButton() const;
    void click(QQuickItem *target, const QString &what);
    void clickAt(const QPoint &point, const QString &what);
    void wait(int ms);
    QString checkState() const;

    // Declared before the session, so even plain destruction ends the session first, the same
    // order that cleanupTestCase follows.
    std::unique_ptr<ScopedWorkingDir> dir;
    std::unique_ptr<Session> session;
    // What the robot did last, with coordinates for clicks; randomLearner prints it when a check
    // fails.
    QStringList log;
    QHash<QString, int> unreachable;
    // The source of the robot's own choices. One seed gives one sequence of draws, so a draw added
    // or removed anywhere shifts the choices after it, and an old seed then leads to a different
    // run.
    QRandomGenerator random;
};

// The order matters: the guard has to be in place before the Session is made, or warnings from its
// start would go unnoticed, and both random sources are seeded before the Session can draw from
// them.
void TestRobot::initTestCase() {
    QmlWarningGuard::install();
    dir = std::make_unique<ScopedWorkingDir>();
    // The remainder keeps the clock's seconds within int, which envInt takes: 1700000000 becomes
    // 699999993.
    const quint32 seed =
        quint32(envInt("PELOMAR_ROBOT_SEED", int(QDateTime::currentSecsSinceEpoch() % 1000000007)));
    qInfo("robot seed %u (PELOMAR_ROBOT_SEED=%u repeats this run)", seed, seed);
    random.seed(seed);
    RandomSource::seed(seed);
    session = std::make_unique<Session>();
    // If a check fails here, QtTest skips randomLearner but still runs cleanupTestCase, which
    // therefore has to cope with an empty session.
    QVERIFY(session->controller());
    QVERIFY(QTest::qWaitForWindowExposed(session->window()));
}

// Clearing first leaves only the warnings that come from taking the session down; those of the run
// were checkState's business. The warnings are fetched and the directory released before the
// check, because QVERIFY2 returns from the function when it fails.
void TestRobot::cleanupTestCase() {
    QmlWarningGuard::clear();
    session.reset();
    const QStringList warnings = QmlWarningGuard::warnings();
    dir.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable("at shut-down:\n" + warnings.join('\n')));
}

// Returns the first of the four that is visible, or null. "visible" is already true while a dialog
// opens and still true while it closes, so the caller must also ask for "opened" before it clicks.
QObject *TestRobot::openDialog() const {
    // The explanation opens over the Progress page, so it is looked at first.
    for (const char *name : {"aboutDialog", "resetDialog", "equationInfoDialog", "progressPage"}) {
        QObject *dialog = popup(name);
        if (dialog && dialog->property("visible").toBool()) {
            return dialog;
        }
    }
    return nullptr;
}

// The dialog's standard button of that name ("Ok", "Yes", "No"), as the dialog itself finds it.
QQuickItem *TestRobot::dialogButton(QObject *dialog, const char *button) const {
    // Evaluated in the dialog's own QML context, where the name Dialog and its button values can
    // be resolved. An error gives null, as does a result that is no item; the caller sorts both
    // out with shown().
    QQmlExpression expression(
        qmlContext(dialog), dialog,
        QStringLiteral("standardButton(Dialog.%1)").arg(QLatin1String(button)));
    const QVariant result = expression.evaluate();
    return expression.hasError() ? nullptr : qobject_cast<QQuickItem *>(result.value<QObject *>());
}

// The first row whose question button can be seen, or null. Without a repeater the count is 0 and
// the loop does not run.
QQuickItem *TestRobot::visibleHintButton() const {
    // The rows belong to the repeater's model, not to the window's object tree.
    QQuickItem *rows = item("stepRepeater");
    const int count = rows ? rows->property("count").toInt() : 0;
    for (int i = 0; i < count; ++i) {
        QQuickItem *row = nullptr;
        // Called by name through the meta-object, as the repeater's C++ class is not part of Qt's
        // public interface. The row stays null if the call fails.
        QMetaObject::invokeMethod(rows, "itemAt", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, i));
        QQuickItem *button =
            row ? row->findChild<QQuickItem *>(QStringLiteral("questionButton")) : nullptr;
        // A fully transparent button still counts as visible in Qt Quick, hence the extra look at
        // the opacity.
        if (shown(button) && button->opacity() > 0) {
            return button;
        }
    }
    return nullptr;
}

void TestRobot::clickAt(const QPoint &point, const QString &what) {
    // The right and bottom edges are exclusive: in a window 800 wide, x = 799 is clicked and x =
    // 800 is counted as unreachable.
    if (!QRect(0, 0, session->window()->width(), session->window()->height()).contains(point)) {
        // Out of the learner's reach: counted in the summary, not clicked.
        ++unreachable[what];
        return;
    }
    log.append(QStringLiteral("%1 at (%2, %3)").arg(what).arg(point.x()).arg(point.y()));
    if (log.size() > 40) {
        log.removeFirst();
    }
    QTest::mouseClick(session->window(), Qt::LeftButton, Qt::NoModifier, point);
}

// Clicks the middle of the item in window coordinates: an item of 100 by 40 at (20, 10) is hit at
// (70, 30). The target must not be null.
void TestRobot::click(QQuickItem *target, const QString &what) {
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    clickAt(centre.toPoint(), what);
}

// Runs the event loop while it waits, so timers, transitions and repaints go on; a plain sleep
// would freeze them.
void TestRobot::wait(int ms) {
    QTest::qWait(ms);
}

// Returns the first problem found, or an empty string. It gives back text because a QVERIFY in
// here would leave only this function, and because the caller adds the number of the action and
// the log.
QString TestRobot::checkState() const {
    const QStringList warnings = QmlWarningGuard::warnings();
    if (!warnings.isEmpty()) {
        return "QML warnings:\n" + warnings.join('\n');
    }
    const Controller *c = session->controller();
    // Opened afresh after every action, from the current directory. The file must exist as early
    // as the first check, even if no answer has been given yet.
    QFile file(QDir::current().filePath(QString::fromLatin1(ScoreFile::fileName)));
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("score.json cannot be read");
    }
    QHash<int, int> tried;
    QHash<int, int> successful;
    if (ScoreFile::parse(file.readAll(), tried, successful) != ScoreFile::Reading::Complete) {
        return QStringLiteral("score.json does not read back");
    }
    // A difficulty that is missing from a table counts as 0, in memory as on disk.
    for (int difficulty = 0; difficulty < ScoreFile::kDifficulties; ++difficulty) {
        const int t = Access::tried(c).value(difficulty, 0);
        const int s = Access::successful(c).value(difficulty, 0);
        if (tried.value(difficulty) != t || successful.value(difficulty) != s) {
            // Both pairs read correct/tried: "memory 3/5, score.json 3/4" means that the fifth
            // tried step did not reach the file.
            return QStringLiteral("difficulty %1: memory %2/%3, score.json %4/%5")
                .arg(difficulty)
                .arg(s)
                .arg(t)
                .arg(successful.value(difficulty))
                .arg(tried.value(difficulty));
        }
        // Reached only when file and memory agree, so the numbers in this message hold for both.
        if (s > t) {
            return QStringLiteral("difficulty %1: %2 correct of %3 tried")
                .arg(difficulty)
                .arg(s)
                .arg(t);
        }
    }
    // The label is compared as plain digits, "1234" without a group separator. If the window has
    // no such label, the comparison is left out.
    QQuickItem *triedLabel = item("triedNumber");
    if (triedLabel && triedLabel->property("text").toString() != QString::number(c->triedSteps())) {
        return QStringLiteral("the window shows %1 tried steps, the Controller has %2")
            .arg(triedLabel->property("text").toString())
            .arg(c->triedSteps());
    }
    return QString();
}

// One turn is one action, a short pause and one checkState. An open dialog goes first: while one
// is up, the robot only tries to close it, and the main window's actions are drawn when none is
// visible.
void TestRobot::randomLearner() {
    const int actions = envInt("PELOMAR_ROBOT_ACTIONS", 2000);
    // Counts by label for the summary. "answer" also decides the end of the test: with 2000
    // actions it must exceed 400, although about half of the draws without a dialog aim at an
    // answer.
    QHash<QString, int> done;
    int transitionWaits = 0;
    for (int action = 0; action < actions; ++action) {
        QObject *dialog = openDialog();
        if (dialog && !dialog->property("opened").toBool()) {
            // Still opening or closing: let the transition run; that is no action.
            QVERIFY2(++transitionWaits < 100, qPrintable(dialog->objectName() + " never opens"));
            // The limit above is reached on the hundredth look in a row, after 99 waits of 20 ms,
            // or about two seconds.
            wait(20);
            // Takes back the loop's own increment, so waiting does not use up the number of
            // actions asked for.
            --action;
            continue;
        }
        // Reset here, so the limit applies to a single transition and not to the sum over the run.
        transitionWaits = 0;
        if (dialog) {
            // Dialogs: close them with their buttons, Escape, or a click beside them.
            const QString name = dialog->objectName();
            // For the reset dialog 0 to 4 press Yes, 5 to 7 No, 8 sends Escape and 9 clicks beside
            // it. The other dialogs use their one button for 0 to 7.
            const int way = random.bounded(10);
            QQuickItem *button = nullptr;
            if (name == QLatin1String("resetDialog")) {
                button = dialogButton(dialog, way < 5 ? "Yes" : "No");
            } else if (name == QLatin1String("progressPage")) {
                button = TestUi::findItem(session->window(), QStringLiteral("progressCloseButton"));
            } else {
                button = dialogButton(dialog, "Ok");
            }
            // If the button is not there to click, 0 to 7 fall through to Escape, so the robot
            // still tries to get out of the dialog.
            if (way < 8 && shown(button)) {
                click(button, name + (way < 5 || name != "resetDialog" ? " first button" : " No"));
                ++done[name + " closed by a button"];
            } else if (way < 9) {
                log.append(name + " Escape");
                QTest::keyClick(session->window(), Qt::Key_Escape);
                ++done[name + " closed by Escape"];
            } else {
                // The bottom bar is never under a dialog's links.
                clickAt(QPoint(5 + random.bounded(20), session->window()->height() - 10),
                        name + " click beside");
                ++done[name + " click beside"];
            }
        } else {
            // Read as percent: 50 answer, 10 wait for the step, 6 new, 5 difficulty, 3 About, 4
            // Reset, 2 Progress, 8 hint, 1 wait for the hint, 11 anywhere. A draw whose target is
            // not available does nothing, yet it counts as an action and is checked.
            const int pick = random.bounded(100);
            if (pick < 50 && session->controller()->writing()) {
                // Writing: one of the candidates as it is drawn, or now and then a
                // line that cannot be read, and Return.
                QQuickItem *field = item("writeField");
                const int n = random.bounded(4);
                const QSharedPointer<Equation> candidate =
                    session->controller()->choiceModel()->candidate(n);
                if (shown(field) && candidate) {
                    // The click comes first to give the field the focus; the Return below is sent
                    // to the window and goes to whichever item has it.
                    click(field, QStringLiteral("the field"));
                    const QString text = random.bounded(8) == 0 ? QStringLiteral("x = (a")
                                                                : EquationText::display(*candidate);
                    log.append(QStringLiteral("write %1").arg(text));
                    // Pasted rather than typed: the drawn form holds signs no key gives.
                    field->setProperty("text", text);
                    QTest::keyClick(session->window(), Qt::Key_Return);
                    ++done["answer"];
                    // A part of "answer", not an addition to it: a written line raises both
                    // counts, even the unreadable one.
                    ++done["written"];
                }
            } else if (pick < 50) {
                const int n = random.bounded(4);
                QQuickItem *button = item(qPrintable(QStringLiteral("button%1").arg(n)));
                if (shown(button)) {
                    click(button, QStringLiteral("answer %1").arg(n));
                    ++done["answer"];
                }
            } else if (pick < 60) {
                // Pauses only when the Controller is waiting, so the draw costs no time otherwise.
                if (Access::waiting(session->controller())) {
                    log.append(QStringLiteral("wait 1.4 s"));
                    wait(1400);
                    ++done["wait for the step"];
                }
            } else if (pick < 66) {
                click(item("newButton"), QStringLiteral("new"));
                ++done["new"];
            } else if (pick < 71) {
                QQuickItem *combo = item("difficultyCombo");
                click(combo, QStringLiteral("difficulty selector"));
                QObject *list = combo->property("popup").value<QObject *>();
                // Up to 50 waits of 20 ms, one second in all; ends at once when the list is open
                // or there is none.
                for (int i = 0; i < 50 && list && !list->property("opened").toBool(); ++i) {
                    wait(20);
                }
                if (list && !list->property("opened").toBool()) {
                    ++done["difficulty list not open after 1 s"];
                }
                // Two steps down: the popup's content is the list view, and the view's own content
                // item is the parent of the entries.
                QQuickItem *view = list ? qobject_cast<QQuickItem *>(
                                              list->property("contentItem").value<QObject *>())
                                        : nullptr;
                QQuickItem *delegates = view ? qobject_cast<QQuickItem *>(
                                                   view->property("contentItem").value<QObject *>())
                                             : nullptr;
                QList<QQuickItem *> entries;
                if (delegates) {
                    for (QQuickItem *child : delegates->childItems()) {
                        const QRectF place =
                            child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
                        // Only entries that lie wholly inside the window are kept, so those
                        // scrolled out of it are not chosen.
                        if (shown(child) &&
                            QRectF(0, 0, session->window()->width(), session->window()->height())
                                .contains(place)) {
                            entries.append(child);
                        }
                    }
                }
                // An empty list has no valid index to draw, so the robot presses Escape to close
                // whatever may be open.
                if (!entries.isEmpty()) {
                    const int n = random.bounded(entries.size());
                    click(entries.at(n), QStringLiteral("difficulty entry %1").arg(n));
                    ++done["difficulty chosen"];
                } else {
                    log.append(QStringLiteral("no open difficulty list: Escape"));
                    QTest::keyClick(session->window(), Qt::Key_Escape);
                }
                // Time for the list to close. openDialog does not know this popup, so the next
                // turn would not wait for it.
                wait(250);
            } else if (pick < 74) {
                click(item("infoButton"), QStringLiteral("About"));
                ++done["About"];
            } else if (pick < 78) {
                click(item("resetScoreButton"), QStringLiteral("Reset"));
                ++done["Reset"];
            } else if (pick < 80) {
                click(item("progressButton"), QStringLiteral("Progress"));
                ++done["Progress"];
            } else if (pick < 88) {
                if (QQuickItem *hint = visibleHintButton()) {
                    click(hint, QStringLiteral("hint"));
                    ++done["hint"];
                }
            } else if (pick < 89) {
                // One in four of a one percent draw: about 5 long waits in 2000 actions without
                // dialogs, some 37 seconds.
                if (random.bounded(4) == 0) {
                    log.append(QStringLiteral("wait 7.5 s"));
                    wait(7500);
                    ++done["wait for the hint"];
                    // Looked up after the wait, since the rows may have changed meanwhile.
                    if (QQuickItem *hint = visibleHintButton()) {
                        click(hint, QStringLiteral("hint"));
                        ++done["hint"];
                    }
                }
            } else {
                const QPoint anywhere(random.bounded(session->window()->width()),
                                      random.bounded(session->window()->height()));
                clickAt(anywhere, QStringLiteral("anywhere"));
                ++done["anywhere"];
            }
        }
        // 0 to 19 ms, so the check and the next action also fall into the middle of running
        // transitions.
        wait(random.bounded(20));
        const QString problem = checkState();
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("after action %1: %2\nlast actions:\n%3")
                                .arg(action)
                                .arg(problem, log.join('\n'))));
    }

    QStringList summary;
    for (auto it = done.constBegin(); it != done.constEnd(); ++it) {
        summary.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
    }
    // A QHash has no fixed order, so sorting makes the line steady. It sorts as text: "120 answer"
    // comes before "9 new". The unreachable clicks are added afterwards and stay at the end.
    summary.sort();
    for (auto it = unreachable.constBegin(); it != unreachable.constEnd(); ++it) {
        summary.append(QStringLiteral("%1 outside the window: %2").arg(it.value()).arg(it.key()));
    }
    const Controller *c = session->controller();
    qInfo("%d actions: %s; solved in this difficulty %d, tried %d, correct %d", actions,
          qPrintable(summary.join(", ")), c->solvedEquations(), c->triedSteps(),
          c->successfulSteps());
    // The robot must really have practised, not only clicked beside the buttons.
    QVERIFY(done.value("answer") > actions / 5);
}

int main(int argc, char **argv) {
    // QtTest stops a test function after five minutes; the robot may run far longer on demand.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        // 600 ms per action but at least 15 minutes: 2000 actions get 20 minutes, and up to 1500
        // the minimum holds. The product is taken in 64 bits, as it would overflow int from about
        // 3.6 million actions.
        const qint64 ms = qMax<qint64>(900000, qint64(envInt("PELOMAR_ROBOT_ACTIONS", 2000)) * 600);
        // Has to be set before qExec, since QtTest reads it from the environment. A value the user
        // has set is left alone.
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ms));
    }
    // As the program has it: the Progress page's chart needs a QApplication.
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestRobot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_robot.moc"
