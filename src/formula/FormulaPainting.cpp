// SPDX-License-Identifier: GPL-3.0-or-later
// The strokes and texts of a laid-out formula.
#include "formula/FormulaPainting.h"

#include "formula/FormulaBox.h"
#include "formula/FormulaMetrics.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
using Kind = FormulaBox::Kind;

// A bar as whole device pixels, at least one high.
void fillSharp(QPainter &painter, const QRectF &bar, const QColor &colour) {
    const QTransform transform = painter.worldTransform();
    // Rounding has to happen in device pixels, after scaling. A bar 1.5 units thick becomes 2
    // pixels at scale 1, and at scale 0.3 its 0.45 would round to 0, so it is raised to 1.
    QRectF device = transform.mapRect(bar);
    const qreal top = std::round(device.top());
    const qreal height = qMax<qreal>(1, std::round(device.height()));
    device = QRectF(device.left(), top, device.width(), height);
    painter.save();
    // The rectangle is already in device coordinates; with the transform still set it would be
    // scaled and moved twice. The restore below gives the caller's transform back.
    painter.resetTransform();
    painter.fillRect(device, colour);
    painter.restore();
}

void paintFraction(QPainter &painter, const FormulaBox &box) {
    const FormulaMetrics &m = FormulaMetrics::at(box.level);
    const qreal inset = 0.03 * m.em();
    // The bar is centred on the box's axis, not on the middle of its rectangle, since numerator
    // and denominator can differ in height. The inset leaves it a little shorter than the box.
    fillSharp(painter,
              QRectF(box.rect.left() + inset, box.axis - m.rule() / 2, box.rect.width() - 2 * inset,
                     m.rule()),
              box.colour);
}

// A short rising tick, a heavier stroke down to the foot, a thin one up to the bar over the
// radicand.
void paintRoot(QPainter &painter, const FormulaBox &box) {
    const FormulaMetrics &m = FormulaMetrics::at(box.level);
    const QRectF radicand = box.children.front().rect;
    const qreal rule = m.rule();
    // A stroke is centred on its path, so half a rule is kept free at the top and the bottom to
    // hold it inside the box.
    const qreal top = box.rect.top() + rule / 2;
    const qreal bottom = box.rect.bottom() - rule / 2;
    const qreal signRight = radicand.left() - 0.1 * m.em();
    const qreal signWidth = signRight - box.rect.left();
    // The tick stands 0.45 of the height above the foot in a low root, but at most 0.42 em in a
    // tall one. At full size a height of 18.5 gives 8.325, and one of 58.5 gives the limit of
    // 10.5.
    const qreal tickY = bottom - qMin(0.42 * m.em(), 0.45 * (bottom - top));
    const QPointF start(box.rect.left() + 0.05 * signWidth, tickY + 0.08 * m.em());
    const QPointF tick(box.rect.left() + 0.3 * signWidth, tickY);
    const QPointF foot(box.rect.left() + 0.58 * signWidth, bottom);
    const QPointF peak(signRight, top);
    const QPointF end(box.rect.right() - 0.02 * m.em(), top);
    painter.setBrush(Qt::NoBrush);
    QPen pen(box.colour, rule, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(start, tick);
    pen.setWidthF(rule * 1.8);
    painter.setPen(pen);
    painter.drawLine(tick, foot);
    pen.setWidthF(rule);
    // The flat cap ends the bar exactly at its end point. Drawing the rise and the bar as one
    // polyline lets the pen's round join close the corner between them.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QPointF rise[] = {foot, peak, end};
    painter.drawPolyline(rise, 3);
}

// Each bracket a crescent, thin at its ends and thickest at its middle.
void paintBrackets(QPainter &painter, const FormulaBox &box) {
    const FormulaMetrics &m = FormulaMetrics::at(box.level);
    const QRectF content = box.children.front().rect;
    const qreal width = content.left() - box.rect.left() - 0.04 * m.em();
    const qreal top = box.rect.top() + 0.02 * m.em();
    const qreal bottom = box.rect.bottom() - 0.02 * m.em();
    const qreal height = bottom - top;
    // The stroke thickens once the bracket is tall: at full size 0.03 of the height passes 1.3
    // rules, or 1.95, at a height of 65.
    const qreal thick = qMax<qreal>(m.rule() * 1.3, 0.03 * height);
    // Runs down the outer curve and back up the inner one to the same tip. direction is 1 for the
    // left bracket and -1 for the right, so that the inner curve lies towards the content. Each
    // curve covers three quarters of the way to its control points, so the middle is 0.75 * thick
    // across.
    const auto crescent = [&](qreal tipX, qreal outerX, qreal direction) {
        QPainterPath path;
        path.moveTo(tipX, top);
        path.cubicTo(outerX, top + height * 0.22, outerX, bottom - height * 0.22, tipX, bottom);
        const qreal innerX = outerX + direction * thick;
        path.cubicTo(innerX, bottom - height * 0.25, innerX, top + height * 0.25, tipX, top);
        return path;
    };
    painter.setPen(QPen(box.colour, 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(box.colour);
    const qreal left = box.rect.left();
    const qreal right = box.rect.right();
    painter.drawPath(crescent(left + width * 0.85, left + width * 0.05, 1));
    painter.drawPath(crescent(right - width * 0.85, right - width * 0.05, -1));
}

void paintText(QPainter &painter, const FormulaBox &box) {
    const FormulaMetrics &m = FormulaMetrics::at(box.level);
    painter.setFont(m.font(box.kind == Kind::Letter));
    painter.setPen(box.colour);
    // drawText wants the baseline, which lies the axis height below the axis, just where text()
    // assumed it when it built the box.
    painter.drawText(QPointF(box.rect.left(), box.axis + m.axisHeight()), box.text);
}
} // namespace

void paintFormula(QPainter &painter, const FormulaBox &box) {
    box.visit([&painter](const FormulaBox &part) {
        switch (part.kind) {
        case Kind::Fraction:
            paintFraction(painter, part);
            break;
        case Kind::Root:
            paintRoot(painter, part);
            break;
        case Kind::Brackets:
            paintBrackets(painter, part);
            break;
        case Kind::Letter:
        case Kind::Number:
        case Kind::Sign:
            paintText(painter, part);
            break;
        // These two only arrange their children and have no strokes of their own.
        case Kind::Row:
        case Kind::Power:
            break;
        }
    });
}
