// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <array>

class QQmlComponent;
class QQmlContext;
class QQmlEngine;

// The element documents a formula is built of, one ready component each per engine, and the
// context the elements are made in. The documents never change while the program runs, so
// every formula of an engine shares the same seven components: memory stays flat however many
// formulas are drawn. The context hands the elements the embedded font's family as
// "formulaFontFamily", so they draw the same in any document.
class ElementComponents : public QObject {
    Q_OBJECT
public:
    enum class Element { AddMulSub, Brackets, Constant, Div, Pow, Root, Variable };
    static constexpr int kElementCount = 7;

    // The set of the engine, made on first use; it lives as long as the engine.
    static ElementComponents *of(QQmlEngine *engine);

    // Ready at once: the documents are compiled into the resources.
    QQmlComponent *component(Element element);
    QQmlContext *context() const { return m_context; }

    // The family of the embedded font, registered with the font database on first use; empty
    // when the font is not among the resources.
    static QString fontFamily();

private:
    explicit ElementComponents(QQmlEngine *engine);

    QQmlEngine *m_engine;
    QQmlContext *m_context;
    std::array<QQmlComponent *, kElementCount> m_components{};
};
