// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

// Takes an element's inner items out of the visual tree while its operands are drawn, and
// puts them back in their order when it goes out of scope. Every element sizes itself to
// its children, so each operand loaded into an attached element would resize every
// enclosing element, once per node. Detached, a change stops at the element; put back, the
// element and its enclosing ones settle once to the final size. The inner items keep their
// object parent, so the element still owns them.
class DetachedContent {
public:
    explicit DetachedContent(QQuickItem *element) : m_element(element) {
        if (!element)
            return;
        const QList<QQuickItem *> items = element->childItems();
        for (QQuickItem *child : items) {
            m_children.append(child);
            child->setParentItem(nullptr);
        }
    }
    ~DetachedContent() {
        if (!m_element)
            return;
        for (const QPointer<QQuickItem> &child : qAsConst(m_children)) {
            if (child)
                child->setParentItem(m_element);
        }
    }
    DetachedContent(const DetachedContent &) = delete;
    DetachedContent &operator=(const DetachedContent &) = delete;

private:
    QPointer<QQuickItem> m_element;
    QList<QPointer<QQuickItem>> m_children;
};
