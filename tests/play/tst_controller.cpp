// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"
#include "play/Controller.h"
#include "progress/ProgressPage.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtTest>

namespace {
// The number in a key is the difficulty and the values are strings. All eight values differ, so a
// counter read from the wrong difficulty, or tried swapped with successful, shows up in a
// comparison.
const QByteArray kSavedScores = R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"40",
    "successfulSteps1":"30","triedSteps2":"2","successfulSteps2":"1","triedSteps3":"9",
    "successfulSteps3":"6"})";

// WriteOnly truncates, so a second call replaces the earlier content. The file closes when it goes
// out of scope, so the content is on disk before the caller builds a Controller that reads it.
void writeScoreFile(const ScopedWorkingDir &dir, const QByteArray &content) {
    QFile file(dir.filePath("score.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened or parsed gives an empty object, which fails the comparison with
// allScores instead of stopping the test.
QJsonObject readScoreFile(const ScopedWorkingDir &dir) {
    QFile file(dir.filePath("score.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The expected score file with one value throughout. Objects compare by their full set of members
// in whatever order, so a surplus or missing key in the file counts as a difference.
QJsonObject allScores(const QString &value) {
    QJsonObject object;
    for (const char *key : {"triedSteps0", "successfulSteps0", "triedSteps1", "successfulSteps1",
                            "triedSteps2", "successfulSteps2", "triedSteps3", "successfulSteps3"}) {
        object.insert(QLatin1String(key), value);
    }
    return object;
}

// A task whose first step offers a wrong candidate beside the correct one.
void startTaskWithWrongCandidate(Controller *c) {
    // A negative wrongButton means that the step offers the correct candidate alone. The current
    // task is kept if it already qualifies; otherwise up to 100 new ones are tried. A failed
    // QVERIFY returns from this helper only, which is why the caller wraps it in CHECKED.
    for (int attempt = 0; attempt < 100 && ControllerTestAccess::wrongButton(c) < 0; ++attempt) {
        c->startANewTask();
    }
    QVERIFY(ControllerTestAccess::wrongButton(c) >= 0);
}

// Answers correctly and shows each step at once until the task is solved.
void solveTask(Controller *c) {
    // This solved state turns true only once the last step is displayed, later than
    // Controller::solved(), so the loop shows the final step too. The bound of 20 ends a task that
    // makes no progress.
    for (int step = 0; !ControllerTestAccess::solved(c); ++step) {
        QVERIFY(step < 20);
        c->buttonClicked(ControllerTestAccess::correctButton(c));
        c->displayOneMoreStep();
    }
}
} // namespace

// Each test that needs a Controller or Session makes its ScopedWorkingDir first, and the score
// file, if it has one, before the object that loads it. Locals are destroyed in reverse, so the
// directory outlives its user.
class TestController : public QObject {
    Q_OBJECT
private slots:
    void metaObjectOrder();
    void initialValues();
    void publishedBeforeTheWindowIsLoaded();
    void publishedToTheDocuments();
    void notifyRules();
    void difficultySelectsTheCounters();
    void firstStartCreatesZeroCounters();
    void resetScoreZeroesAndSignals();
    void unknownButtonExplainsNoMistake();
};

void TestController::metaObjectOrder() {
    const QMetaObject &meta = Controller::staticMetaObject;
    // The meta object lists signals first, then slots, then invokable methods, each group in the
    // order of declaration. Signatures are normalized: a const reference argument appears as the
    // plain type.
    const QList<QByteArray> methods = {
        "triedStepsChanged()",
        "successfulStepsChanged()",
        "solvedEquationsChanged()",
        "difficultyChanged()",
        "currentSolveStrategyChanged(QSharedPointer<SolveStrategy>)",
        "solvedChanged()",
        "writingChanged()",
        "buttonClicked(int)",
        "displayOneMoreStep()",
        "startANewTask()",
        "loadScores()",
        "saveScores()",
        "resetScore()",
        "writeLine(QString)",
        "mistakeInfoContent(int)",
        "solveStrategyInfoContent()",
        "hintSentence()",
        "showStep()",
        "mistakeLines(int)",
    };
    // The offset skips what QObject contributes. Equal counts are checked first, so the loop stays
    // within both lists and a newly declared method cannot go unnoticed.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), methods.size());
    for (int i = 0; i < methods.size(); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        QCOMPARE(method.methodSignature(), methods.at(i));
        // Indexes 0 to 6 are signals, 7 to 13 slots and 14 to 18 invokable methods. One more
        // signal in the list moves both bounds up by one.
        const QMetaMethod::MethodType expected =
            i < 7 ? QMetaMethod::Signal : (i < 14 ? QMetaMethod::Slot : QMetaMethod::Method);
        QCOMPARE(method.methodType(), expected);
        QCOMPARE(method.access(), QMetaMethod::Public);
    }
    // A method signature leaves out the return type, so the two that matter here are compared
    // separately.
    QCOMPARE(meta.method(meta.indexOfMethod("loadScores()")).returnType(), int(QMetaType::Bool));
    QCOMPARE(meta.method(meta.indexOfMethod("mistakeInfoContent(int)")).returnType(),
             int(QMetaType::QString));

    // Only the difficulty and the way of answering are the window's to write; what never
    // changes is constant.
    struct Property {
        QByteArray name;
        QByteArray type;
        bool writable;
        QByteArray notify; // empty for a constant
    };
    const QList<Property> properties = {
        {"triedSteps", "int", false, "triedStepsChanged()"},
        {"successfulSteps", "int", false, "successfulStepsChanged()"},
        {"solvedEquations", "int", false, "solvedEquationsChanged()"},
        {"difficulty", "int", true, "difficultyChanged()"},
        {"qtVersion", "QString", false, ""},
        {"currentSolveStrategy", "QSharedPointer<SolveStrategy>", false,
         "currentSolveStrategyChanged(QSharedPointer<SolveStrategy>)"},
        {"steps", "StepModel*", false, ""},
        {"choices", "ChoiceModel*", false, ""},
        {"solved", "bool", false, "solvedChanged()"},
        {"writing", "bool", true, "writingChanged()"},
        {"written", "WrittenAnswer*", false, ""},
    };
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), properties.size());
    for (int i = 0; i < properties.size(); ++i) {
        const Property &expected = properties.at(i);
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        QCOMPARE(QByteArray(property.name()), expected.name);
        QCOMPARE(QByteArray(property.typeName()), expected.type);
        QVERIFY(property.isReadable() && property.isScriptable());
        QCOMPARE(property.isWritable(), expected.writable);
        // An empty notify stands for a constant property, so both checks use the same field: the
        // property must be constant, and its invalid notify signal has an empty signature.
        QCOMPARE(property.isConstant(), expected.notify.isEmpty());
        QCOMPARE(property.notifySignal().methodSignature(), expected.notify);
    }
}

void TestController::initialValues() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Controller controller;
    QCOMPARE(controller.triedSteps(), 7);
    QCOMPARE(controller.successfulSteps(), 5);
    QCOMPARE(controller.solvedEquations(), 0);
    QCOMPARE(controller.difficulty(), 0);
    QCOMPARE(controller.solved(), false);
    // The About dialog states the version the program runs on.
    QCOMPARE(controller.qtVersion(), QString::fromLatin1(qVersion()));
    QVERIFY(controller.currentSolveStrategy());
    // Looking up a type by name gives UnknownType until it is registered under exactly this
    // spelling.
    QVERIFY(QMetaType::type("QSharedPointer<SolveStrategy>") != QMetaType::UnknownType);
    // The first task is on display from the start, without a window.
    QCOMPARE(controller.stepModel()->count(), 1);
    // One candidate is enough here, because a step may offer no wrong one;
    // startTaskWithWrongCandidate exists for tests that need it.
    QVERIFY(controller.choiceModel()->candidateCount() >= 1);
}

// A main document sees every object from its first binding on, so none of them needs a guard.
void TestController::publishedBeforeTheWindowIsLoaded() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    QFile document(dir.filePath("probe.qml"));
    QVERIFY(document.open(QIODevice::WriteOnly));
    // The completion handler copies the bound values into an array while the document is still
    // loading. A binding that caught up later would correct its own property but not this array,
    // so late publication is detected.
    document.write("import QtQuick 2.9\n"
                   "QtObject {\n"
                   "    property int tried: Controller.triedSteps\n"
                   "    property string version: Controller.qtVersion\n"
                   "    property int rows: Controller.steps.count\n"
                   "    property int offered: Controller.choices.candidateCount\n"
                   "    property string scoreProblem: ScoreStore.problem\n"
                   "    property string historyProblem: History.problem\n"
                   "    property bool progressEmpty: Progress.empty\n"
                   "    property var seenAtCompletion\n"
                   "    Component.onCompleted: seenAtCompletion = [tried, rows, offered]\n"
                   "}\n");
    // Closing flushes the text to disk before the engine reads the file.
    document.close();
    Session session(QUrl::fromLocalFile(document.fileName()));
    // Checked before rootObjects().first(), which must not be called on an empty list.
    QVERIFY(session.hasWindow());
    QObject *probe = session.engine()->rootObjects().first();
    // With the saved scores this is 7 tried steps, 1 row for the task itself, and as many
    // candidates as the controller offers.
    QCOMPARE(probe->property("seenAtCompletion").toList(),
             (QVariantList{7, 1, session.controller()->choiceModel()->candidateCount()}));
    QCOMPARE(probe->property("version").toString(), QString::fromLatin1(qVersion()));
    QCOMPARE(probe->property("scoreProblem").toString(), QString());
    QCOMPARE(probe->property("historyProblem").toString(), QString());
    QCOMPARE(probe->property("progressEmpty").toBool(), true);
}

void TestController::publishedToTheDocuments() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Session session;
    QVERIFY(session.hasWindow());
    QQmlContext *context = session.engine()->rootContext();
    // Pointers are compared, so the documents must get the session's own objects and not second
    // instances.
    QCOMPARE(context->contextProperty("Controller").value<QObject *>(), session.controller());
    QCOMPARE(context->contextProperty("ScoreStore").value<QObject *>(),
             session.controller()->scoreStore());
    QCOMPARE(context->contextProperty("History").value<QObject *>(),
             session.controller()->historyDatabase());
    QCOMPARE(context->contextProperty("Progress").value<QObject *>(), session.progress());
}

void TestController::notifyRules() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Controller controller;
    Controller *c = &controller;

    // Every write of the difficulty emits, also when the value stays the same.
    QSignalSpy difficulty(c, &Controller::difficultyChanged);
    // The difficulty is already 0 after construction, so both writes repeat the present value; a
    // guard against unchanged values would bring the count to 0.
    c->setDifficulty(0);
    c->setDifficulty(0);
    QCOMPARE(difficulty.count(), 2);

    // Each step's strategy is a new object, announced once and carried with the signal.
    QSignalSpy strategySpy(c, &Controller::currentSolveStrategyChanged);
    // Holding this pointer keeps the old strategy alive, so the new one cannot reuse its address
    // and the final inequality really proves a new object.
    const QSharedPointer<SolveStrategy> before = c->currentSolveStrategy();
    c->startANewTask();
    QCOMPARE(strategySpy.count(), 1);
    const auto announced = strategySpy.at(0).at(0).value<QSharedPointer<SolveStrategy>>();
    QCOMPARE(announced, c->currentSolveStrategy());
    QVERIFY(announced != before);

    // The stars: on at the click that solves the task, off with the next task, each once.
    QSignalSpy solvedSpy(c, &Controller::solvedChanged);
    // Controller::solved() turns true at the solving click, so the loop leaves before the last
    // step is displayed. That gap is what the next checks look at.
    for (int step = 0; step < 20 && !c->solved(); ++step) {
        c->buttonClicked(ControllerTestAccess::correctButton(c));
        if (!c->solved()) {
            c->displayOneMoreStep();
        }
    }
    QVERIFY(c->solved());
    QVERIFY(!ControllerTestAccess::solved(c)); // its last step is still to come
    QCOMPARE(solvedSpy.count(), 1);
    c->displayOneMoreStep();
    QVERIFY(c->solved());
    c->startANewTask();
    QVERIFY(!c->solved());
    // One signal for turning on and one for turning off; displaying the last step in between added
    // none.
    QCOMPARE(solvedSpy.count(), 2);
}

void TestController::difficultySelectsTheCounters() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Controller controller;
    Controller *c = &controller;

    QStringList order;
    connect(c, &Controller::difficultyChanged, this, [&] { order << "difficulty"; });
    connect(c, &Controller::triedStepsChanged, this, [&] { order << "tried"; });
    connect(c, &Controller::successfulStepsChanged, this, [&] { order << "successful"; });

    c->setDifficulty(1);
    // The difficulty is announced before the counters that depend on it, and each signal comes
    // once.
    QCOMPARE(order, (QStringList{"difficulty", "tried", "successful"}));
    QCOMPARE(c->triedSteps(), 40);
    QCOMPARE(c->successfulSteps(), 30);

    // An answer counts under the current difficulty only.
    CHECKED(startTaskWithWrongCandidate(c));
    c->buttonClicked(ControllerTestAccess::wrongButton(c));
    // A wrong answer raises 40 to 41. Switching to difficulty 2 shows its own 2, and switching
    // back must show 41 again, not the 40 from the file.
    QCOMPARE(c->triedSteps(), 41);
    c->setDifficulty(2);
    QCOMPARE(c->triedSteps(), 2);
    c->setDifficulty(1);
    QCOMPARE(c->triedSteps(), 41);
    c->setDifficulty(3);
    QCOMPARE(c->triedSteps(), 9);
    QCOMPARE(c->successfulSteps(), 6);

    // An unknown difficulty keeps counters of its own, starting at 0.
    c->setDifficulty(7);
    QCOMPARE(c->triedSteps(), 0);
    // The lambdas write to a local list that is destroyed before the controller, so they are
    // detached first.
    disconnect(c, nullptr, this, nullptr);
}

void TestController::firstStartCreatesZeroCounters() {
    ScopedWorkingDir dir;
    // Installed before the controller is built, so messages from its construction are captured as
    // well.
    MessageCapture capture;
    Controller controller;
    // A first start is no problem worth a message.
    QVERIFY2(capture.lines().filter("score.json").isEmpty() &&
                 capture.lines().filter("Couldn't").isEmpty(),
             qPrintable(capture.lines().join('\n')));
    QCOMPARE(controller.triedSteps(), 0);
    QCOMPARE(controller.successfulSteps(), 0);
    // Construction alone writes the file; saveScores is not called here.
    QCOMPARE(readScoreFile(dir), allScores("0"));
}

void TestController::resetScoreZeroesAndSignals() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Controller controller;
    Controller *c = &controller;
    // Solving a task first gives the solved count a value other than 0, which can then be seen to
    // survive the reset. The spies come afterwards, so they count only the reset's signals.
    CHECKED(solveTask(c));
    QCOMPARE(c->solvedEquations(), 1);
    QSignalSpy tried(c, &Controller::triedStepsChanged);
    QSignalSpy successful(c, &Controller::successfulStepsChanged);

    c->resetScore();

    // One signal per counter, although four difficulties are set to zero.
    QCOMPARE(tried.count(), 1);
    QCOMPARE(successful.count(), 1);
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        // The default of -1 makes a missing entry fail instead of passing for a zero.
        QCOMPARE(ControllerTestAccess::tried(c).value(difficulty, -1), 0);
        QCOMPARE(ControllerTestAccess::successful(c).value(difficulty, -1), 0);
    }
    QCOMPARE(c->solvedEquations(), 1);
    QCOMPARE(readScoreFile(dir), allScores("0"));
    // Unknown members vanish with the next save.
    writeScoreFile(dir, R"({"extra":"1"})");
    // Saving writes the eight counters from memory and does not merge them with the file's
    // content.
    c->saveScores();
    QCOMPARE(readScoreFile(dir), allScores("0"));
}

void TestController::unknownButtonExplainsNoMistake() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Controller controller;
    Controller *c = &controller;
    // Off the column, beyond the candidates of this step, or the correct candidate: no
    // mistake was recorded, so there is nothing to explain.
    for (const int button : {7, -1, ControllerTestAccess::correctButton(c)}) {
        QVERIFY2(c->mistakeInfoContent(button).isEmpty(), qPrintable(QString::number(button)));
    }
}

// Session loads QML documents with a window, so this test needs a GUI application object, unlike a
// test started with QTEST_GUILESS_MAIN.
QTEST_MAIN(TestController)
#include "tst_controller.moc"
