// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Controller.h"

#include "explain/EquationInfo.h"
#include "explain/MovedPart.h"
#include "explain/WrongCandidates.h"
#include "model/EquationText.h"
#include "model/LineJudge.h"
#include "model/RandomSource.h"
#include "model/SameReading.h"
#include "model/TaskGenerator.h"
#include "play/TaskLog.h"
#include "progress/WeakSpotChooser.h"
#include "record/ScoreFile.h"

#include <QDebug>
#include <QQmlEngine>
#include <QTimer>

namespace {
constexpr int kStepDelayMs = 1300;
constexpr int kMaximumWrongCandidates = 3;
constexpr int kSaveRetryMs = 2000;
} // namespace

Controller::Controller(QObject *parent) : QObject(parent), m_qtVersion(qVersion()) {
    SolveStrategy::registerMetaType();
    retryTimer.setSingleShot(true);
    retryTimer.setInterval(kSaveRetryMs);
    connect(&retryTimer, &QTimer::timeout, this, &Controller::saveScores);

    // A file that could not be read whole is moved aside by the reader, and the counters it
    // still held are saved in a fresh one: a damaged file never costs the valid counters.
    if (!loadScores()) {
        saveScores();
    }

    mistakePool = QSharedPointer<MistakePool>::create();
    mistakePool->fill();
    mistakePool->shuffle();
    loadAnswerWay();

    startANewTask();
}

Controller::~Controller() {
    // A save that only waited for another window's lock gets one last chance; the answers
    // it holds would otherwise be lost with the window.
    if (scores.shouldRetrySoon()) {
        saveScores();
    }
}

void Controller::registerQmlTypes() {
    // Once per process, however many sessions it runs.
    static const bool registered = [] {
        qmlRegisterUncreatableType<ChoiceModel>("Pelomar", 1, 0, "ChoiceModel",
                                                QStringLiteral("the Controller's answer buttons"));
        qmlRegisterUncreatableType<StepModel>("Pelomar", 1, 0, "StepModel",
                                              QStringLiteral("the Controller's steps"));
        qmlRegisterUncreatableType<WrittenAnswer>("Pelomar", 1, 0, "WrittenAnswer",
                                                  QStringLiteral("the Controller's written line"));
        return true;
    }();
    Q_UNUSED(registered)
}

int Controller::triedSteps() const {
    return triedStepsPerDifficulty.value(m_difficulty, 0);
}

int Controller::successfulSteps() const {
    return successfulStepsPerDifficulty.value(m_difficulty, 0);
}

void Controller::setDifficulty(int value) {
    m_difficulty = value;
    // The two counters shown are those of the difficulty, so they change with it.
    emit difficultyChanged();
    emit triedStepsChanged();
    emit successfulStepsChanged();
}

void Controller::setCurrentSolveStrategy(QSharedPointer<SolveStrategy> value) {
    if (value == m_currentSolveStrategy) {
        return;
    }
    m_currentSolveStrategy = std::move(value);
    emit currentSolveStrategyChanged(m_currentSolveStrategy);
}

void Controller::setSolved(bool value) {
    if (value == m_solved) {
        return;
    }
    m_solved = value;
    emit solvedChanged();
}

void Controller::startANewTask() {
    if (waitingForNextStep) {
        return;
    }
    setSolved(false);

    const TaskGenerator generator;
    const auto difficulty = static_cast<Difficulty>(m_difficulty);
    Task task;
    mistakeWeights.clear();
    // Weak-spot practice off, a task is generated as ever: not one draw from the random source
    // more. On, the history is read once for the task, not at every draw.
    if (history.weakSpotPractice()) {
        const WeakSpotChooser chooser(history.database(), QDateTime::currentDateTimeUtc());
        mistakeWeights = chooser.mistakeWeights();
        task = generator.generateFresh(difficulty, recentTasks, &chooser);
    } else {
        task = generator.generateFresh(difficulty, recentTasks);
    }
    unknownVariable = task.unknown;

    m_stepModel.startTask(task.equation, unknownVariable);
    prepareChoices();
}

void Controller::prepareChoices() {
    QSharedPointer<Equation> correct = currentEquation()->clone();
    setCurrentSolveStrategy(correct->solve(unknownVariable));

    QList<QSharedPointer<Equation>> candidates =
        buildWrongCandidates(currentEquation(), kMaximumWrongCandidates);
    const int position = RandomSource::next() % (candidates.size() + 1);
    candidates.insert(position, correct);
    correctButton = position;
    m_choiceModel.offer(candidates, unknownVariable);
    stepShown.start();
    stepAnswered = false;
    hintOpenedOnStep = false;
    startWrittenStep();
    hintLevelOnStep = 0;
}

QList<QSharedPointer<Equation>>
Controller::buildWrongCandidates(const QSharedPointer<Equation> &equation, int maximum) {
    return WrongCandidates::choose(*equation, unknownVariable, maximum, mistakeWeights);
}

void Controller::buttonClicked(int number) {
    if (waitingForNextStep) {
        return;
    }
    if (number == correctButton) {
        QSharedPointer<Equation> next = currentEquation()->clone();
        next->solve(unknownVariable);
        if (next->isSolved(unknownVariable)) {
            // The celebration starts with the click, not when the step is shown.
            setSolved(true);
        }
        countAnswer(triedStepsPerDifficulty);
        countAnswer(successfulStepsPerDifficulty);
        waitingForNextStep = true;
        m_choiceModel.mark(number, ChoiceModel::Mark::CORRECT);
        // Bound to this object, so the call is dropped if the Controller is gone.
        QTimer::singleShot(kStepDelayMs, this, &Controller::displayOneMoreStep);
    } else {
        countAnswer(triedStepsPerDifficulty);
        m_choiceModel.mark(number, ChoiceModel::Mark::WRONG);
    }
    emit triedStepsChanged();
    emit successfulStepsChanged();
    saveScores();
    recordAnswer(number);
}

// What every answer on the current step records, however it was given.
AnswerRecord Controller::answerOnStep() const {
    AnswerRecord answer;
    answer.answeredAt = QDateTime::currentDateTimeUtc();
    answer.difficulty = m_difficulty;
    answer.equation = EquationText::display(*currentEquation());
    if (m_currentSolveStrategy) {
        answer.solveType = m_currentSolveStrategy->solveType();
    }
    answer.firstAnswer = !stepAnswered;
    answer.seconds = stepShown.isValid() ? double(stepShown.nsecsElapsed()) / 1e9 : 0;
    answer.hintOpened = hintOpenedOnStep;
    answer.hintLevel = hintOpenedOnStep ? qMax(1, hintLevelOnStep) : 0;
    return answer;
}

void Controller::recordAnswer(int number) {
    AnswerRecord answer = answerOnStep();
    if (number != correctButton) {
        answer.mistake = m_choiceModel.mistake(number);
    }
    if (const QSharedPointer<Equation> chosen = m_choiceModel.candidate(number)) {
        answer.line = EquationText::display(*chosen);
    }
    stepAnswered = true;
    // A history that cannot be written says so in the window; play goes on regardless.
    history.record(answer);
}

void Controller::displayOneMoreStep() {
    m_choiceModel.clearMarks();
    if (currentEquation()->isSolved(unknownVariable)) {
        qCDebug(lcTask) << "we shouldn't come along here";
        waitingForNextStep = false;
        return;
    }
    QSharedPointer<Equation> next = takeWrittenStep();
    if (!next) {
        next = currentEquation()->clone();
        next->solve(unknownVariable);
    }
    m_stepModel.append(next);

    if (next->isSolved(unknownVariable)) {
        m_choiceModel.offer({}, unknownVariable);
        m_solvedEquations += 1;
        emit solvedEquationsChanged();
    } else {
        prepareChoices();
    }
    waitingForNextStep = false;
}

void Controller::countAnswer(QHash<int, int> &counters) {
    int &count = counters[m_difficulty];
    count = ScoreFile::saturatedSum(count, 1);
}

bool Controller::loadScores() {
    return scores.load(triedStepsPerDifficulty, successfulStepsPerDifficulty);
}

void Controller::saveScores() {
    const int tried = triedSteps();
    const int successful = successfulSteps();
    if (scores.save(triedStepsPerDifficulty, successfulStepsPerDifficulty)) {
        // Another window's answers came in with the merge.
        if (triedSteps() != tried || successfulSteps() != successful) {
            emit triedStepsChanged();
            emit successfulStepsChanged();
        }
    } else if (scores.shouldRetrySoon() && !retryTimer.isActive()) {
        // Another window held the file: try again shortly rather than only at the next answer.
        retryTimer.start();
    }
}

void Controller::resetScore() {
    for (int difficulty = 0; difficulty < ScoreFile::kDifficulties; ++difficulty) {
        successfulStepsPerDifficulty.insert(difficulty, 0);
        triedStepsPerDifficulty.insert(difficulty, 0);
    }
    // A reset means zero, whatever another window counted meanwhile.
    scores.replaceOnNextSave();
    saveScores();
    emit triedStepsChanged();
    emit successfulStepsChanged();
}

QString Controller::mistakeInfoContent(int buttonNumber) {
    const MistakeType type =
        buttonNumber == kWrittenLine ? m_written.mistake() : m_choiceModel.mistake(buttonNumber);
    return EquationInfo::mistakeText(type, unknownVariable ? unknownVariable->name() : QString(),
                                     MovedPart::html(movedPartOf(buttonNumber)));
}

QString Controller::solveStrategyInfoContent() {
    // Only the hint asks for this text.
    hintOpenedOnStep = true;
    return EquationInfo::solveStrategyText(m_currentSolveStrategy);
}

// Writing the next line. A correct line the program's own steps can go on from becomes the next
// step as written; one they cannot go on from (the program would be stuck in it) is counted
// correct all the same, and the program's own next line, which says the same, follows.

void Controller::loadAnswerWay() {
    m_writing = history.setting(QStringLiteral("answerWay")) == QLatin1String("write");
}

void Controller::setWriting(bool on) {
    if (on != m_writing) {
        m_writing = on;
        history.setSetting(QStringLiteral("answerWay"),
                           on ? QStringLiteral("write") : QStringLiteral("choose"));
    }
    emit writingChanged();
}

void Controller::startWrittenStep() {
    writtenStep.reset();
    m_written.startStep(currentEquation(), unknownVariable);
}

QSharedPointer<Equation> Controller::takeWrittenStep() {
    QSharedPointer<Equation> step;
    step.swap(writtenStep);
    return step;
}

void Controller::writeLine(const QString &text) {
    if (waitingForNextStep || m_choiceModel.candidateCount() == 0) {
        return;
    }
    const LineJudge::Judgement judgement =
        LineJudge::judge(*currentEquation(), unknownVariable, text);
    MistakeType mistake = MistakeType::UNDEFINED_MISTAKE;
    bool ownLine = false;
    switch (judgement.verdict) {
    case LineJudge::Verdict::Unreadable:
    case LineJudge::Verdict::NotCloser:
        // No answer: nothing is counted or recorded.
        m_written.tell(judgement, false);
        return;
    case LineJudge::Verdict::Correct: {
        // The program's own step where the learner wrote it as the program prints it: read
        // back, a + b − c is (a + b) − c, which the later steps would take apart otherwise.
        QSharedPointer<Equation> next = currentEquation()->clone();
        next->solve(unknownVariable);
        if (!judgement.continuable) {
            ownLine = true;
        } else if (!SameReading::equal(*judgement.line, *next)) {
            next = judgement.line;
        }
        writtenStep = next;
        if (next->isSolved(unknownVariable)) {
            setSolved(true);
        }
        countAnswer(triedStepsPerDifficulty);
        countAnswer(successfulStepsPerDifficulty);
        waitingForNextStep = true;
        QTimer::singleShot(kStepDelayMs, this, &Controller::displayOneMoreStep);
        break;
    }
    case LineJudge::Verdict::Mistake:
        mistake = judgement.mistakes.first();
        countAnswer(triedStepsPerDifficulty);
        break;
    case LineJudge::Verdict::NotEquivalent:
        mistake = static_cast<MistakeType>(kUnknownMistake);
        countAnswer(triedStepsPerDifficulty);
        break;
    }
    m_written.tell(judgement, ownLine);
    emit triedStepsChanged();
    emit successfulStepsChanged();
    saveScores();
    recordWrittenAnswer(text, mistake);
}

void Controller::recordWrittenAnswer(const QString &text, MistakeType mistake) {
    AnswerRecord answer = answerOnStep();
    answer.mistake = mistake;
    answer.way = AnswerRecord::Way::Written;
    answer.line = text.simplified();
    stepAnswered = true;
    history.record(answer);
}

#include "moc_Controller.cpp"
