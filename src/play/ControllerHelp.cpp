// SPDX-License-Identifier: GPL-3.0-or-later
// The Controller's help on a step beyond the hint text, and the lines that the explanation of
// a wrong answer draws.
#include "play/Controller.h"

#include "explain/MovedPart.h"

#include <QColor>
#include <QTimer>
#include <QVariant>

namespace {
// The shown step is followed by the next one as a right answer is.
constexpr int kShownStepDelayMs = 1300;

QVariant held(const QSharedPointer<Expression> &node) {
    return node.isNull() ? QVariant() : QVariant::fromValue(node);
}
} // namespace

QSharedPointer<Expression> Controller::movedPartOf(int button) const {
    const QSharedPointer<Equation> line = m_choiceModel.candidate(button);
    if (line.isNull() || m_stepModel.steps().isEmpty())
        return {};
    const MovedPart::Parts parts = MovedPart::find(*currentEquation(), *line, unknownVariable);
    return parts.inStep.isNull() ? parts.inLine : parts.inStep;
}

// The step with the part that `line` moved marked in it, and `line` under `lineKey` with its
// node of that part under `partKey`.
QVariantMap Controller::helpLines(const QSharedPointer<Equation> &line, const QString &lineKey,
                                  const QString &partKey) const {
    const QSharedPointer<Equation> step = currentEquation();
    const MovedPart::Parts parts = MovedPart::find(*step, *line, unknownVariable);
    return {{QStringLiteral("step"), QVariant::fromValue(step)},
            {QStringLiteral("stepPart"), held(parts.inStep)},
            {lineKey, QVariant::fromValue(line)},
            {partKey, held(parts.inLine)},
            {QStringLiteral("variable"), QVariant::fromValue(unknownVariable)},
            {QStringLiteral("colour"), QColor(QLatin1String(MovedPart::kColour))}};
}

QVariantMap Controller::mistakeLines(int buttonNumber) const {
    const QSharedPointer<Equation> chosen = m_choiceModel.candidate(buttonNumber);
    const QSharedPointer<Equation> correct = m_choiceModel.candidate(correctButton);
    if (chosen.isNull() || correct.isNull() || buttonNumber == correctButton)
        return {};
    QVariantMap lines = helpLines(chosen, QStringLiteral("chosen"), QStringLiteral("chosenPart"));
    // The right line marks what the right step moved, which may be another part than the one
    // the mistake moved; the step shows the mistake's.
    const MovedPart::Parts right = MovedPart::find(*currentEquation(), *correct, unknownVariable);
    lines.insert(QStringLiteral("correct"), QVariant::fromValue(correct));
    lines.insert(QStringLiteral("correctPart"), held(right.inLine));
    return lines;
}

QString Controller::hintSentence() {
    const QSharedPointer<Equation> correct = m_choiceModel.candidate(correctButton);
    if (correct.isNull() || m_currentSolveStrategy.isNull())
        return QString();
    hintOpenedOnStep = true;
    hintLevelOnStep = qMax(hintLevelOnStep, 2);
    return m_currentSolveStrategy->actionSentence(MovedPart::html(movedPartOf(correctButton)));
}

QVariantMap Controller::showStep() {
    const QSharedPointer<Equation> correct = m_choiceModel.candidate(correctButton);
    if (waitingForNextStep || correct.isNull())
        return {};
    hintOpenedOnStep = true;
    hintLevelOnStep = kShownStepLevel;
    const QVariantMap lines =
        helpLines(correct, QStringLiteral("correct"), QStringLiteral("correctPart"));

    if (correct->isSolved(unknownVariable))
        setSolved(true);
    countAnswer(triedStepsPerDifficulty);
    waitingForNextStep = true;
    m_choiceModel.mark(correctButton, ChoiceModel::Mark::CORRECT);
    QTimer::singleShot(kShownStepDelayMs, this, &Controller::displayOneMoreStep);
    emit triedStepsChanged();
    saveScores();
    recordAnswer(correctButton);
    return lines;
}
