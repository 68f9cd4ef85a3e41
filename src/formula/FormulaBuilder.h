// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formula/ElementComponents.h"
#include "model/Constant.h"
#include "model/Equation.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include <QColor>
#include <QSharedPointer>

#include <memory>

class QQuickItem;

// Builds the element items that draw one equation: an operator element for the relation, and
// below it one element per node, in the operand holders of the element above. Brackets go
// where the order of operations needs them; letters are blue, the variable red, and the
// highlighted node with all below it (its letters, numbers, signs, bars and brackets) in the
// highlight colour, the variable staying red.
//
// Each element is made complete with its own values and its operands inside before it is put
// into the one above: it lays out its texts once, and a change inside never goes beyond the
// element that is being built.
class FormulaBuilder {
public:
    FormulaBuilder(ElementComponents *components, const Variable *variable,
                   const Expression *highlight, const QColor &highlightColour);

    // The equation's top element, owned by `owner` but in no visual tree yet; null when the
    // documents could not be loaded.
    QQuickItem *build(const Equation &equation, QObject *owner);

private:
    using Element = ElementComponents::Element;
    using ItemPtr = std::unique_ptr<QQuickItem>;

    template <typename Init> ItemPtr make(Element element, Init &&init);
    ItemPtr draw(const QSharedPointer<Expression> &expression, OperatorType parentType, bool isLeft,
                 const QColor &inherited);
    ItemPtr drawOperator(const Operator &op, const QColor &highlight);

    ElementComponents *m_components;
    const Variable *m_variable;
    const Expression *m_highlight;
    QColor m_highlightColour;
};
