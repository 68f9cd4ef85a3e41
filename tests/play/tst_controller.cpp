// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"
#include "play/Controller.h"

#include "ControllerTestAccess.h"
#include "TestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QtTest>

namespace {
const QByteArray kSavedScores = R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"40",
    "successfulSteps1":"30","triedSteps2":"2","successfulSteps2":"1","triedSteps3":"9",
    "successfulSteps3":"6"})";

void writeScoreFile(const ScopedWorkingDir &dir, const QByteArray &content) {
    QFile file(dir.filePath("score.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QJsonObject readScoreFile(const ScopedWorkingDir &dir) {
    QFile file(dir.filePath("score.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject allScores(const QString &value) {
    QJsonObject object;
    for (const char *key : {"triedSteps0", "successfulSteps0", "triedSteps1", "successfulSteps1",
                            "triedSteps2", "successfulSteps2", "triedSteps3", "successfulSteps3"}) {
        object.insert(QLatin1String(key), value);
    }
    return object;
}
} // namespace

class TestController : public QObject {
    Q_OBJECT
private slots:
    void metaObjectOrder();
    void initialValues();
    void publishedToTheDocuments();
    void notifyRules();
    void difficultySelectsTheCounters();
    void firstStartCreatesZeroCounters();
    void resetScoreZeroesAndSignals();
    void unknownButtonExplainsNoMistake();
};

void TestController::metaObjectOrder() {
    const QMetaObject &meta = Controller::staticMetaObject;
    const QList<QByteArray> methods = {
        "triedStepsChanged()",
        "successfulStepsChanged()",
        "solvedEquationsChanged()",
        "flawlesslySolvedEquationsChanged()",
        "difficultyChanged()",
        "showCautionaryBracketsChanged()",
        "qtVersionChanged()",
        "currentSolveStrategyChanged(QSharedPointer<SolveStrategy>)",
        "buttonClicked(int)",
        "displayOneMoreStep()",
        "startANewTask()",
        "loadScores()",
        "saveScores()",
        "resetScore()",
        "mistakeInfoContent(int)",
        "solveStrategyInfoContent()",
    };
    QCOMPARE(meta.methodCount() - meta.methodOffset(), methods.size());
    for (int i = 0; i < methods.size(); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        QCOMPARE(method.methodSignature(), methods.at(i));
        const QMetaMethod::MethodType expected =
            i < 8 ? QMetaMethod::Signal : (i < 14 ? QMetaMethod::Slot : QMetaMethod::Method);
        QCOMPARE(method.methodType(), expected);
        QCOMPARE(method.access(), QMetaMethod::Public);
    }
    QCOMPARE(meta.method(meta.indexOfMethod("loadScores()")).returnType(), int(QMetaType::Bool));
    QCOMPARE(meta.method(meta.indexOfMethod("mistakeInfoContent(int)")).returnType(),
             int(QMetaType::QString));

    const QList<QByteArray> properties = {
        "triedSteps", "successfulSteps",        "solvedEquations", "flawlesslySolvedEquations",
        "difficulty", "showCautionaryBrackets", "qtVersion",       "currentSolveStrategy"};
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), properties.size());
    for (int i = 0; i < properties.size(); ++i) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        QCOMPARE(QByteArray(property.name()), properties.at(i));
        QVERIFY(property.isReadable() && property.isWritable() && property.isStored() &&
                property.isScriptable() && property.isDesignable());
        QCOMPARE(property.notifySignalIndex(), meta.methodOffset() + i);
    }
    QCOMPARE(QByteArray(meta.property(meta.propertyOffset() + 7).typeName()),
             QByteArray("QSharedPointer<SolveStrategy>"));
}

void TestController::initialValues() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Session session;
    Controller *controller = session.controller();
    QVERIFY(controller);
    QCOMPARE(controller->triedSteps(), 7);
    QCOMPARE(controller->successfulSteps(), 5);
    QCOMPARE(controller->solvedEquations(), 0);
    QCOMPARE(controller->flawlesslySolvedEquations(), 0);
    QCOMPARE(controller->difficulty(), 0);
    QCOMPARE(controller->showCautionaryBrackets(), false);
    // The About dialog states the version the program runs on.
    QCOMPARE(controller->qtVersion(), QString::fromLatin1(qVersion()));
    QVERIFY(controller->currentSolveStrategy());
    QVERIFY(QMetaType::type("QSharedPointer<SolveStrategy>") != QMetaType::UnknownType);
}

void TestController::publishedToTheDocuments() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Session session;
    QVERIFY(session.hasWindow());
    QObject *published =
        session.engine()->rootContext()->contextProperty("Controller").value<QObject *>();
    QCOMPARE(published, session.controller());
    // Reached the way a document reaches it.
    QQmlComponent probe(session.engine());
    probe.setData("import QtQml 2.0\nQtObject { property int tried: Controller.triedSteps;"
                  " property string version: Controller.qtVersion }",
                  QUrl());
    std::unique_ptr<QObject> object(probe.create());
    QVERIFY2(object, qPrintable(probe.errorString()));
    QCOMPARE(object->property("tried").toInt(), 7);
    QCOMPARE(object->property("version").toString(), QString::fromLatin1(qVersion()));
}

void TestController::notifyRules() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Session session;
    Controller *c = session.controller();

    struct Write {
        const char *signal;
        std::function<void()> write;
    };
    const QList<Write> writes = {
        {SIGNAL(triedStepsChanged()), [c] { c->setTriedSteps(c->triedSteps()); }},
        {SIGNAL(successfulStepsChanged()), [c] { c->setSuccessfulSteps(c->successfulSteps()); }},
        {SIGNAL(solvedEquationsChanged()), [c] { c->setSolvedEquations(0); }},
        {SIGNAL(flawlesslySolvedEquationsChanged()), [c] { c->setFlawlesslySolvedEquations(0); }},
        {SIGNAL(showCautionaryBracketsChanged()), [c] { c->setShowCautionaryBrackets(false); }},
        {SIGNAL(qtVersionChanged()), [c] { c->setQtVersion(c->qtVersion()); }},
    };
    // Every write emits, also when the value stays the same.
    for (const Write &w : writes) {
        QSignalSpy spy(c, w.signal);
        w.write();
        w.write();
        QCOMPARE(spy.count(), 2);
    }

    // Only a different strategy object is announced, and it travels with the signal.
    QSignalSpy strategySpy(c, &Controller::currentSolveStrategyChanged);
    const QSharedPointer<SolveStrategy> current = c->currentSolveStrategy();
    c->setCurrentSolveStrategy(current);
    QCOMPARE(strategySpy.count(), 0);
    const auto other = QSharedPointer<SolveStrategy>::create();
    c->setCurrentSolveStrategy(other);
    QCOMPARE(strategySpy.count(), 1);
    QCOMPARE(strategySpy.at(0).at(0).value<QSharedPointer<SolveStrategy>>(), other);
    QCOMPARE(c->currentSolveStrategy(), other);
}

void TestController::difficultySelectsTheCounters() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Session session;
    Controller *c = session.controller();

    QStringList order;
    connect(c, &Controller::difficultyChanged, this, [&] { order << "difficulty"; });
    connect(c, &Controller::triedStepsChanged, this, [&] { order << "tried"; });
    connect(c, &Controller::successfulStepsChanged, this, [&] { order << "successful"; });

    c->setDifficulty(1);
    QCOMPARE(order, (QStringList{"difficulty", "tried", "successful"}));
    QCOMPARE(c->triedSteps(), 40);
    QCOMPARE(c->successfulSteps(), 30);

    // Writing the counters stores them under the current difficulty only.
    c->setTriedSteps(41);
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
    disconnect(c, nullptr, this, nullptr);
}

void TestController::firstStartCreatesZeroCounters() {
    ScopedWorkingDir dir;
    MessageCapture capture;
    Session session;
    // A first start is no problem worth a message.
    QVERIFY2(capture.lines().filter("score.json").isEmpty() &&
                 capture.lines().filter("Couldn't").isEmpty(),
             qPrintable(capture.lines().join('\n')));
    QVERIFY(session.controller());
    QCOMPARE(session.controller()->triedSteps(), 0);
    QCOMPARE(session.controller()->successfulSteps(), 0);
    QCOMPARE(readScoreFile(dir), allScores("0"));
}

void TestController::resetScoreZeroesAndSignals() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Session session;
    Controller *c = session.controller();
    c->setSolvedEquations(3);
    QSignalSpy tried(c, &Controller::triedStepsChanged);
    QSignalSpy successful(c, &Controller::successfulStepsChanged);

    c->resetScore();

    QCOMPARE(tried.count(), 1);
    QCOMPARE(successful.count(), 1);
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        QCOMPARE(ControllerTestAccess::tried(c).value(difficulty, -1), 0);
        QCOMPARE(ControllerTestAccess::successful(c).value(difficulty, -1), 0);
    }
    QCOMPARE(c->solvedEquations(), 3);
    QCOMPARE(readScoreFile(dir), allScores("0"));
    // Unknown members vanish with the next save.
    writeScoreFile(dir, R"({"extra":"1"})");
    c->saveScores();
    QCOMPARE(readScoreFile(dir), allScores("0"));
}

void TestController::unknownButtonExplainsNoMistake() {
    ScopedWorkingDir dir;
    writeScoreFile(dir, kSavedScores);
    Session session;
    Controller *c = session.controller();
    QVERIFY(c);
    // Off the column, beyond the candidates of this step, or the correct candidate: no
    // mistake was recorded, so there is nothing to explain.
    for (const int button : {7, -1, ControllerTestAccess::correctButton(c)}) {
        QVERIFY2(c->mistakeInfoContent(button).isEmpty(), qPrintable(QString::number(button)));
    }
}

QTEST_MAIN(TestController)
#include "tst_controller.moc"
