// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explain/MistakePool.h"
#include "model/Equation.h"
#include "model/SolveStrategy.h"
#include "model/TaskGenerator.h"
#include "model/Variable.h"
#include "play/ChoiceModel.h"
#include "play/StepModel.h"
#include "play/WrittenAnswer.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreStore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QVector>

// The one object through which the user interface drives the trainer: the current task, the
// score counters and the difficulty. It publishes what the window shows (the steps and the
// answer buttons as models, the counters and the celebration as properties) and knows nothing
// of the window, so it runs without one.
class Controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(int triedSteps READ triedSteps NOTIFY triedStepsChanged)
    Q_PROPERTY(int successfulSteps READ successfulSteps NOTIFY successfulStepsChanged)
    Q_PROPERTY(int solvedEquations READ solvedEquations NOTIFY solvedEquationsChanged)
    // The window chooses it; a new task is its own call.
    Q_PROPERTY(int difficulty READ difficulty WRITE setDifficulty NOTIFY difficultyChanged)
    Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
    Q_PROPERTY(QSharedPointer<SolveStrategy> currentSolveStrategy READ currentSolveStrategy NOTIFY
                   currentSolveStrategyChanged)
    // The lines of the task and the four answer buttons.
    Q_PROPERTY(StepModel *steps READ stepModel CONSTANT)
    Q_PROPERTY(ChoiceModel *choices READ choiceModel CONSTANT)
    // The task is solved: true from the click on the solving candidate, while its step is
    // still to come, until the next task. The stars fall while it holds.
    Q_PROPERTY(bool solved READ solved NOTIFY solvedChanged)
    // The learner writes the next line instead of choosing it; kept in the history's settings.
    Q_PROPERTY(bool writing READ writing WRITE setWriting NOTIFY writingChanged)
    // The preview of the line being written and what was said of the last one.
    Q_PROPERTY(WrittenAnswer *written READ writtenAnswer CONSTANT)

public:
    explicit Controller(QObject *parent = nullptr);
    ~Controller() override;

    int triedSteps() const;
    int successfulSteps() const;
    int solvedEquations() const { return m_solvedEquations; }
    int difficulty() const { return m_difficulty; }
    void setDifficulty(int value);
    QString qtVersion() const { return m_qtVersion; }
    QSharedPointer<SolveStrategy> currentSolveStrategy() const { return m_currentSolveStrategy; }
    StepModel *stepModel() { return &m_stepModel; }
    ChoiceModel *choiceModel() { return &m_choiceModel; }
    bool solved() const { return m_solved; }
    bool writing() const { return m_writing; }
    void setWriting(bool on);
    WrittenAnswer *writtenAnswer() { return &m_written; }
    // The number mistakeInfoContent takes for the mistake of the written line.
    static constexpr int kWrittenLine = ChoiceModel::kButtons;
    // What the history stores as the mistake of a written line that is wrong without being a
    // known kind: not 0, which is a correct answer, and no kind's number.
    static constexpr int kUnknownMistake = -1;

    // Makes the models' enums known to the documents ("import Pelomar 1.0"). Call before a
    // document that marks the answers is loaded.
    static void registerQmlTypes();

signals:
    void triedStepsChanged();
    void successfulStepsChanged();
    void solvedEquationsChanged();
    void difficultyChanged();
    void currentSolveStrategyChanged(QSharedPointer<SolveStrategy> currentSolveStrategy);
    void solvedChanged();
    void writingChanged();

public slots:
    void buttonClicked(int number);
    void displayOneMoreStep();
    void startANewTask();
    bool loadScores();
    void saveScores();
    void resetScore();
    // Judges the line the learner wrote for the open step: a correct line is counted and
    // becomes the next step, a wrong one is counted, and one that cannot be read or brings the
    // variable no closer is only answered with a message.
    void writeLine(const QString &text);

public:
    Q_INVOKABLE QString mistakeInfoContent(int buttonNumber);
    Q_INVOKABLE QString solveStrategyInfoContent();

    // The help on the current step comes in levels: 1 the hint text (solveStrategyInfoContent),
    // 2 what to do in one sentence with the part to move, 3 the correct next line itself. The
    // highest level opened goes into the history with the step's answers.
    static constexpr int kShownStepLevel = 3;
    Q_INVOKABLE QString hintSentence();
    // Shows the correct next line, which answers the step with help: it counts as tried, not
    // as right, is recorded with hint level 3 (not right at the first try on the Progress
    // page, but among the steps answered after opening the hint), and the next step follows
    // as after a right answer. The lines as mistakeLines gives them, without "chosen"; empty
    // while no step is open.
    Q_INVOKABLE QVariantMap showStep();
    // What the explanation of the wrong answer on that button draws: {step, chosen, correct,
    // variable, stepPart, chosenPart, correctPart, colour}, the equations and the variable as
    // the formula item takes them, each part the node of its line that moved (or empty), and
    // the mark's colour. Empty for a button without a wrong candidate.
    Q_INVOKABLE QVariantMap mistakeLines(int buttonNumber) const;

    // The score file and why its last save failed, for the window's notice.
    ScoreStore *scoreStore() { return &scores; }
    // Every answer, beside the score file.
    HistoryDatabase *historyDatabase() { return &history; }

private:
    friend class ControllerTestAccess;

    QSharedPointer<Equation> currentEquation() const { return m_stepModel.steps().last(); }
    void setCurrentSolveStrategy(QSharedPointer<SolveStrategy> value);
    void setSolved(bool value);
    void countAnswer(QHash<int, int> &counters);
    AnswerRecord answerOnStep() const;
    void recordAnswer(int number);
    void prepareChoices();
    // The part of the step that the candidate on that button moved, as it stood in the step.
    QSharedPointer<Expression> movedPartOf(int button) const;
    QVariantMap helpLines(const QSharedPointer<Equation> &line, const QString &lineKey,
                          const QString &partKey) const;
    QList<QSharedPointer<Equation>> buildWrongCandidates(const QSharedPointer<Equation> &equation,
                                                         int maximum);
    void loadAnswerWay();
    void startWrittenStep();
    // The next step a written line chose, once; null when the program's own step follows.
    QSharedPointer<Equation> takeWrittenStep();
    void recordWrittenAnswer(const QString &text, MistakeType mistake);

    QSharedPointer<Variable> unknownVariable;
    QSharedPointer<MistakePool> mistakePool;
    QSharedPointer<SolveStrategy> m_currentSolveStrategy;
    int correctButton = -1;
    bool waitingForNextStep = false;
    QHash<int, int> triedStepsPerDifficulty;
    QHash<int, int> successfulStepsPerDifficulty;
    int m_solvedEquations = 0;
    int m_difficulty = 0;
    QString m_qtVersion;
    bool m_solved = false;
    // What the window shows of the task: its lines, and the candidates with their marks and
    // mistake kinds.
    StepModel m_stepModel;
    ChoiceModel m_choiceModel;
    // The weights of the mistake kinds for this task; empty for the pool's plain draw.
    QVector<int> mistakeWeights;
    // So that no task comes again soon in this window.
    RecentTasks recentTasks;
    // Found at construction: the folder the program was started from.
    ScoreStore scores;
    QTimer retryTimer;
    HistoryDatabase history{scores.folder()};
    // What the history records of the step on display besides the answer itself.
    QElapsedTimer stepShown;
    bool stepAnswered = false;
    bool hintOpenedOnStep = false;
    // Writing the next line.
    bool m_writing = false;
    WrittenAnswer m_written;
    QSharedPointer<Equation> writtenStep;
    int hintLevelOnStep = 0;
};
