// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Equation.h"
#include "model/LineJudge.h"
#include "model/Mistake.h"
#include "model/Variable.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

// What the window shows of the line being written: the preview of the text as typed, with the
// problem that keeps it from being read, and what was said of the last line given. The
// Controller judges a line and tells this object the outcome; the window only binds.
class WrittenAnswer : public QObject {
    Q_OBJECT
    // The line as typed, a QSharedPointer<Equation> for a formula item; empty while it cannot
    // be read.
    Q_PROPERTY(QVariant preview READ preview NOTIFY previewChanged)
    // The variable of the task, for the formula item to draw in red.
    Q_PROPERTY(QVariant variable READ variable NOTIFY previewChanged)
    // Why the text typed cannot be read, as a short sentence; empty while it can (or nothing
    // has been typed).
    Q_PROPERTY(QString problem READ problem NOTIFY previewChanged)
    // The typed text as rich text, the place of the problem marked; empty without a problem.
    Q_PROPERTY(QString markedText READ markedText NOTIFY previewChanged)
    Q_PROPERTY(int problemPosition READ problemPosition NOTIFY previewChanged)
    Q_PROPERTY(int problemLength READ problemLength NOTIFY previewChanged)
    // What was said of the last line given on this step, as rich text; empty before one.
    Q_PROPERTY(QString feedback READ feedback NOTIFY feedbackChanged)
    Q_PROPERTY(Outcome outcome READ outcome NOTIFY feedbackChanged)
    // The mistake kind of a line judged Mistake, for its explanation; 0 otherwise.
    Q_PROPERTY(int mistake READ mistakeNumber NOTIFY feedbackChanged)

public:
    enum class Outcome { NONE = 0, CORRECT, NOT_CLOSER, MISTAKE, WRONG, UNREADABLE };
    Q_ENUM(Outcome)

    explicit WrittenAnswer(QObject *parent = nullptr);

    // A new step to write: its line and variable; forgets the preview and the feedback.
    void startStep(const QSharedPointer<Equation> &current, const QSharedPointer<Variable> &x);
    // What the learner is told of a judged line. `ownLine` for a correct line the program
    // goes on from in its own form.
    void tell(const LineJudge::Judgement &judgement, bool ownLine);

    // Reads the text as typed, for the preview; called at every key stroke.
    Q_INVOKABLE void read(const QString &text);

    QVariant preview() const;
    QVariant variable() const;
    QString problem() const { return m_problem; }
    QString markedText() const { return m_markedText; }
    int problemPosition() const { return m_position; }
    int problemLength() const { return m_length; }
    QString feedback() const { return m_feedback; }
    Outcome outcome() const { return m_outcome; }
    MistakeType mistake() const { return m_mistake; }
    int mistakeNumber() const { return int(m_mistake); }

    // The sentence for an example: "For a = 2, b = 3 the line before gives x = 4, yours gives
    // x = 10."
    static QString exampleText(const LineJudge::Example &example, const QString &variable);

signals:
    void previewChanged();
    void feedbackChanged();

private:
    void setProblem(const EquationParser::Reading &reading, const QString &text);

    QSharedPointer<Equation> m_current;
    QSharedPointer<Variable> m_variable;
    QSharedPointer<Equation> m_preview;
    QString m_problem;
    QString m_markedText;
    int m_position = 0;
    int m_length = 0;
    QString m_feedback;
    Outcome m_outcome = Outcome::NONE;
    MistakeType m_mistake = MistakeType::UNDEFINED_MISTAKE;
};
