// SPDX-License-Identifier: GPL-3.0-or-later
// One component per element document and engine, and the context the elements live in.
#include "formula/ElementComponents.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

namespace {
const char *const kDocuments[ElementComponents::kElementCount] = {
    "qrc:/ElementAddMulSub.qml", "qrc:/ElementBrackets.qml", "qrc:/ElementConstant.qml",
    "qrc:/ElementDiv.qml",       "qrc:/ElementPow.qml",      "qrc:/ElementRoot.qml",
    "qrc:/ElementVariable.qml"};
} // namespace

ElementComponents *ElementComponents::of(QQmlEngine *engine) {
    if (!engine)
        return nullptr;
    auto *found = engine->findChild<ElementComponents *>(QString(), Qt::FindDirectChildrenOnly);
    return found ? found : new ElementComponents(engine);
}

// A child of the engine, like the context made for it: both go when the engine goes, after
// every item made in the engine's documents.
ElementComponents::ElementComponents(QQmlEngine *engine)
    : QObject(engine), m_engine(engine), m_context(new QQmlContext(engine->rootContext(), this)) {
    m_context->setContextProperty(QStringLiteral("formulaFontFamily"), fontFamily());
}

QQmlComponent *ElementComponents::component(Element element) {
    QQmlComponent *&c = m_components[size_t(element)];
    if (!c) {
        c = new QQmlComponent(m_engine, QUrl(QLatin1String(kDocuments[size_t(element)])),
                              QQmlComponent::PreferSynchronous, this);
        // The script engine's collector must never take a component the elements use.
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    }
    return c;
}

QString ElementComponents::fontFamily() {
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/Caroni-Regular.ttf"));
        return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}
