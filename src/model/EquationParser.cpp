// SPDX-License-Identifier: GPL-3.0-or-later
// A tokenizer and a recursive descent over the tokens: sum, product, juxtaposed product,
// power, root, and the primaries. Each level reports the first problem it meets and stops.
#include "model/EquationParser.h"

#include "model/Constant.h"
#include "model/Operator.h"

#include <QCoreApplication>
#include <QHash>

namespace EquationParser {
namespace {

// Turns a typed line into an equation whose sides are trees of variables, constants and operators,
// or into one problem with its place in the text. read() checks the length, has tokenize() cut the
// line up and finds the equals sign before any tree is built; then one Parser runs over the tokens
// on each side, left first. Both use the same letter table, seeded with the caller's variables, so
// a letter is one object wherever it occurs in the line. A failure travels up as a null pointer
// plus a filled Failure, which failed() turns into the Reading.
enum class Kind {
    Number,
    Letter,
    Plus,
    Minus,
    Times,
    Divide,
    Open,
    Close,
    Equals,
    Root,
    Square,
    Caret
};

// Numbers the program prints back as they were typed, in fixed notation (six significant
// digits at most, none below a hundredth).
constexpr int kMostWholeDigits = 4;
// Together with the four digits before the point this allows 1234.56, while 12345 and 1.234 are
// both refused as LongNumber.
constexpr int kMostDecimals = 2;

// The value of a superscript digit, or -1.
int superscriptDigit(QChar c) {
    // The superscripts 1, 2 and 3 have code points away from the block that holds the others, so
    // they need cases of their own.
    switch (c.unicode()) {
    case 0x2070:
        return 0;
    case 0x00B9:
        return 1;
    case 0x00B2:
        return 2;
    case 0x00B3:
        return 3;
    default:
        return c.unicode() >= 0x2074 && c.unicode() <= 0x2079 ? c.unicode() - 0x2070 : -1;
    }
}

// position and length count characters of the typed text, blanks included, so a failure can point
// back into what the learner wrote.
struct Token {
    Token(Kind k, int p, int l, double n = 0, QChar c = QChar())
        : kind(k), position(p), length(l), number(n), letter(c) {}
    Kind kind;
    int position;
    int length;
    // Set for Number and, as the exponent, for Square; 0 for the other kinds.
    double number;
    QChar letter;
};

// The four signs that need a term on both sides. Root and Caret need one after them too, which
// failMissingTerm() adds itself.
bool isSign(Kind kind) {
    return kind == Kind::Plus || kind == Kind::Minus || kind == Kind::Times || kind == Kind::Divide;
}

// Whether a token can begin a factor that stands beside another one without a sign.
bool beginsFactor(Kind kind) {
    // Number is absent because juxtaposed() refuses it before asking here: 2a is a product, a2 is
    // not.
    return kind == Kind::Letter || kind == Kind::Open || kind == Kind::Root;
}

struct Failure {
    Problem problem;
    int position;
    int length;
};

// Splits the text into tokens; false with the failure at the first unknown character.
bool tokenize(const QString &text, QVector<Token> &tokens, Failure &failure) {
    const int n = text.size();
    // The loop has no increment of its own: each branch must move i past what it took, or the loop
    // would not end.
    for (int i = 0; i < n;) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (u >= '0' && u <= '9') {
            int end = i;
            while (end < n && text.at(end).unicode() >= '0' && text.at(end).unicode() <= '9')
                ++end;
            // A point or comma belongs to the number only with a digit right after it. In "3." the
            // 3 becomes a token and the point is then an UnknownSign, as is the second point of
            // "1.2.3".
            if (end + 1 < n &&
                (text.at(end) == QLatin1Char('.') || text.at(end) == QLatin1Char(',')) &&
                text.at(end + 1).unicode() >= '0' && text.at(end + 1).unicode() <= '9') {
                ++end;
                while (end < n && text.at(end).unicode() >= '0' && text.at(end).unicode() <= '9')
                    ++end;
            }
            QString digits = text.mid(i, end - i);
            digits.replace(QLatin1Char(','), QLatin1Char('.'));
            // For "12,5" the point is at index 2 of 4 characters: two whole digits and 4 - 2 - 1 =
            // 1 decimal.
            const int point = digits.indexOf(QLatin1Char('.'));
            const int whole = point < 0 ? digits.size() : point;
            const int decimals = point < 0 ? 0 : digits.size() - point - 1;
            // Digits count as typed, leading zeros included, so 00012 is refused.
            if (whole > kMostWholeDigits || decimals > kMostDecimals) {
                failure = {Problem::LongNumber, i, end - i};
                return false;
            }
            tokens.append(Token(Kind::Number, i, end - i, digits.toDouble()));
            i = end;
            continue;
        }
        if (superscriptDigit(c) >= 0) {
            int end = i;
            QString digits;
            // Neighbouring superscript digits form one exponent: ¹² is 12, not 1 and then 2.
            while (end < n && superscriptDigit(text.at(end)) >= 0)
                digits += QChar('0' + superscriptDigit(text.at(end++)));
            const Token token(Kind::Square, i, end - i, digits.toDouble());
            if (digits.size() > kMostWholeDigits) {
                failure = {Problem::LongNumber, i, end - i};
                return false;
            }
            tokens.append(token);
            i = end;
            continue;
        }
        // Has to come before the single letters, or sqrt would be read as the product s · q · r ·
        // t. Near the end of the text the slice is shorter than four characters and does not
        // match.
        if (text.midRef(i, 4).compare(QLatin1String("sqrt"), Qt::CaseInsensitive) == 0) {
            tokens.append(Token(Kind::Root, i, 4));
            i += 4;
            continue;
        }
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) {
            tokens.append(Token(Kind::Letter, i, 1, 0, c.toLower()));
            ++i;
            continue;
        }
        Kind kind;
        switch (u) {
        case '+':
            kind = Kind::Plus;
            break;
        case '-':
        case 0x2212: // minus sign
        case 0x2013: // en dash, which some keyboards give for the minus
            kind = Kind::Minus;
            break;
        case '*':
        case 0x00B7: // middle dot
        case 0x22C5: // dot operator
        case 0x00D7: // multiplication sign
        case 0x0095: // the program's own multiplication sign
            kind = Kind::Times;
            break;
        case '/':
        case ':':
        case 0x00F7: // division sign
            kind = Kind::Divide;
            break;
        case '(':
            kind = Kind::Open;
            break;
        case ')':
            kind = Kind::Close;
            break;
        case '=':
            kind = Kind::Equals;
            break;
        case 0x221A: // square root
            kind = Kind::Root;
            break;
        case '^':
            kind = Kind::Caret;
            break;
        default:
            failure = {Problem::UnknownSign, i, 1};
            return false;
        }
        tokens.append(Token(kind, i, 1));
        ++i;
    }
    return true;
}

// Reads the tokens from begin up to, but not including, end. Each level starts at m_at, moves it
// past what it took and returns a tree, or null with failure set; callers hand the null up without
// touching failure, so the innermost message survives. The tokens and the letter table are held by
// reference and must outlive the Parser.
class Parser {
public:
    Parser(const QVector<Token> &tokens, int begin, int end,
           QHash<QChar, QSharedPointer<Variable>> &letters)
        : m_tokens(tokens), m_at(begin), m_end(end), m_letters(letters) {}

    // The whole range as one expression; null with the failure set when it is not one.
    QSharedPointer<Expression> whole() {
        QSharedPointer<Expression> e = sum();
        if (e && m_at < m_end) {
            // A sum ends before ")" only; anything else was taken by the levels below.
            const Token &t = m_tokens.at(m_at);
            fail(Problem::UnopenedBracket, t);
            return {};
        }
        return e;
    }

    Failure failure{Problem::None, 0, 0};

private:
    bool atEnd() const { return m_at >= m_end; }
    const Token &peek() const { return m_tokens.at(m_at); }
    void fail(Problem problem, const Token &t) { failure = {problem, t.position, t.length}; }

    QSharedPointer<Expression> sum() {
        QSharedPointer<Expression> left = product();
        // The tree so far becomes the left operand of each new sign, so a - b + c is (a - b) + c.
        while (left && !atEnd() && (peek().kind == Kind::Plus || peek().kind == Kind::Minus)) {
            const OperatorType type =
                peek().kind == Kind::Plus ? OperatorType::ADD : OperatorType::SUB;
            ++m_at;
            const QSharedPointer<Expression> right = product();
            if (!right)
                return {};
            left = QSharedPointer<Operator>::create(type, left, right);
        }
        return left;
    }

    QSharedPointer<Expression> product() {
        QSharedPointer<Expression> left = juxtaposed();
        // Times and Divide have the same rank and group from the left: a : b · c is (a : b) · c.
        while (left && !atEnd() && (peek().kind == Kind::Times || peek().kind == Kind::Divide)) {
            const OperatorType type =
                peek().kind == Kind::Times ? OperatorType::MUL : OperatorType::DIV;
            ++m_at;
            const QSharedPointer<Expression> right = juxtaposed();
            if (!right)
                return {};
            left = QSharedPointer<Operator>::create(type, left, right);
        }
        return left;
    }

    // Factors side by side: "2a", "ab", "a(b + c)", "(a + b)(c + d)", "2√a".
    QSharedPointer<Expression> juxtaposed() {
        QSharedPointer<Expression> left = power();
        while (left && !atEnd()) {
            if (peek().kind == Kind::Number) {
                // "a2" could mean a · 2 or a²: a sign is asked for.
                fail(Problem::MissingSign, peek());
                return {};
            }
            // A sign or a closing bracket ends the product and is left for the levels above.
            if (!beginsFactor(peek().kind))
                break;
            // The factors are whole powers, so 2a² is 2 · (a²) and not (2a)².
            const QSharedPointer<Expression> right = power();
            if (!right)
                return {};
            left = QSharedPointer<Operator>::create(OperatorType::MUL, left, right);
        }
        return left;
    }

    QSharedPointer<Expression> power() {
        QSharedPointer<Expression> base = root();
        // Repeated exponents group from the left: a^b^c is (a^b)^c.
        while (base && !atEnd() && (peek().kind == Kind::Square || peek().kind == Kind::Caret)) {
            QSharedPointer<Expression> exponent;
            if (peek().kind == Kind::Square) {
                exponent = QSharedPointer<Constant>::create(peek().number);
                ++m_at;
            } else {
                ++m_at;
                // A caret takes a single number, letter or bracket: a^bc is (a^b) · c, and a sum
                // as exponent needs brackets.
                exponent = primary();
                if (!exponent)
                    return {};
            }
            base = QSharedPointer<Operator>::create(OperatorType::SQU, base, exponent);
        }
        return base;
    }

    // √ takes the term right after it, before any power: √a² is (√a)², as the program
    // prints it.
    QSharedPointer<Expression> root() {
        if (!atEnd() && peek().kind == Kind::Root) {
            ++m_at;
            // Calls itself so that √√a nests. A second letter stays outside the root: √ab is (√a)
            // · b.
            const QSharedPointer<Expression> radicand = root();
            if (!radicand)
                return {};
            // The radicand goes on the left and the degree on the right, the order in which
            // EquationText takes a root apart.
            return QSharedPointer<Operator>::create(OperatorType::SQT, radicand,
                                                    QSharedPointer<Constant>::create(2));
        }
        return primary();
    }

    // Where a term is expected and something else stands, the message says what is missing
    // next to what is there.
    void failMissingTerm() {
        // m_at indexes all tokens, not just this range, so at the start of the right side the
        // previous token is the equals sign, which does not count as a sign below.
        const Token *previous = m_at > 0 ? &m_tokens.at(m_at - 1) : nullptr;
        const bool afterSign =
            previous && (isSign(previous->kind) || previous->kind == Kind::Root ||
                         previous->kind == Kind::Caret);
        if (atEnd()) {
            // The right side ends with the line, so "a = b +" gives OperatorAtEnd. The left side
            // ends at the equals sign, so "a + = b" gives MissingTermAfter.
            if (afterSign)
                fail(m_end == m_tokens.size() ? Problem::OperatorAtEnd : Problem::MissingTermAfter,
                     *previous);
            else if (previous && previous->kind == Kind::Open)
                fail(Problem::UnclosedBracket, *previous);
            else
                failure = {Problem::EmptySide, 0, 0};
            return;
        }
        const Token &t = peek();
        // In "()" the opening bracket is marked and in "(a + )" the plus; with neither before it,
        // as in "a = )", the closing bracket itself is the problem.
        if (t.kind == Kind::Close) {
            if (previous && previous->kind == Kind::Open)
                fail(Problem::EmptyBrackets, *previous);
            else if (afterSign)
                fail(Problem::MissingTermAfter, *previous);
            else
                fail(Problem::UnopenedBracket, t);
        } else if (afterSign) {
            fail(Problem::TwoSigns, t);
        } else {
            // No level reads a leading sign, so the minus in "x = -a" ends up here.
            fail(Problem::MissingTermBefore, t);
        }
    }

    // Numbers, letters and brackets are consumed nowhere else, so a missing term is always
    // reported from here.
    QSharedPointer<Expression> primary() {
        if (atEnd()) {
            failMissingTerm();
            return {};
        }
        const Token &t = peek();
        switch (t.kind) {
        case Kind::Number:
            ++m_at;
            return QSharedPointer<Constant>::create(t.number);
        case Kind::Letter: {
            ++m_at;
            // operator[] adds a null entry for a new letter, and the reference fills it in place.
            // Later occurrences, on the other side too, then find the same object.
            QSharedPointer<Variable> &v = m_letters[t.letter];
            if (!v)
                v = QSharedPointer<Variable>::create(QString(t.letter));
            return v;
        }
        case Kind::Open: {
            ++m_at;
            const QSharedPointer<Expression> inner = sum();
            if (!inner)
                return {};
            if (atEnd() || peek().kind != Kind::Close) {
                // Marks the opening bracket, still held in t although m_at has moved on. In "(a =
                // b)" the left range stops before the equals sign, so its bracket counts as
                // unclosed.
                fail(Problem::UnclosedBracket, t);
                return {};
            }
            ++m_at;
            // Brackets get no node of their own; only the shape of the tree keeps them.
            return inner;
        }
        default:
            failMissingTerm();
            return {};
        }
    }

    const QVector<Token> &m_tokens;
    int m_at;
    int m_end;
    QHash<QChar, QSharedPointer<Variable>> &m_letters;
};

Reading failed(const Failure &f) {
    Reading reading;
    reading.problem = f.problem;
    reading.position = f.position;
    reading.length = f.length;
    return reading;
}

// Goes depth first, left before right. Variables are compared by pointer, so two objects with the
// same name would both be listed.
void collect(const QSharedPointer<Expression> &e, QVector<QSharedPointer<Variable>> &out) {
    if (const auto v = e.dynamicCast<Variable>()) {
        for (const auto &known : out) {
            if (known == v)
                return;
        }
        out.append(v);
    } else if (const auto op = e.dynamicCast<Operator>()) {
        collect(op->left(), out);
        collect(op->right(), out);
    }
}

} // namespace

Reading read(const QString &text, const QVector<QSharedPointer<Variable>> &known,
             int mostCharacters) {
    // Blanks count as well. The test comes first so that the token list and the recursion stay
    // bounded. With a bound of 200, a text of 205 characters is marked from position 200 for a
    // length of 5.
    if (text.size() > mostCharacters)
        return failed({Problem::TooLong, mostCharacters, int(text.size()) - mostCharacters});
    QVector<Token> tokens;
    Failure failure{Problem::None, 0, 0};
    if (!tokenize(text, tokens, failure))
        return failed(failure);
    if (tokens.isEmpty())
        return failed({Problem::Empty, 0, 0});

    QHash<QChar, QSharedPointer<Variable>> letters;
    for (const QSharedPointer<Variable> &v : known) {
        // A letter token holds one character, so longer names could not match. Of two known
        // variables with the same name the first is kept.
        if (v && v->name().size() == 1 && !letters.contains(v->name().at(0)))
            letters.insert(v->name().at(0), v);
    }

    QVector<int> equals;
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens.at(i).kind == Kind::Equals)
            equals.append(i);
    }
    if (equals.size() > 1) {
        // The sides are not parsed in this case, so mistakes in their structure show up only once
        // the line has a single equals sign.
        const Token &second = tokens.at(equals.at(1));
        return failed({Problem::TwoEquals, second.position, second.length});
    }
    if (equals.isEmpty()) {
        // A line that reads as an expression lacks only its equals sign; otherwise what is
        // wrong in it is the more useful message.
        Parser whole(tokens, 0, tokens.size(), letters);
        if (!whole.whole())
            return failed(whole.failure);
        return failed({Problem::MissingEquals, 0, int(text.size())});
    }
    const int at = equals.first();
    const Token &sign = tokens.at(at);
    // Both tests hold for a line that is just "=". Past this point each Parser has at least one
    // token to read.
    if (at == 0 || at == tokens.size() - 1)
        return failed({Problem::EmptySide, sign.position, sign.length});

    Parser left(tokens, 0, at, letters);
    const QSharedPointer<Expression> l = left.whole();
    if (!l)
        return failed(left.failure);
    Parser right(tokens, at + 1, tokens.size(), letters);
    const QSharedPointer<Expression> r = right.whole();
    if (!r)
        return failed(right.failure);

    Reading reading;
    // The tokenizer knows no other relation sign, so EQUAL is the only relation a typed line can
    // have.
    reading.equation = QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, l, r);
    return reading;
}

QString message(Problem problem) {
    const char *text = nullptr;
    // The cases only mark their literals for translation; the lookup follows the switch, on each
    // call, and its context must match the one in the macros.
    switch (problem) {
    case Problem::None:
        // Leaves before the lookup, since text is still null here.
        return QString();
    case Problem::Empty:
        text = QT_TRANSLATE_NOOP("EquationParser", "Write the next line of the solution.");
        break;
    case Problem::UnknownSign:
        text = QT_TRANSLATE_NOOP("EquationParser", "This sign cannot be used here.");
        break;
    case Problem::UnclosedBracket:
        text = QT_TRANSLATE_NOOP("EquationParser", "A bracket is opened here and never closed.");
        break;
    case Problem::UnopenedBracket:
        text =
            QT_TRANSLATE_NOOP("EquationParser", "This bracket closes one that was never opened.");
        break;
    case Problem::EmptyBrackets:
        text = QT_TRANSLATE_NOOP("EquationParser", "There is nothing between these brackets.");
        break;
    case Problem::MissingEquals:
        text = QT_TRANSLATE_NOOP("EquationParser", "The equals sign is missing.");
        break;
    case Problem::TwoEquals:
        text = QT_TRANSLATE_NOOP("EquationParser", "There are two equals signs.");
        break;
    case Problem::EmptySide:
        text = QT_TRANSLATE_NOOP("EquationParser", "One side of the equals sign is empty.");
        break;
    case Problem::OperatorAtEnd:
        text = QT_TRANSLATE_NOOP("EquationParser", "An operator stands at the end.");
        break;
    case Problem::MissingTermAfter:
        text = QT_TRANSLATE_NOOP("EquationParser", "A term is missing after this sign.");
        break;
    case Problem::MissingTermBefore:
        text = QT_TRANSLATE_NOOP("EquationParser", "A term is missing before this sign.");
        break;
    case Problem::TwoSigns:
        text = QT_TRANSLATE_NOOP("EquationParser", "Two signs stand side by side here.");
        break;
    case Problem::MissingSign:
        text = QT_TRANSLATE_NOOP("EquationParser", "A sign is missing before this number.");
        break;
    case Problem::LongNumber:
        text = QT_TRANSLATE_NOOP("EquationParser", "This number has too many digits.");
        break;
    case Problem::TooLong:
        text = QT_TRANSLATE_NOOP("EquationParser", "This line is too long.");
        break;
    }
    return QCoreApplication::translate("EquationParser", text);
}

QVector<QSharedPointer<Variable>> letters(const Equation &equation) {
    // Both calls fill the same list, so a variable found on the left is not added again from the
    // right.
    QVector<QSharedPointer<Variable>> out;
    collect(equation.left(), out);
    collect(equation.right(), out);
    return out;
}

} // namespace EquationParser
