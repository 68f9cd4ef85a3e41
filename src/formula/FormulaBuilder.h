// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formula/ElementComponents.h"
#include "model/Constant.h"
#include "model/Equation.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include <QColor>
#include <QSharedPointer>

class QQuickItem;

// Builds the element items that draw one equation: an operator element for the relation, and
// below it one element per node, loaded into the child loaders of the element above. Brackets
// go where the order of operations needs them; letters are blue, the variable red, and the
// highlighted node with all below it (its letters, numbers, signs, bars and brackets) in the
// highlight colour, the variable staying red.
class FormulaBuilder {
public:
    FormulaBuilder(ElementComponents *components, const Variable *variable,
                   const Expression *highlight, const QColor &highlightColour);

    // The equation's top element, owned by `owner` but in no visual tree yet; null when the
    // documents could not be loaded.
    QQuickItem *build(const Equation &equation, QObject *owner);

private:
    using Element = ElementComponents::Element;

    QQuickItem *load(QQuickItem *loader, Element element);
    void drawExpression(const QSharedPointer<Expression> &expression, QQuickItem *loader,
                        OperatorType parentType, bool isLeft, const QColor &highlight);
    QQuickItem *bracketsIfNeeded(QQuickItem *loader, OperatorType type, OperatorType parentType,
                                 bool isLeft, const QColor &highlight);
    void drawConstant(const Constant &constant, QQuickItem *loader, const QColor &highlight);
    void drawVariable(const Variable &variable, QQuickItem *loader, const QColor &highlight);
    void drawBinary(const Operator &op, QQuickItem *loader, const QColor &highlight);
    void drawFraction(const Operator &op, QQuickItem *loader, const QColor &highlight);
    void drawRoot(const Operator &op, QQuickItem *loader, const QColor &highlight);
    void drawPower(const Operator &op, QQuickItem *loader, const QColor &highlight);

    ElementComponents *m_components;
    const Variable *m_variable;
    const Expression *m_highlight;
    QColor m_highlightColour;
};
