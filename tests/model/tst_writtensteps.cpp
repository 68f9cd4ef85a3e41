// SPDX-License-Identifier: GPL-3.0-or-later
// Every step of seeded tasks of every difficulty, written as a pupil would: the correct step
// is judged correct, each mistake kind's wrong line is diagnosed as that kind, and a line
// with one letter swapped is shown wrong by values that really give two answers.
//   tst_writtensteps [-tasks N]   (default 3000, a quarter of them of each difficulty)

#include "model/Constant.h"
#include "model/EquationText.h"
#include "model/LineJudge.h"
#include "model/MistakeTable.h"
#include "model/TaskGenerator.h"

#include <QtTest>

#include <cmath>
#include <random>

using LineJudge::Method;
using LineJudge::Verdict;

namespace {
int g_tasks = 3000;

using Random = std::mt19937;

bool coin(Random &random) {
    return random() % 2 == 0;
}

template <typename T, std::size_t N> const char *pick(Random &random, const T (&choices)[N]) {
    return choices[random() % N];
}

// The line as a pupil may type it: brackets around every compound operand, any of the signs
// the reader knows, products without a sign where that reads the same, and the summands and
// factors of sums and products in either order.
QString pupil(const Expression *e, Random &random);

QString operand(const QSharedPointer<Expression> &e, Random &random) {
    const QString text = pupil(e.data(), random);
    const auto *op = dynamic_cast<const Operator *>(e.data());
    if (op && op->type() != OperatorType::SQT)
        return QLatin1Char('(') + text + QLatin1Char(')');
    return text;
}

QString pupil(const Expression *e, Random &random) {
    if (const auto *v = dynamic_cast<const Variable *>(e))
        return v->name();
    if (const auto *c = dynamic_cast<const Constant *>(e))
        return QString::number(c->value());
    const auto *op = dynamic_cast<const Operator *>(e);
    QSharedPointer<Expression> l = op->left();
    QSharedPointer<Expression> r = op->right();
    const bool commutative = op->type() == OperatorType::ADD || op->type() == OperatorType::MUL;
    if (commutative && coin(random))
        std::swap(l, r);
    switch (op->type()) {
    case OperatorType::ADD:
        return operand(l, random) + QStringLiteral(" + ") + operand(r, random);
    case OperatorType::SUB:
        return operand(l, random) + pick(random, {" - ", " − ", "-"}) + operand(r, random);
    case OperatorType::MUL: {
        const QString right = operand(r, random);
        // Side by side only where the right factor does not begin with a digit.
        if (!right.at(0).isDigit() && coin(random))
            return operand(l, random) + right;
        return operand(l, random) + QString::fromUtf8(pick(random, {" * ", "·", " × "})) + right;
    }
    case OperatorType::DIV:
        return operand(l, random) + QString::fromUtf8(pick(random, {" / ", ":", " ÷ "})) +
               operand(r, random);
    case OperatorType::SQT:
        return (coin(random) ? QStringLiteral("sqrt(") : QStringLiteral("√(")) +
               pupil(l.data(), random) + QLatin1Char(')');
    case OperatorType::SQU:
        return operand(l, random) + (coin(random) ? QStringLiteral("^2") : QStringLiteral("²"));
    case OperatorType::UNDEFINED:
        break;
    }
    return QString();
}

QString pupil(const Equation &equation, Random &random) {
    QString l = pupil(equation.left().data(), random);
    QString r = pupil(equation.right().data(), random);
    if (coin(random))
        std::swap(l, r);
    return l + QStringLiteral(" = ") + r;
}

// A double evaluation of its own, so the judge's fractions are checked against another count.
double value(const Expression *e, const QHash<QString, double> &letters) {
    if (const auto *v = dynamic_cast<const Variable *>(e))
        return letters.value(v->name(), std::nan(""));
    if (const auto *c = dynamic_cast<const Constant *>(e))
        return c->value();
    const auto *op = dynamic_cast<const Operator *>(e);
    const double l = value(op->left().data(), letters);
    const double r = value(op->right().data(), letters);
    switch (op->type()) {
    case OperatorType::ADD:
        return l + r;
    case OperatorType::SUB:
        return l - r;
    case OperatorType::MUL:
        return l * r;
    case OperatorType::DIV:
        return l / r;
    case OperatorType::SQT:
        return std::sqrt(l);
    case OperatorType::SQU:
        return std::pow(l, r);
    case OperatorType::UNDEFINED:
        break;
    }
    return std::nan("");
}

bool close(double a, double b) {
    return std::fabs(a - b) <= 1e-7 * std::max(std::fabs(a), std::fabs(b)) + 1e-12;
}

// A copy of the tree with one occurrence of a letter (counted left to right) replaced.
// The letter put in is another one of `letters`, neither x nor the letter it replaces.
QSharedPointer<Expression> swapped(const QSharedPointer<Expression> &e, int &occurrence,
                                   const QSharedPointer<Variable> &x,
                                   const QVector<QSharedPointer<Variable>> &letters,
                                   Random &random) {
    if (const auto v = e.dynamicCast<Variable>()) {
        if (v == x || occurrence-- != 0)
            return e;
        QSharedPointer<Variable> by;
        do {
            by = letters.at(int(random() % letters.size()));
        } while (by == x || by == v);
        return by;
    }
    const auto op = e.dynamicCast<Operator>();
    if (!op)
        return e;
    const auto l = swapped(op->left(), occurrence, x, letters, random);
    const auto r = swapped(op->right(), occurrence, x, letters, random);
    return QSharedPointer<Operator>::create(op->type(), l, r);
}

int lettersBesidesX(const Expression *e, const Variable *x) {
    if (const auto *v = dynamic_cast<const Variable *>(e))
        return v != x ? 1 : 0;
    const auto *op = dynamic_cast<const Operator *>(e);
    return op ? lettersBesidesX(op->left().data(), x) + lettersBesidesX(op->right().data(), x) : 0;
}

struct Counts {
    int lines = 0;
    int correct = 0;
    int wrongLinesThatAreCorrect = 0;
    int diagnosed[MistakeTable::kLargestValue + 1] = {};
    int undiagnosed = 0;
    int examples = 0;
    int swapsStillEquivalent = 0;
    int undefinedEverywhere = 0;
};
} // namespace

class TestWrittenSteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyStepOfSeededTasks();
};

void TestWrittenSteps::initTestCase() {
    const QStringList arguments = QCoreApplication::arguments();
    const int at = arguments.indexOf(QStringLiteral("-tasks"));
    if (at >= 0 && at + 1 < arguments.size())
        g_tasks = arguments.at(at + 1).toInt();
}

void TestWrittenSteps::everyStepOfSeededTasks() {
    Counts counts;
    Random random(26);
    for (int n = 0; n < g_tasks; ++n) {
        const auto difficulty = static_cast<Difficulty>(n % 4);
        Random draws(quint32(n) * 7919u + 1);
        const TaskGenerator generator([&draws] { return int(draws() % 1000000); });
        const Task task = generator.generate(difficulty);
        const QSharedPointer<Variable> x = task.unknown;
        QSharedPointer<Equation> current = task.equation;
        // The program's own step at the end of each round, also after a `continue`.
        for (int step = 0; !current->isSolved(x); ++step, current->solve(x)) {
            QVERIFY(step < 20);
            QSharedPointer<Equation> correct = current->clone();
            QVERIFY(correct->solve(x));
            const QString context = EquationText::display(*current);

            // The correct step, as the program prints it and as a pupil might type it.
            for (const QString &text : {EquationText::display(*correct), pupil(*correct, random)}) {
                for (const Method method : {Method::Model, Method::Evaluation}) {
                    const LineJudge::Judgement j = LineJudge::judge(*current, x, text, method);
                    QVERIFY2(j.verdict == Verdict::Correct,
                             qPrintable(context + QStringLiteral("  |  ") + text));
                }
                ++counts.lines;
                ++counts.correct;
            }

            // Every kind that applies to the step, each with its wrong line typed.
            const QSharedPointer<Expression> side =
                containsVariable(current->left(), x) ? current->left() : current->right();
            const OperatorType undone = side.staticCast<Operator>()->type();
            for (const MistakeTable::Row &row : MistakeTable::kRows) {
                QSharedPointer<Equation> wrong = current->clone();
                if (!Mistake::appliesTo(row.type, undone) || !wrong->solveWrong(x, row.type))
                    continue;
                const QString text = pupil(*wrong, random);
                const LineJudge::Judgement j = LineJudge::judge(*current, x, text);
                const LineJudge::Judgement k =
                    LineJudge::judge(*current, x, text, Method::Evaluation);
                QCOMPARE(k.verdict, j.verdict);
                ++counts.lines;
                if (j.verdict == Verdict::Correct || j.verdict == Verdict::NotCloser) {
                    // Only where the wrong step happens to keep the solution, as the model's
                    // own solution of both lines shows at a point of real numbers.
                    const auto s1 = LineJudge::solution(*current, x);
                    const auto s2 = LineJudge::solution(*wrong, x);
                    QVERIFY2(s1 && s2, qPrintable(context + QStringLiteral("  |  ") + text));
                    const QHash<QString, double> at{{"a", 1.37}, {"b", 2.11}, {"c", 3.53},
                                                    {"d", 4.07}, {"e", 5.29}, {"f", 6.61},
                                                    {"g", 7.19}, {"h", 8.43}, {"i", 9.71}};
                    QVERIFY2(close(value(s1.data(), at), value(s2.data(), at)),
                             qPrintable(context + QStringLiteral("  |  ") + text));
                    ++counts.wrongLinesThatAreCorrect;
                    continue;
                }
                QVERIFY2(j.verdict == Verdict::Mistake && j.mistakes.contains(row.type),
                         qPrintable(context + QStringLiteral("  |  ") + text +
                                    QStringLiteral("  as ") + QLatin1String(row.name)));
                ++counts.diagnosed[int(row.type)];
            }

            // One letter swapped for another of the task.
            const QVector<QSharedPointer<Variable>> letters = EquationParser::letters(*current);
            const int places = lettersBesidesX(correct->left().data(), x.data()) +
                               lettersBesidesX(correct->right().data(), x.data());
            if (places > 0 && letters.size() > 2) {
                int occurrence = int(random() % places);
                const auto left = swapped(correct->left(), occurrence, x, letters, random);
                const auto right = swapped(correct->right(), occurrence, x, letters, random);
                const Equation line(Equation::RelationType::EQUAL, left, right);
                const QString text = EquationText::display(line);
                const LineJudge::Judgement j = LineJudge::judge(*current, x, text);
                ++counts.lines;
                if (j.verdict == Verdict::Correct || j.verdict == Verdict::NotCloser) {
                    // Another letter that reads the same there: the model's solutions agree.
                    const auto s1 = LineJudge::solution(*current, x);
                    const auto s2 = LineJudge::solution(line, x);
                    const QHash<QString, double> at{{"a", 1.37}, {"b", 2.11}, {"c", 3.53},
                                                    {"d", 4.07}, {"e", 5.29}, {"f", 6.61},
                                                    {"g", 7.19}, {"h", 8.43}, {"i", 9.71}};
                    QVERIFY2(s1 && s2 && close(value(s1.data(), at), value(s2.data(), at)),
                             qPrintable(context + QStringLiteral("  |  ") + text));
                    ++counts.swapsStillEquivalent;
                    continue;
                }
                if (j.verdict == Verdict::NotEquivalent)
                    ++counts.undiagnosed;
                if (!j.example.found) {
                    // Only a line that has no value at any point, such as one divided by c − c.
                    const QHash<QString, double> at{{"a", 1.37}, {"b", 2.11}, {"c", 3.53},
                                                    {"d", 4.07}, {"e", 5.29}, {"f", 6.61},
                                                    {"g", 7.19}, {"h", 8.43}, {"i", 9.71}};
                    const double l = value(j.line->left().data(), at);
                    const double r = value(j.line->right().data(), at);
                    QVERIFY2(!std::isfinite(l) || !std::isfinite(r),
                             qPrintable(context + QStringLiteral("  |  ") + text));
                    ++counts.undefinedEverywhere;
                    continue;
                }
                QHash<QString, double> at;
                for (const auto &letter : j.example.letters)
                    at.insert(letter.first, double(letter.second.toLongDouble()));
                const auto s1 = LineJudge::solution(*current, x);
                QVERIFY(close(value(s1.data(), at), double(j.example.before.toLongDouble())));
                if (j.example.yours.isDefined()) {
                    const auto s2 = LineJudge::solution(*j.line, x);
                    QVERIFY(close(value(s2.data(), at), double(j.example.yours.toLongDouble())));
                    QVERIFY2(!close(double(j.example.before.toLongDouble()),
                                    double(j.example.yours.toLongDouble())),
                             qPrintable(context + QStringLiteral("  |  ") + text));
                } else {
                    // The program cannot solve the line: its sides differ at the value before.
                    at.insert(x->name(), double(j.example.before.toLongDouble()));
                    QVERIFY(!close(value(j.line->left().data(), at),
                                   value(j.line->right().data(), at)));
                }
                ++counts.examples;
            }
        }
    }

    QString diagnosed;
    for (const MistakeTable::Row &row : MistakeTable::kRows)
        diagnosed += QStringLiteral(" %1 %2,")
                         .arg(QLatin1String(row.name))
                         .arg(counts.diagnosed[int(row.type)]);
    qInfo("%d tasks: %d lines judged, %d correct steps judged correct, %d wrong lines that keep "
          "the solution, %d lines with a swapped letter still equivalent, %d without a value "
          "anywhere, %d undiagnosed, %d examples checked; diagnosed:%s",
          g_tasks, counts.lines, counts.correct, counts.wrongLinesThatAreCorrect,
          counts.swapsStillEquivalent, counts.undefinedEverywhere, counts.undiagnosed,
          counts.examples, qPrintable(diagnosed));
}

QTEST_GUILESS_MAIN(TestWrittenSteps)
#include "tst_writtensteps.moc"
