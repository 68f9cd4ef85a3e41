// SPDX-License-Identifier: GPL-3.0-or-later
// Draws an equation's tree into nested element items.
#include "formula/FormulaBuilder.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

namespace {
const QColor kVariableColour(Qt::red);

// Puts a finished element into the operand holder of that name; without one it is dropped.
void place(std::unique_ptr<QQuickItem> element, QQuickItem *parent, const char *holderName) {
    if (!element || !parent)
        return;
    QQuickItem *holder = parent->findChild<QQuickItem *>(QLatin1String(holderName));
    if (!holder)
        return;
    QQuickItem *item = element.release();
    item->setParent(holder);
    item->setParentItem(holder);
}

// A sum or difference in a product, a sum or difference subtracted, and the base of a power
// are bracketed; nothing else is.
bool needsBrackets(OperatorType type, OperatorType parentType, bool isLeft) {
    const bool sum = type == OperatorType::ADD || type == OperatorType::SUB;
    if (parentType == OperatorType::MUL)
        return sum;
    if (parentType == OperatorType::SUB)
        return sum && !isLeft;
    if (parentType == OperatorType::SQU)
        return isLeft;
    return false;
}
} // namespace

FormulaBuilder::FormulaBuilder(ElementComponents *components, const Variable *variable,
                               const Expression *highlight, const QColor &highlightColour)
    : m_components(components), m_variable(variable), m_highlight(highlight),
      m_highlightColour(highlightColour) {}

// The values go in before the element completes, so its texts are laid out once.
template <typename Init>
FormulaBuilder::ItemPtr FormulaBuilder::make(Element element, Init &&init) {
    QQmlComponent *component = m_components->component(element);
    QObject *object = component->beginCreate(m_components->context());
    if (!object)
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item)
        init(*item);
    component->completeCreate();
    if (!item) {
        delete object;
        return nullptr;
    }
    // The script engine's collector must never take an element.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return ItemPtr(item);
}

QQuickItem *FormulaBuilder::build(const Equation &equation, QObject *owner) {
    // Each side stands alone: no brackets around a whole side.
    ItemPtr left = draw(equation.left(), OperatorType::UNDEFINED, true, QColor());
    ItemPtr right = draw(equation.right(), OperatorType::UNDEFINED, true, QColor());
    ItemPtr top = make(Element::AddMulSub, [&](QQuickItem &item) {
        item.setProperty("operator", equation.relationString());
    });
    if (!top)
        return nullptr;
    place(std::move(left), top.get(), "leftLoader");
    place(std::move(right), top.get(), "rightLoader");
    top->setParent(owner);
    return top.release();
}

FormulaBuilder::ItemPtr FormulaBuilder::draw(const QSharedPointer<Expression> &expression,
                                             OperatorType parentType, bool isLeft,
                                             const QColor &inherited) {
    if (expression.isNull())
        return nullptr;
    const QColor highlight = expression.data() == m_highlight ? m_highlightColour : inherited;
    if (const auto *constant = dynamic_cast<const Constant *>(expression.data())) {
        return make(Element::Constant, [&](QQuickItem &item) {
            // Handed over as a number: the text shows the shortest form that reads back the
            // same.
            item.setProperty("text", constant->value());
            if (highlight.isValid())
                item.setProperty("textColor", highlight);
        });
    }
    if (const auto *variable = dynamic_cast<const Variable *>(expression.data())) {
        return make(Element::Variable, [&](QQuickItem &item) {
            item.setProperty("text", variable->name());
            // The document's own colour is the blue of every other letter.
            if (variable == m_variable)
                item.setProperty("textColor", kVariableColour);
            else if (highlight.isValid())
                item.setProperty("textColor", highlight);
        });
    }
    const auto *op = qobject_cast<const Operator *>(expression.data());
    if (!op)
        return nullptr;
    ItemPtr item = drawOperator(*op, highlight);
    if (!item || !needsBrackets(op->type(), parentType, isLeft))
        return item;
    ItemPtr brackets = make(Element::Brackets, [&](QQuickItem &b) {
        if (highlight.isValid())
            b.setProperty("bracketColor", highlight);
    });
    place(std::move(item), brackets.get(), "contentLoader");
    return brackets;
}

// Nothing of a node of unknown type is drawn, not even its brackets.
FormulaBuilder::ItemPtr FormulaBuilder::drawOperator(const Operator &op, const QColor &highlight) {
    const OperatorType type = op.type();
    const auto colour = [&](const char *property) {
        return [&highlight, property](QQuickItem &item) {
            if (highlight.isValid())
                item.setProperty(property, highlight);
        };
    };
    switch (type) {
    case OperatorType::ADD:
    case OperatorType::SUB:
    case OperatorType::MUL: {
        ItemPtr left = draw(op.left(), type, true, highlight);
        ItemPtr right = draw(op.right(), type, false, highlight);
        ItemPtr item = make(Element::AddMulSub, [&](QQuickItem &i) {
            i.setProperty("operator", op.symbol());
            colour("signColor")(i);
        });
        place(std::move(left), item.get(), "leftLoader");
        place(std::move(right), item.get(), "rightLoader");
        return item;
    }
    case OperatorType::DIV: {
        ItemPtr top = draw(op.left(), type, true, highlight);
        ItemPtr bottom = draw(op.right(), type, false, highlight);
        ItemPtr item = make(Element::Div, colour("barColor"));
        place(std::move(top), item.get(), "topLoader");
        place(std::move(bottom), item.get(), "bottomLoader");
        return item;
    }
    case OperatorType::SQT: {
        // Only square roots occur; the degree (right operand) is shown by the document's "2".
        ItemPtr radicand = draw(op.left(), type, true, highlight);
        ItemPtr item = make(Element::Root, colour("signColor"));
        place(std::move(radicand), item.get(), "rootLoader");
        return item;
    }
    case OperatorType::SQU: {
        ItemPtr exponent = draw(op.right(), type, false, highlight);
        ItemPtr base = draw(op.left(), type, true, highlight);
        ItemPtr item = make(Element::Pow, [](QQuickItem &) {});
        place(std::move(exponent), item.get(), "topLoader");
        place(std::move(base), item.get(), "bottomLoader");
        return item;
    }
    default:
        return nullptr;
    }
}
