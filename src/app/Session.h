// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

#include <memory>

class AnswerSender;
class GraphicsWarmUp;
class ClassView;
class Controller;
class ProgressPage;
class QQmlApplicationEngine;
class QQuickWindow;
class QTranslator;

// One run of the trainer on an existing application object: the translator for the system
// locale, the Controller (with its score store and history) and the Progress page, published
// to the documents as "Controller", "ScoreStore", "History" and "Progress" (and the formulas'
// font family as "FormulaFontFamily") before the main window is loaded. A main document that cannot
// be compiled makes none of them, so the learner's files stay untouched. Destroys the engine with
// its window first, then what it showed: the class server's sender (which has a second to send what
// is left), Progress, Controller, translator.
//
// With a class server (`serverFile`, or else pelomar-server.conf beside score.json) the
// answers also go to it, through an AnswerSender published as "ClassServer"; without one
// "ClassServer" is null and nothing of it is made.
class Session {
public:
    explicit Session(const QUrl &mainDocument = QUrl(QStringLiteral("qrc:/main.qml")),
                     const QString &serverFile = QString());
    // The teacher's class overview instead of the trainer: ClassView and its read-only
    // Progress page, published as "ClassView" and "Progress", in qrc:/ClassWindow.qml. An
    // empty folder makes the window ask for one. Nothing of the learner's is made. With a
    // server file, the class is read from the class server that the file configures.
    struct ClassOverview {
        ClassOverview(const QString &classFolder = QString(), const QString &server = QString())
            : folder(classFolder), serverFile(server) {}
        QString folder;
        QString serverFile;
    };
    explicit Session(const ClassOverview &overview);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // False when the main document yielded no root object.
    bool hasWindow() const;
    bool translatorInstalled() const { return m_translatorInstalled; }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    Controller *controller() const { return m_controller.get(); }
    ProgressPage *progress() const { return m_progress.get(); }
    QQuickWindow *window() const;
    ClassView *classView() const { return m_classView.get(); }
    AnswerSender *answerSender() const { return m_sender.get(); }

private:
    // For the class overview; the trainer's constructor does the same in its own lines.
    void installTranslator();
    bool compile(const QUrl &document);

    // First, so that its thread runs while everything else is made, and ends last.
    std::unique_ptr<GraphicsWarmUp> m_graphicsWarmUp;
    std::unique_ptr<QTranslator> m_translator;
    bool m_translatorInstalled = false;
    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<ProgressPage> m_progress;
    std::unique_ptr<AnswerSender> m_sender;
    std::unique_ptr<ClassView> m_classView;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

// The whole program: high-DPI attribute, application object, a Session, the event loop.
// -1 when no main window could be created, otherwise the event loop's exit code.
int runPelomar(int argc, char **argv, const QUrl &mainDocument);
