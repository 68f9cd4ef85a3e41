// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/WrittenAnswer.h"

#include "progress/ProgressNames.h"

#include <QStringList>

// Holds the state of the line being written in two groups, each with its own signal: what read()
// makes of the text, and what tell() says of a judgement. startStep() comes first in a step, since
// read() takes its letters from the stored equation and tell() names the stored variable; it
// clears both groups. read() leaves the feedback alone, so what was said of the last line stays
// while the learner types on.
WrittenAnswer::WrittenAnswer(QObject *parent) : QObject(parent) {}

void WrittenAnswer::startStep(const QSharedPointer<Equation> &current,
                              const QSharedPointer<Variable> &x) {
    m_current = current;
    m_variable = x;
    m_preview.reset();
    m_problem.clear();
    m_markedText.clear();
    m_position = 0;
    m_length = 0;
    // This signal also announces the new variable, which has none of its own.
    emit previewChanged();
    m_feedback.clear();
    m_outcome = Outcome::NONE;
    m_mistake = MistakeType::UNDEFINED_MISTAKE;
    emit feedbackChanged();
}

QVariant WrittenAnswer::preview() const {
    return m_preview ? QVariant::fromValue(m_preview) : QVariant();
}

QVariant WrittenAnswer::variable() const {
    return m_variable ? QVariant::fromValue(m_variable) : QVariant();
}

void WrittenAnswer::read(const QString &text) {
    const EquationParser::Reading reading =
        EquationParser::read(text, m_current ? EquationParser::letters(*m_current)
                                             : QVector<QSharedPointer<Variable>>());
    // A null equation is stored too: preview() then hands out an invalid QVariant, so no older
    // preview lingers.
    m_preview = reading.equation;
    if (reading.equation || reading.problem == EquationParser::Problem::Empty) {
        // Nothing typed yet is no problem to point out.
        m_problem.clear();
        m_markedText.clear();
        m_position = 0;
        m_length = 0;
    } else {
        setProblem(reading, text);
    }
    emit previewChanged();
}

void WrittenAnswer::setProblem(const EquationParser::Reading &reading, const QString &text) {
    m_problem = EquationParser::message(reading.problem);
    // Position and length are kept as the parser gave them; only the marking below is held within
    // the text.
    m_position = reading.position;
    m_length = reading.length;
    // The place is marked in red; a place after the end (a missing term) as a red gap.
    const int start = qBound(0, reading.position, int(text.size()));
    // For "2x+" with a problem at position 3 and length 1, start and end both become 3, the text's
    // size, so nothing can be cut out and the gap is drawn.
    const int end = qBound(start, reading.position + reading.length, int(text.size()));
    const QString place =
        end > start ? text.mid(start, end - start).toHtmlEscaped() : QStringLiteral("&nbsp;&nbsp;");
    // The three pieces are escaped separately, so a typed "<" shows as a character while the span
    // around the place remains markup.
    m_markedText = text.left(start).toHtmlEscaped() +
                   QStringLiteral("<span style=\"background-color:#ffcdd2; color:#b71c1c\"><u>") +
                   place + QStringLiteral("</u></span>") + text.mid(end).toHtmlEscaped();
}

// The wording depends on whether `yours` is defined: without a value to quote, the sentence says
// that the value from the line before does not fit.
QString WrittenAnswer::exampleText(const LineJudge::Example &example, const QString &variable) {
    const QString equals = QStringLiteral("&nbsp;=&nbsp;");
    QStringList letters;
    for (const auto &letter : example.letters)
        letters.append(letter.first + equals + letter.second.text());
    const QString point = letters.join(QStringLiteral(", "));
    // The equations of the sentence stay on one line.
    QString sentence = example.yours.isDefined()
                           ? tr("For %1 the line before gives %2 = %3, yours gives %2 = %4.")
                                 .arg(point, variable, example.before.text(), example.yours.text())
                           : tr("For %1 the line before gives %2 = %3, and with %2 = %3 your line "
                                "is not true.")
                                 .arg(point, variable, example.before.text());
    // Runs after the values are filled in, and relies on the translated sentence keeping " = "
    // with plain spaces. The letters in `point` already have their fixed spaces and are not
    // matched.
    return sentence.replace(QStringLiteral(" = "), equals);
}

void WrittenAnswer::tell(const LineJudge::Judgement &judgement, bool ownLine) {
    const QString x = m_variable ? m_variable->name() : QString();
    const QString name = QStringLiteral("<b>%1</b>").arg(x);
    // Reset for every verdict, so that a kind from an earlier line survives in no case but
    // Mistake, which sets its own.
    m_mistake = MistakeType::UNDEFINED_MISTAKE;
    switch (judgement.verdict) {
    case LineJudge::Verdict::Unreadable:
        // The problem stands under the field already.
        m_outcome = Outcome::UNREADABLE;
        m_feedback.clear();
        break;
    case LineJudge::Verdict::Correct:
        m_outcome = Outcome::CORRECT;
        m_feedback = ownLine
                         ? tr("Correct! pelomar goes on from its own line, which says the same as "
                              "yours.")
                         : tr("Correct!");
        break;
    case LineJudge::Verdict::NotCloser:
        m_outcome = Outcome::NOT_CLOSER;
        m_feedback =
            tr("That is true, but it does not bring %1 closer to standing alone.").arg(name);
        break;
    case LineJudge::Verdict::Mistake:
        m_outcome = Outcome::MISTAKE;
        // A judgement with this verdict must carry at least one kind, as first() needs a list that
        // is not empty; the first one is told.
        m_mistake = judgement.mistakes.first();
        m_feedback = tr("Wrong. The mistake: %1.").arg(ProgressNames::mistake(m_mistake));
        break;
    case LineJudge::Verdict::NotEquivalent:
        m_outcome = Outcome::WRONG;
        if (judgement.variableGone) {
            m_feedback = tr("Wrong: %1 no longer appears in your line.").arg(name);
        } else if (judgement.example.found) {
            m_feedback = tr("Wrong: your line does not give the same value of %1.").arg(name) +
                         QStringLiteral("<br>") + exampleText(judgement.example, x);
        } else {
            m_feedback = tr("Wrong: your line does not give the same value of %1.").arg(name);
        }
        break;
    }
    // Sent once outcome, mistake and text are all set, so a binding never reads a mixture of two
    // judgements.
    emit feedbackChanged();
}
