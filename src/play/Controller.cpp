// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Controller.h"

#include "explain/EquationInfo.h"
#include "explain/MovedPart.h"
#include "model/EquationText.h"
#include "model/RandomSource.h"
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
        task = generator.generate(difficulty, chooser);
    } else {
        task = generator.generate(difficulty);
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
    hintLevelOnStep = 0;
}

QList<QSharedPointer<Equation>>
Controller::buildWrongCandidates(const QSharedPointer<Equation> &equation, int maximum) {
    QList<QSharedPointer<Equation>> candidates;

    QSharedPointer<Expression> side;
    if (containsVariable(equation->left(), unknownVariable)) {
        side = equation->left();
    } else if (containsVariable(equation->right(), unknownVariable)) {
        side = equation->right();
    }
    const QSharedPointer<Operator> op = side.objectCast<Operator>();
    const OperatorType type = op ? op->type() : OperatorType::UNDEFINED;

    MistakeType kind = MistakeType::UNDEFINED_MISTAKE;
    do {
        kind = mistakeWeights.isEmpty() ? mistakePool->draw(type)
                                        : mistakePool->drawWeighted(type, mistakeWeights);
        QSharedPointer<Equation> candidate = equation->clone();
        if (candidate->solveWrong(unknownVariable, kind)) {
            candidates.append(candidate);
        }
        mistakePool->removeType(kind);
    } while (candidates.size() < maximum && kind != MistakeType::UNDEFINED_MISTAKE);

    mistakePool->fill();
    return candidates;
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

void Controller::recordAnswer(int number) {
    AnswerRecord answer;
    answer.answeredAt = QDateTime::currentDateTimeUtc();
    answer.difficulty = m_difficulty;
    answer.equation = EquationText::display(*currentEquation());
    if (m_currentSolveStrategy) {
        answer.solveType = m_currentSolveStrategy->solveType();
    }
    if (number != correctButton) {
        answer.mistake = m_choiceModel.mistake(number);
    }
    if (const QSharedPointer<Equation> chosen = m_choiceModel.candidate(number)) {
        answer.line = EquationText::display(*chosen);
    }
    answer.firstAnswer = !stepAnswered;
    answer.seconds = stepShown.isValid() ? double(stepShown.nsecsElapsed()) / 1e9 : 0;
    answer.hintOpened = hintOpenedOnStep;
    answer.hintLevel = hintOpenedOnStep ? qMax(1, hintLevelOnStep) : 0;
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
    QSharedPointer<Equation> next = currentEquation()->clone();
    next->solve(unknownVariable);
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
    const MistakeType type = m_choiceModel.mistake(buttonNumber);
    return EquationInfo::mistakeText(type, unknownVariable ? unknownVariable->name() : QString(),
                                     MovedPart::html(movedPartOf(buttonNumber)));
}

QString Controller::solveStrategyInfoContent() {
    // Only the hint asks for this text.
    hintOpenedOnStep = true;
    return EquationInfo::solveStrategyText(m_currentSolveStrategy);
}

#include "moc_Controller.cpp"
