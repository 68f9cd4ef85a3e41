// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

#include <memory>

class Controller;
class ProgressPage;
class QQmlApplicationEngine;
class QQuickWindow;
class QTranslator;

// One run of the trainer on an existing application object: the translator for the
// system locale, the engine with the main window and, once the window exists, the
// Controller published as "Controller" (with the Progress page's "Progress"). Destroys them in
// the order Progress, Controller, engine, translator.
class Session {
public:
    explicit Session(const QUrl &mainDocument = QUrl(QStringLiteral("qrc:/main.qml")));
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // False when the main document yielded no root object; there is no Controller then.
    bool hasWindow() const { return m_controller != nullptr; }
    bool translatorInstalled() const { return m_translatorInstalled; }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    Controller *controller() const { return m_controller.get(); }
    ProgressPage *progress() const { return m_progress.get(); }
    QQuickWindow *window() const;

private:
    std::unique_ptr<QTranslator> m_translator;
    bool m_translatorInstalled = false;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<ProgressPage> m_progress;
};

// The whole program: high-DPI attribute, application object, a Session, the event loop.
// -1 when no main window could be created, otherwise the event loop's exit code.
int runPelomar(int argc, char **argv, const QUrl &mainDocument);
