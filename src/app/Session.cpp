// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"

#include "app/AppLog.h"
#include "app/CommandLine.h"
#include "play/Controller.h"
#include "progress/ProgressPage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTranslator>

#include <cstdio>

Session::Session(const QUrl &mainDocument) : m_translator(std::make_unique<QTranslator>()) {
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

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->load(mainDocument);
    if (m_engine->rootObjects().isEmpty()) {
        return;
    }

    // The window must exist first: the Controller looks up its items while constructed.
    m_controller = std::make_unique<Controller>(m_engine.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("ScoreStore"),
                                                m_controller->scoreStore());
    m_engine->rootContext()->setContextProperty(QStringLiteral("History"),
                                                m_controller->historyDatabase());
    m_progress = std::make_unique<ProgressPage>(m_controller->historyDatabase());
    m_engine->rootContext()->setContextProperty(QStringLiteral("Progress"), m_progress.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("Controller"), m_controller.get());
}

Session::~Session() {
    // Controller first: it works on items that the engine's window owns. It is withdrawn
    // from the documents before, so that their bindings see no Controller rather than a
    // deleted one.
    if (m_controller) {
        m_engine->rootContext()->setContextProperty(QStringLiteral("Controller"), QVariant());
        m_engine->rootContext()->setContextProperty(QStringLiteral("ScoreStore"), QVariant());
        m_engine->rootContext()->setContextProperty(QStringLiteral("History"), QVariant());
        m_engine->rootContext()->setContextProperty(QStringLiteral("Progress"), QVariant());
    }
    m_progress.reset();
    m_controller.reset();
    m_engine.reset();
    m_translator.reset();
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
    // Help and version are printed without a window, so they need no display either.
    if (asksOnlyForText(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "minimal");
    }
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // A QApplication, not a QGuiApplication: the progress chart draws with Graphics View.
    QApplication application(argc, argv);
    // The application object has taken its own options (-platform, -reverse, ...) out.
    const CommandLineRequest request = parseCommandLine(QCoreApplication::arguments());
    if (!request.openWindow) {
        print(request.output, stdout);
        print(request.errorOutput, stderr);
        return request.exitCode;
    }
    Session session(mainDocument);
    if (!session.hasWindow()) {
        return -1;
    }
    return QApplication::exec();
}
