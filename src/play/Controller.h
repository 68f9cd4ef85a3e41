// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explain/MistakePool.h"
#include "model/Equation.h"
#include "model/SolveStrategy.h"
#include "model/Variable.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreStore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVector>

class EquationRenderer;
class QQmlApplicationEngine;

// The one object through which the user interface drives the trainer: the current
// task, the score counters, the difficulty and the drawing of steps and candidates.
class Controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(int triedSteps READ triedSteps WRITE setTriedSteps NOTIFY triedStepsChanged)
    Q_PROPERTY(int successfulSteps READ successfulSteps WRITE setSuccessfulSteps NOTIFY
                   successfulStepsChanged)
    Q_PROPERTY(int solvedEquations READ solvedEquations WRITE setSolvedEquations NOTIFY
                   solvedEquationsChanged)
    Q_PROPERTY(int flawlesslySolvedEquations READ flawlesslySolvedEquations WRITE
                   setFlawlesslySolvedEquations NOTIFY flawlesslySolvedEquationsChanged)
    Q_PROPERTY(int difficulty READ difficulty WRITE setDifficulty NOTIFY difficultyChanged)
    Q_PROPERTY(bool showCautionaryBrackets READ showCautionaryBrackets WRITE
                   setShowCautionaryBrackets NOTIFY showCautionaryBracketsChanged)
    Q_PROPERTY(QString qtVersion READ qtVersion WRITE setQtVersion NOTIFY qtVersionChanged)
    Q_PROPERTY(QSharedPointer<SolveStrategy> currentSolveStrategy READ currentSolveStrategy WRITE
                   setCurrentSolveStrategy NOTIFY currentSolveStrategyChanged)

public:
    explicit Controller(QQmlApplicationEngine *engine);
    ~Controller() override;

    int triedSteps() const;
    void setTriedSteps(int value);
    int successfulSteps() const;
    void setSuccessfulSteps(int value);
    int solvedEquations() const { return m_solvedEquations; }
    void setSolvedEquations(int value);
    int flawlesslySolvedEquations() const { return m_flawlesslySolvedEquations; }
    void setFlawlesslySolvedEquations(int value);
    int difficulty() const { return m_difficulty; }
    void setDifficulty(int value);
    bool showCautionaryBrackets() const { return m_showCautionaryBrackets; }
    void setShowCautionaryBrackets(bool value);
    QString qtVersion() const { return m_qtVersion; }
    void setQtVersion(const QString &value);
    QSharedPointer<SolveStrategy> currentSolveStrategy() const { return m_currentSolveStrategy; }
    void setCurrentSolveStrategy(QSharedPointer<SolveStrategy> value);

signals:
    void triedStepsChanged();
    void successfulStepsChanged();
    void solvedEquationsChanged();
    void flawlesslySolvedEquationsChanged();
    void difficultyChanged();
    void showCautionaryBracketsChanged();
    void qtVersionChanged();
    void currentSolveStrategyChanged(QSharedPointer<SolveStrategy> currentSolveStrategy);

public slots:
    void buttonClicked(int number);
    void displayOneMoreStep();
    void startANewTask();
    bool loadScores();
    void saveScores();
    void resetScore();

public:
    Q_INVOKABLE QString mistakeInfoContent(int buttonNumber);
    Q_INVOKABLE QString solveStrategyInfoContent();

    // The score file and why its last save failed, for the window's notice.
    ScoreStore *scoreStore() { return &scores; }
    // Every answer, beside the score file.
    HistoryDatabase *historyDatabase() { return &history; }

private:
    friend class ControllerTestAccess;

    QSharedPointer<Equation> currentEquation() const { return steps.last(); }
    void countAnswer(QHash<int, int> &counters);
    void recordAnswer(int number);
    void prepareChoices();
    QList<QSharedPointer<Equation>> buildWrongCandidates(const QSharedPointer<Equation> &equation,
                                                         int maximum);

    QQmlApplicationEngine *engine = nullptr;
    EquationRenderer *renderer = nullptr;
    QList<QSharedPointer<Equation>> steps;
    QSharedPointer<Variable> unknownVariable;
    QSharedPointer<MistakePool> mistakePool;
    QSharedPointer<SolveStrategy> m_currentSolveStrategy;
    int correctButton = -1;
    bool waitingForNextStep = false;
    QHash<int, int> triedStepsPerDifficulty;
    QHash<int, int> successfulStepsPerDifficulty;
    int m_solvedEquations = 0;
    int m_flawlesslySolvedEquations = 0;
    int m_difficulty = 0;
    bool m_showCautionaryBrackets = false;
    QString m_qtVersion;
    QHash<int, int> mistakeTypeByButton;
    // The weights of the mistake kinds for this task; empty for the pool's plain draw.
    QVector<int> mistakeWeights;
    // Found at construction: the folder the program was started from.
    ScoreStore scores;
    QTimer retryTimer;
    HistoryDatabase history{scores.folder()};
    // What the history records of the step on display besides the answer itself.
    QElapsedTimer stepShown;
    bool stepAnswered = false;
    bool hintOpenedOnStep = false;
};
