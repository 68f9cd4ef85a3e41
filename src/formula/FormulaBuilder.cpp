// SPDX-License-Identifier: GPL-3.0-or-later
// Draws an equation's tree into nested element items.
#include "formula/FormulaBuilder.h"

#include "formula/DetachedContent.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

namespace {
const QColor kVariableColour(Qt::red);

QQuickItem *childLoader(QQuickItem *element, const char *objectName) {
    return element ? element->findChild<QQuickItem *>(QLatin1String(objectName)) : nullptr;
}
} // namespace

FormulaBuilder::FormulaBuilder(ElementComponents *components, const Variable *variable,
                               const Expression *highlight, const QColor &highlightColour)
    : m_components(components), m_variable(variable), m_highlight(highlight),
      m_highlightColour(highlightColour) {}

QQuickItem *FormulaBuilder::build(const Equation &equation, QObject *owner) {
    QQmlComponent *component = m_components->component(Element::AddMulSub);
    // Made by hand rather than by a loader, so the relation is in place before the element
    // lays out its text.
    QObject *object = component->beginCreate(m_components->context());
    auto *top = qobject_cast<QQuickItem *>(object);
    if (!top) {
        delete object;
        return nullptr;
    }
    top->setProperty("operator", equation.relationString());
    component->completeCreate();
    top->setParent(owner);
    QQmlEngine::setObjectOwnership(top, QQmlEngine::CppOwnership);

    QQuickItem *left = childLoader(top, "leftLoader");
    QQuickItem *right = childLoader(top, "rightLoader");
    const DetachedContent content(top);
    // Each side stands alone: no brackets around a whole side.
    drawExpression(equation.left(), left, OperatorType::UNDEFINED, true, QColor());
    drawExpression(equation.right(), right, OperatorType::UNDEFINED, true, QColor());
    return top;
}

// The loaders are fresh, so the item they make is the first they hold. They own it (as the
// object parent), which also keeps the script engine's collector away from it.
QQuickItem *FormulaBuilder::load(QQuickItem *loader, Element element) {
    if (!loader)
        return nullptr;
    loader->setProperty("sourceComponent",
                        QVariant::fromValue<QQmlComponent *>(m_components->component(element)));
    return qobject_cast<QQuickItem *>(loader->property("item").value<QObject *>());
}

void FormulaBuilder::drawExpression(const QSharedPointer<Expression> &expression,
                                    QQuickItem *loader, OperatorType parentType, bool isLeft,
                                    const QColor &inherited) {
    if (expression.isNull() || !loader)
        return;
    const QColor highlight = expression.data() == m_highlight ? m_highlightColour : inherited;
    if (const auto *constant = dynamic_cast<const Constant *>(expression.data())) {
        drawConstant(*constant, loader, highlight);
        return;
    }
    if (const auto *variable = dynamic_cast<const Variable *>(expression.data())) {
        drawVariable(*variable, loader, highlight);
        return;
    }
    const auto *op = qobject_cast<const Operator *>(expression.data());
    if (!op)
        return;
    const OperatorType type = op->type();
    switch (type) {
    case OperatorType::ADD:
    case OperatorType::SUB:
    case OperatorType::MUL:
    case OperatorType::DIV:
    case OperatorType::SQT:
    case OperatorType::SQU:
        break;
    default:
        // Nothing of an unknown node is drawn, not even its brackets.
        return;
    }
    QQuickItem *target = bracketsIfNeeded(loader, type, parentType, isLeft, highlight);
    // The brackets element, while its content is drawn.
    const DetachedContent brackets(
        target != loader ? qobject_cast<QQuickItem *>(loader->property("item").value<QObject *>())
                         : nullptr);
    switch (type) {
    case OperatorType::ADD:
    case OperatorType::SUB:
    case OperatorType::MUL:
        drawBinary(*op, target, highlight);
        break;
    case OperatorType::DIV:
        drawFraction(*op, target, highlight);
        break;
    case OperatorType::SQT:
        drawRoot(*op, target, highlight);
        break;
    case OperatorType::SQU:
        drawPower(*op, target, highlight);
        break;
    default:
        break;
    }
}

// A sum or difference in a product, a sum or difference subtracted, and the base of a power
// are bracketed; nothing else is.
QQuickItem *FormulaBuilder::bracketsIfNeeded(QQuickItem *loader, OperatorType type,
                                             OperatorType parentType, bool isLeft,
                                             const QColor &highlight) {
    const bool sum = type == OperatorType::ADD || type == OperatorType::SUB;
    bool brackets = false;
    if (parentType == OperatorType::MUL)
        brackets = sum;
    else if (parentType == OperatorType::SUB)
        brackets = sum && !isLeft;
    else if (parentType == OperatorType::SQU)
        brackets = isLeft;
    if (!brackets)
        return loader;
    QQuickItem *item = load(loader, Element::Brackets);
    if (item && highlight.isValid())
        item->setProperty("bracketColor", highlight);
    return childLoader(item, "contentLoader");
}

void FormulaBuilder::drawConstant(const Constant &constant, QQuickItem *loader,
                                  const QColor &highlight) {
    QQuickItem *item = load(loader, Element::Constant);
    if (!item)
        return;
    // Handed over as a number: the text shows the shortest form that reads back the same.
    item->setProperty("text", constant.value());
    if (highlight.isValid())
        item->setProperty("textColor", highlight);
}

void FormulaBuilder::drawVariable(const Variable &variable, QQuickItem *loader,
                                  const QColor &highlight) {
    QQuickItem *item = load(loader, Element::Variable);
    if (!item)
        return;
    item->setProperty("text", variable.name());
    // The document's own colour is the blue of every other letter.
    if (&variable == m_variable)
        item->setProperty("textColor", kVariableColour);
    else if (highlight.isValid())
        item->setProperty("textColor", highlight);
}

void FormulaBuilder::drawBinary(const Operator &op, QQuickItem *loader, const QColor &highlight) {
    QQuickItem *item = load(loader, Element::AddMulSub);
    if (!item)
        return;
    item->setProperty("operator", op.symbol());
    if (highlight.isValid())
        item->setProperty("signColor", highlight);
    QQuickItem *left = childLoader(item, "leftLoader");
    QQuickItem *right = childLoader(item, "rightLoader");
    const DetachedContent content(item);
    drawExpression(op.left(), left, op.type(), true, highlight);
    drawExpression(op.right(), right, op.type(), false, highlight);
}

void FormulaBuilder::drawFraction(const Operator &op, QQuickItem *loader, const QColor &highlight) {
    QQuickItem *item = load(loader, Element::Div);
    if (!item)
        return;
    if (highlight.isValid())
        item->setProperty("barColor", highlight);
    QQuickItem *top = childLoader(item, "topLoader");
    QQuickItem *bottom = childLoader(item, "bottomLoader");
    const DetachedContent content(item);
    drawExpression(op.left(), top, OperatorType::DIV, true, highlight);
    drawExpression(op.right(), bottom, OperatorType::DIV, false, highlight);
}

void FormulaBuilder::drawRoot(const Operator &op, QQuickItem *loader, const QColor &highlight) {
    QQuickItem *item = load(loader, Element::Root);
    if (!item)
        return;
    if (highlight.isValid())
        item->setProperty("signColor", highlight);
    // Only square roots occur; the degree (right operand) is shown by the document's "2".
    QQuickItem *radicand = childLoader(item, "rootLoader");
    const DetachedContent content(item);
    drawExpression(op.left(), radicand, OperatorType::SQT, true, highlight);
}

void FormulaBuilder::drawPower(const Operator &op, QQuickItem *loader, const QColor &highlight) {
    QQuickItem *item = load(loader, Element::Pow);
    if (!item)
        return;
    QQuickItem *top = childLoader(item, "topLoader");
    QQuickItem *bottom = childLoader(item, "bottomLoader");
    const DetachedContent content(item);
    drawExpression(op.right(), top, OperatorType::SQU, false, highlight);
    drawExpression(op.left(), bottom, OperatorType::SQU, true, highlight);
}
