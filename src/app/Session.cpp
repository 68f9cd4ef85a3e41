// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"

#include "app/AppLog.h"
#include "app/CommandLine.h"
#include "app/GraphicsWarmUp.h"
#include "app/ToolkitCatalogue.h"
#include "classserver/AnswerSender.h"
#include "classview/ClassView.h"
#include "formula/FormulaItem.h"
#include "formula/FormulaMetrics.h"
#include "play/Controller.h"
#include "progress/ProgressPage.h"
#include "style/ShadowImageProvider.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTranslator>

#include <cstdio>

Session::Session(const QUrl &mainDocument, const QString &serverFile)
    : m_graphicsWarmUp(std::make_unique<GraphicsWarmUp>()),
      m_translator(std::make_unique<QTranslator>()) {
    installTranslator();
    FormulaItem::registerType();
    Controller::registerQmlTypes();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    ShadowImageProvider::install(m_engine.get());
    // Compiled before anything else is made: the Controller reads and may rewrite the score
    // file. The engine keeps the compiled document, so loading it below compiles nothing again.
    if (!compile(mainDocument)) {
        return;
    }

    m_controller = std::make_unique<Controller>();
    m_progress = std::make_unique<ProgressPage>(m_controller->historyDatabase());
    const QString server =
        AnswerSender::configurationFile(m_controller->scoreStore()->folder(), serverFile);
    if (!server.isEmpty()) {
        m_sender = std::make_unique<AnswerSender>(*m_controller->historyDatabase(), server);
    }
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("Controller"), m_controller.get());
    context->setContextProperty(QStringLiteral("ScoreStore"), m_controller->scoreStore());
    context->setContextProperty(QStringLiteral("History"), m_controller->historyDatabase());
    context->setContextProperty(QStringLiteral("Progress"), m_progress.get());
    context->setContextProperty(QStringLiteral("ClassServer"), m_sender.get());
    context->setContextProperty(QStringLiteral("FormulaFontFamily"), FormulaMetrics::fontFamily());
    m_engine->load(mainDocument);
}

Session::Session(const ClassOverview &overview)
    : m_graphicsWarmUp(std::make_unique<GraphicsWarmUp>()),
      m_translator(std::make_unique<QTranslator>()) {
    installTranslator();
    // The explanations draw their lines as formulas.
    FormulaItem::registerType();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    ShadowImageProvider::install(m_engine.get());
    const QUrl document(QStringLiteral("qrc:/ClassWindow.qml"));
    if (!compile(document)) {
        return;
    }
    m_classView = std::make_unique<ClassView>();
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("ClassView"), m_classView.get());
    context->setContextProperty(QStringLiteral("Progress"), m_classView->progress());
    // Before the window: without a folder it asks for one. The rows arrive once the event
    // loop runs.
    if (!overview.serverFile.isEmpty()) {
        m_classView->openServer(overview.serverFile);
    } else if (!overview.folder.isEmpty()) {
        m_classView->open(overview.folder);
    }
    m_engine->load(document);
}

void Session::installTranslator() {
    describeApplication();
    // Tries pelomar_<language>.qm from the most to the least specific form of each
    // user-interface language, then pelomar.qm.
    if (m_translator->load(QLocale(), QStringLiteral("pelomar"), QStringLiteral("_"),
                           QStringLiteral(":/translations/"))) {
        m_translatorInstalled = QCoreApplication::installTranslator(m_translator.get());
    } else {
        qCDebug(lcStartup).noquote() << QStringLiteral("cannot load translator ") +
                                            QLocale::system().name() +
                                            QStringLiteral(" check content of translations.qrc");
    }
}

bool Session::compile(const QUrl &document) {
    const QQmlComponent component(m_engine.get(), document, QQmlComponent::PreferSynchronous);
    const QList<QQmlError> errors = component.errors();
    for (const QQmlError &error : errors) {
        qWarning().noquote() << error.toString();
    }
    return component.isReady();
}

Session::~Session() {
    // The window first: no binding of it outlives the objects it reads.
    m_engine.reset();
    m_classView.reset();
    m_sender.reset();
    m_progress.reset();
    m_controller.reset();
    m_translator.reset();
    m_graphicsWarmUp.reset();
}

bool Session::hasWindow() const {
    return m_engine && !m_engine->rootObjects().isEmpty();
}

QQuickWindow *Session::window() const {
    if (!m_engine || m_engine->rootObjects().isEmpty()) {
        return nullptr;
    }
    return qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
}

namespace {
void print(const QString &text, FILE *stream) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

int runPelomar(int argc, char **argv, const QUrl &mainDocument) {
    // Help and version are printed without a window, so they need no display either; without
    // a display the rest of the command line is still answered.
    if (asksOnlyForText(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "minimal");
    } else {
        allowStartWithoutDisplay(argc, argv);
    }
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // A QApplication, not a QGuiApplication: the progress chart draws with Graphics View.
    QApplication application(argc, argv);
    installToolkitCatalogue();
    // The application object has taken its own options (-platform, -reverse, ...) out.
    const CommandLineRequest request = parseCommandLine(QCoreApplication::arguments());
    if (!request.openWindow) {
        print(request.output, stdout);
        print(request.errorOutput, stderr);
        return request.exitCode;
    }
    if (request.classView) {
        const Session overview(
            Session::ClassOverview{request.classFolder, request.classServerFile});
        return overview.hasWindow() ? QApplication::exec() : -1;
    }
    Session session(mainDocument, request.serverFile);
    if (!session.hasWindow()) {
        return -1;
    }
    return QApplication::exec();
}
