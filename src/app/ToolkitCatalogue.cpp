// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ToolkitCatalogue.h"

#include "app/AppLog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installToolkitCatalogue() {
    auto *translator = new QTranslator(QCoreApplication::instance());
    // qt_<language>.qm gathers the catalogues of the toolkit's modules (qtbase for the
    // widgets' file dialog, qtquickcontrols for the QML one).
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator)) {
        return;
    }
    qCDebug(lcStartup).noquote() << QStringLiteral("no toolkit catalogue for ") + QLocale().name() +
                                        QStringLiteral(" in ") + folder;
    delete translator;
}
