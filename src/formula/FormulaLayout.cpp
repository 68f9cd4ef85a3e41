// SPDX-License-Identifier: GPL-3.0-or-later
// The box layout of an equation: each part is built around its own axis at height 0 and then
// moved into the part above it.
#include "formula/FormulaLayout.h"

#include "formula/FormulaMetrics.h"
#include "model/Constant.h"
#include "model/Operator.h"

#include <QFontMetricsF>
#include <QLocale>

namespace {
using Kind = FormulaBox::Kind;
// Letters, signs, fraction bars, root signs and brackets share this colour wherever no highlight
// applies.
const QColor kLetterColour(Qt::blue);
const QColor kNumberColour(Qt::black);
const QColor kVariableColour(Qt::red);

// Spaces and clearances, in ems of the part's own size.
constexpr qreal kBinarySpace = 0.24;
constexpr qreal kRelationSpace = 0.3;
constexpr qreal kScriptSpace = 0.1;
constexpr qreal kFractionGap = 0.2;
constexpr qreal kBarOverhang = 0.08;
constexpr qreal kRootGap = 0.14;
// paintRoot takes the same 0.1 em back off the radicand's left edge to find where the sign ends,
// so the two values have to change together.
constexpr qreal kRootRoom = 0.1;
constexpr qreal kBracketClearance = 0.06;
// A bracket around a single line is as tall as the font's own: 0.56 em above and below the
// axis.
constexpr qreal kBracketMinimumHalf = 0.56;
// The part of an exponent that reaches down beside its base's top.
constexpr qreal kExponentOverlap = 0.4;

// The sign as the font draws it best: a true minus and the one-glyph relations where the font
// has them.
QString displaySign(const QString &sign, const FormulaMetrics &metrics) {
    QChar replacement;
    if (sign == QLatin1String("-"))
        replacement = QChar(0x2212);
    else if (sign == QLatin1String(">="))
        replacement = QChar(0x2265);
    else if (sign == QLatin1String("<="))
        replacement = QChar(0x2264);
    // The regular face is asked because signs are set regular. A sign without a replacement leaves
    // the character null and comes back as it was.
    if (replacement.isNull() || !QFontMetricsF(metrics.font(false)).inFont(replacement))
        return sign;
    return QString(replacement);
}

// Measures with the bold face for letters and the regular one for numbers and signs. paintText
// picks its font by the same test on the kind; if the two differed, the drawn width would no
// longer fit the box.
FormulaBox text(Kind kind, const QString &content, int level, const QColor &colour) {
    const FormulaMetrics &m = FormulaMetrics::at(level);
    const FormulaMetrics::Ink ink = m.measure(content, kind == Kind::Letter);
    FormulaBox box;
    box.kind = kind;
    box.text = content;
    box.colour = colour;
    // Heights above the axis are negative: with an axis height of 6, an ascent of 17 and a descent
    // of 5, the box runs from -11 to 11.
    box.level = level;
    // The baseline lies the axis height below the axis.
    box.rect = QRectF(0, m.axisHeight() - ink.ascent, ink.advance, ink.ascent + ink.descent);
    return box;
}

FormulaBox nothing() {
    return FormulaBox();
}

// A row without children stands for "draws nothing". row() gives its box three children even when
// both operands are empty, so its result is never taken for this.
bool isNothing(const FormulaBox &box) {
    return box.kind == Kind::Row && box.children.empty();
}

FormulaBox row(FormulaBox left, FormulaBox sign, FormulaBox right, qreal spaceEm, int level) {
    // From the first exponent level on, the caller's spacing is ignored. A binary sign gets 0.24 *
    // 25 = 6 units on each side at full size, but 0.1 * 18 = 1.8 in an exponent.
    const qreal space = (level > 0 ? kScriptSpace : spaceEm) * FormulaMetrics::at(level).em();
    FormulaBox box;
    box.kind = Kind::Row;
    box.level = level;
    qreal x = 0;
    for (FormulaBox *part : {&left, &sign, &right}) {
        // Only the horizontal place changes; the parts keep their heights, which keeps their axes
        // in line.
        part->translate(x - part->rect.left(), 0);
        x = part->rect.right() + (part == &right ? 0 : space);
    }
    // x is now the right edge of the last part, with no space after it, and so the width. The
    // height is 0 until setBottom stretches the box downwards from its top.
    box.rect = QRectF(0, qMin(qMin(left.rect.top(), sign.rect.top()), right.rect.top()), x, 0);
    box.rect.setBottom(qMax(qMax(left.rect.bottom(), sign.rect.bottom()), right.rect.bottom()));
    // An operand that draws nothing has no height.
    if (isNothing(left) || isNothing(right)) {
        // Starts again from the sign alone, so that an empty operand's rectangle cannot pull the
        // box's edges.
        qreal top = sign.rect.top(), bottom = sign.rect.bottom();
        for (const FormulaBox *part : {&left, &right})
            if (!isNothing(*part)) {
                top = qMin(top, part->rect.top());
                bottom = qMax(bottom, part->rect.bottom());
            }
        box.rect.setTop(top);
        box.rect.setBottom(bottom);
    }
    // The parts are moved from here, so their rectangles have to be read before this line.
    box.children = {std::move(left), std::move(sign), std::move(right)};
    return box;
}

FormulaBox fraction(FormulaBox top, FormulaBox bottom, int level, const QColor &colour) {
    const FormulaMetrics &m = FormulaMetrics::at(level);
    // The wider part sets the length of the bar, and the narrower one is centred over or under it.
    const qreal inner = qMax(top.rect.width(), bottom.rect.width());
    const qreal width = inner + 2 * kBarOverhang * m.em();
    // Measured from the middle of the bar, hence the half rule. At full size this is 0.2 * 25 +
    // 1.5 / 2 = 5.75, so the numerator ends at -5.75 and the denominator starts at 5.75.
    const qreal gap = kFractionGap * m.em() + m.rule() / 2;
    top.translate((width - top.rect.width()) / 2 - top.rect.left(), -gap - top.rect.bottom());
    bottom.translate((width - bottom.rect.width()) / 2 - bottom.rect.left(),
                     gap - bottom.rect.top());
    FormulaBox box;
    box.kind = Kind::Fraction;
    box.level = level;
    box.colour = colour;
    // Even with parts of no height the box covers the bar and the gap on both sides of it.
    box.rect = QRectF(0, qMin(top.rect.top(), -gap), width, 0);
    box.rect.setBottom(qMax(bottom.rect.bottom(), gap));
    box.children = {std::move(top), std::move(bottom)};
    return box;
}

FormulaBox root(FormulaBox radicand, int level, const QColor &colour) {
    const FormulaMetrics &m = FormulaMetrics::at(level);
    const qreal height = qMax<qreal>(radicand.rect.height(), 0.5 * m.em());
    // The sign widens slowly with its height, up to 0.8 em. At full size a radicand 20 high gives
    // 10.5 + 1.6 = 12.1; the limit of 20 is met at a height of 118.75.
    const qreal sign = qMin(0.42 * m.em() + 0.08 * height, 0.8 * m.em());
    const qreal room = kRootRoom * m.em();
    radicand.translate(sign + room - radicand.rect.left(), 0);
    FormulaBox box;
    box.kind = Kind::Root;
    box.level = level;
    box.colour = colour;
    // The radicand counts as reaching at least 0.3 em above and below the axis, so a flat one
    // still gets a sign of readable height. At full size a radicand's top at -11 puts the box's
    // top at -11 - 3.5 - 1.5 = -16.
    const qreal top =
        qMin<qreal>(radicand.rect.top(), -0.3 * m.em()) - kRootGap * m.em() - m.rule();
    const qreal bottom = qMax<qreal>(radicand.rect.bottom(), 0.3 * m.em()) + 0.04 * m.em();
    box.rect = QRectF(0, top, radicand.rect.right() + room, bottom - top);
    box.children = {std::move(radicand)};
    return box;
}

FormulaBox power(FormulaBox base, FormulaBox exponent, int level) {
    // The base is not moved, so its axis serves the whole power. With the base's top at -11 and an
    // exponent 10 high, the exponent's bottom comes to -11 + 4 = -7 and its top to -17.
    exponent.translate(base.rect.right() - exponent.rect.left(),
                       base.rect.top() + kExponentOverlap * exponent.rect.height() -
                           exponent.rect.bottom());
    FormulaBox box;
    box.kind = Kind::Power;
    box.level = level;
    box.rect = base.rect.united(exponent.rect);
    box.children = {std::move(base), std::move(exponent)};
    return box;
}

FormulaBox brackets(FormulaBox content, int level, const QColor &colour) {
    const FormulaMetrics &m = FormulaMetrics::at(level);
    // The farther of the content's two edges counts for both sides, which keeps the brackets
    // symmetrical about the axis. At full size, content from -20 to 11 gives 20 + 1.5 = 21.5,
    // while content from -8 to 6 gives only 9.5 and is raised to the minimum of 14.
    const qreal half =
        qMax(qMax(-content.rect.top(), content.rect.bottom()) + kBracketClearance * m.em(),
             kBracketMinimumHalf * m.em());
    const qreal width = 0.22 * m.em() + 0.04 * 2 * half;
    // paintBrackets subtracts this same 0.04 em to get the bracket's width back from the content's
    // position, so both places have to agree.
    const qreal inner = 0.04 * m.em();
    content.translate(width + inner - content.rect.left(), 0);
    FormulaBox box;
    box.kind = Kind::Brackets;
    box.level = level;
    box.colour = colour;
    box.rect = QRectF(0, -half, content.rect.right() + inner + width, 2 * half);
    box.children = {std::move(content)};
    return box;
}
} // namespace

// Both pointers are only compared by address with the nodes met on the way, never followed or
// owned. A null one matches no node, because node() returns on a null expression before it
// compares.
FormulaLayout::FormulaLayout(const Variable *variable, const Expression *highlight,
                             const QColor &highlightColour)
    : m_variable(variable), m_highlight(highlight), m_highlightColour(highlightColour) {}

bool FormulaLayout::needsBrackets(OperatorType type, OperatorType parentType, bool isLeft) {
    // A sum or difference in a product, a sum or difference subtracted, and the base of a
    // power are bracketed; nothing else is.
    const bool sum = type == OperatorType::ADD || type == OperatorType::SUB;
    if (parentType == OperatorType::MUL)
        return sum;
    // a-(b+c) needs the brackets, while (a+b)-c reads the same without them.
    if (parentType == OperatorType::SUB)
        return sum && !isLeft;
    // This holds for an operator of any type as the base, so a quotient or a root that is raised
    // to a power is bracketed too.
    if (parentType == OperatorType::SQU)
        return isLeft;
    // Inside a fraction or a root the bar already groups the operand, and a sum within a sum can
    // be read from left to right.
    return false;
}

FormulaBox FormulaLayout::layOut(const Equation &equation) const {
    // Each side stands alone: no brackets around a whole side.
    const FormulaMetrics &m = FormulaMetrics::at(0);
    // UNDEFINED as the parent type matches no case of needsBrackets, and the invalid colour means
    // that no highlight is in force yet.
    FormulaBox box =
        row(node(equation.left(), OperatorType::UNDEFINED, true, 0, QColor()),
            text(Kind::Sign, displaySign(equation.relationString(), m), 0, kLetterColour),
            node(equation.right(), OperatorType::UNDEFINED, true, 0, QColor()), kRelationSpace, 0);
    // Until here the equation's axis is at height 0. After this shift it no longer is, which is
    // why painting reads each box's own axis.
    box.translate(-box.rect.left(), -box.rect.top());
    return box;
}

FormulaBox FormulaLayout::node(const QSharedPointer<Expression> &expression,
                               OperatorType parentType, bool isLeft, int level,
                               const QColor &inherited) const {
    if (expression.isNull())
        return nothing();
    // The highlight colour travels from the highlighted node to everything below it. Elsewhere the
    // colour stays invalid, and each kind of node falls back to its own.
    const QColor highlight = expression.data() == m_highlight ? m_highlightColour : inherited;
    if (const auto *constant = dynamic_cast<const Constant *>(expression.data())) {
        // The shortest form that reads back the same: 3, 2.5.
        return text(Kind::Number,
                    QString::number(constant->value(), 'g', QLocale::FloatingPointShortest), level,
                    highlight.isValid() ? highlight : kNumberColour);
    }
    if (const auto *variable = dynamic_cast<const Variable *>(expression.data())) {
        // The variable is recognised by its address, not its name: another Variable object with
        // the same name is coloured like any letter.
        const QColor colour = variable == m_variable
                                  ? kVariableColour
                                  : (highlight.isValid() ? highlight : kLetterColour);
        return text(Kind::Letter, variable->name(), level, colour);
    }
    const auto *op = qobject_cast<const Operator *>(expression.data());
    if (!op)
        return nothing();
    const QColor colour = highlight.isValid() ? highlight : kLetterColour;
    // The highlight is passed on and not the colour chosen above; with that fallback handed down,
    // the numbers below would turn blue instead of black.
    FormulaBox box = operatorNode(*op, level, highlight);
    if (isNothing(box) || !needsBrackets(op->type(), parentType, isLeft))
        return box;
    return brackets(std::move(box), level, colour);
}

// Nothing of a node of unknown type is drawn, not even its brackets.
FormulaBox FormulaLayout::operatorNode(const Operator &op, int level,
                                       const QColor &highlight) const {
    const OperatorType type = op.type();
    const QColor colour = highlight.isValid() ? highlight : kLetterColour;
    switch (type) {
    case OperatorType::ADD:
    case OperatorType::SUB:
    case OperatorType::MUL:
        return row(
            node(op.left(), type, true, level, highlight),
            text(Kind::Sign, displaySign(op.symbol(), FormulaMetrics::at(level)), level, colour),
            node(op.right(), type, false, level, highlight), kBinarySpace, level);
    case OperatorType::DIV:
        return fraction(node(op.left(), type, true, level, highlight),
                        node(op.right(), type, false, level, highlight), level, colour);
    case OperatorType::SQT:
        // Only square roots occur, and a square root is written without its degree.
        return root(node(op.left(), type, true, level, highlight), level, colour);
    case OperatorType::SQU:
        // Each nested exponent goes one level deeper. FormulaMetrics::at stops at level 2, so
        // exponents beyond that keep the 14 pixel size.
        return power(node(op.left(), type, true, level, highlight),
                     node(op.right(), type, false, level + 1, highlight), level);
    default:
        return nothing();
    }
}
