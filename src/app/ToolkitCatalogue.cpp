// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ToolkitCatalogue.h"

#include "app/AppLog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Installs the catalogue if it loads; later ones are searched first.
bool install(QTranslator *translator, bool loaded) {
    if (loaded && QCoreApplication::installTranslator(translator)) {
        return true;
    }
    delete translator;
    return false;
}
} // namespace

void installToolkitCatalogue() {
    // qt_<language>.qm gathers the catalogues of the toolkit's modules (qtbase for the
    // widgets' file dialog and the command line's errors, qtquickcontrols for the QML ones).
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QLocale locale;
    QObject *application = QCoreApplication::instance();
    auto *byLanguages = new QTranslator(application);
    bool any = install(
        byLanguages, byLanguages->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder));
    // The lookup by interface languages reads a bare "pt" as Brazil's Portuguese. Where the
    // first interface language is the locale's own, the locale (pt_PT) names the variety: its
    // catalogue goes first, the one found above fills what it lacks.
    const QStringList languages = locale.uiLanguages();
    const QString language = locale.name().section(QLatin1Char('_'), 0, 0);
    if (!languages.isEmpty() && languages.first().section(QLatin1Char('-'), 0, 0) == language) {
        auto *byLocale = new QTranslator(application);
        const QString name = QStringLiteral("qt_") + locale.name();
        const bool other = byLocale->load(name, folder) &&
                           !(any && byLanguages->filePath() == byLocale->filePath());
        any = install(byLocale, other) || any;
    }
    if (!any) {
        qCDebug(lcStartup).noquote() << QStringLiteral("no toolkit catalogue for ") +
                                            locale.name() + QStringLiteral(" in ") + folder;
    }
}
