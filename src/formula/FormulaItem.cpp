// SPDX-License-Identifier: GPL-3.0-or-later
// The formula item: its properties, and a drawing made anew whenever one of them changes.
#include "formula/FormulaItem.h"

#include "formula/ElementComponents.h"
#include "formula/FormulaBuilder.h"
#include "model/Constant.h"
#include "model/Operator.h"

#include <QMetaType>
#include <QQmlEngine>
#include <QtQml>

namespace {
template <typename Node> bool take(const QVariant &value, QSharedPointer<Expression> &node) {
    if (value.userType() != qMetaTypeId<QSharedPointer<Node>>())
        return false;
    node = value.value<QSharedPointer<Node>>();
    return true;
}

// The node a QVariant holds, whichever of the node types' shared pointers it is. The nodes
// without a meta-object of their own share the meta-type of QSharedPointer<Expression>, so
// that one is asked before theirs.
QSharedPointer<Expression> nodeIn(const QVariant &value) {
    QSharedPointer<Expression> node;
    take<Expression>(value, node) || take<Operator>(value, node) || take<Variable>(value, node) ||
        take<Constant>(value, node);
    return node;
}

template <typename T> QVariant held(const QSharedPointer<T> &pointer) {
    return pointer.isNull() ? QVariant() : QVariant::fromValue(pointer);
}

// An item made in C++ may sit in a document without being part of one itself.
QQmlEngine *engineOf(const QQuickItem *item) {
    for (; item; item = item->parentItem()) {
        if (QQmlEngine *engine = qmlEngine(item))
            return engine;
    }
    return nullptr;
}
} // namespace

FormulaItem::FormulaItem(QQuickItem *parent) : QQuickItem(parent), m_highlightColor(Qt::red) {}

FormulaItem::~FormulaItem() = default;

void FormulaItem::registerType() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qRegisterMetaType<QSharedPointer<Equation>>("QSharedPointer<Equation>");
    // Also the one of the leaves: without a meta-object of their own, their shared pointers
    // are registered under this name.
    qRegisterMetaType<QSharedPointer<Expression>>("QSharedPointer<Expression>");
    qRegisterMetaType<QSharedPointer<Operator>>("QSharedPointer<Operator>");
    qmlRegisterType<FormulaItem>("Pelomar", 1, 0, "FormulaItem");
}

QVariant FormulaItem::equation() const {
    return held(m_equation);
}

void FormulaItem::setEquation(const QVariant &value) {
    const auto equation = value.value<QSharedPointer<Equation>>();
    if (equation == m_equation)
        return;
    m_equation = equation;
    redraw();
    emit equationChanged();
}

QVariant FormulaItem::variable() const {
    return held(m_variable);
}

void FormulaItem::setVariable(const QVariant &value) {
    const auto variable = nodeIn(value).dynamicCast<Variable>();
    if (variable == m_variable)
        return;
    m_variable = variable;
    redraw();
    emit variableChanged();
}

QVariant FormulaItem::highlight() const {
    return held(m_highlight);
}

void FormulaItem::setHighlight(const QVariant &value) {
    const auto highlight = nodeIn(value);
    if (highlight == m_highlight)
        return;
    m_highlight = highlight;
    redraw();
    emit highlightChanged();
}

void FormulaItem::setHighlightColor(const QColor &value) {
    if (value == m_highlightColor)
        return;
    m_highlightColor = value;
    // Only a drawing with a highlight shows the colour.
    if (m_highlight)
        redraw();
    emit highlightColorChanged();
}

void FormulaItem::componentComplete() {
    QQuickItem::componentComplete();
    redraw();
}

void FormulaItem::redraw() {
    if (!isComponentComplete())
        return;
    if (m_drawing) {
        // Later, not now: the call may come from deep inside the scene's own updates. Out of
        // the visual tree at once, and still a child of this item, so that it goes with the
        // item at the latest.
        disconnect(m_drawing, nullptr, this, nullptr);
        m_drawing->setParentItem(nullptr);
        m_drawing->deleteLater();
        m_drawing = nullptr;
    }
    ElementComponents *components = m_equation ? ElementComponents::of(engineOf(this)) : nullptr;
    if (components) {
        FormulaBuilder builder(components, m_variable.data(), m_highlight.data(), m_highlightColor);
        m_drawing = builder.build(*m_equation, this);
    }
    if (m_drawing) {
        connect(m_drawing, &QQuickItem::widthChanged, this, &FormulaItem::takeDrawingSize);
        connect(m_drawing, &QQuickItem::heightChanged, this, &FormulaItem::takeDrawingSize);
        m_drawing->setParentItem(this);
    }
    takeDrawingSize();
}

void FormulaItem::takeDrawingSize() {
    if (m_drawing)
        setImplicitSize(m_drawing->width(), m_drawing->height());
    else
        setImplicitSize(0, 0);
}
