// SPDX-License-Identifier: GPL-3.0-or-later
#include "classserver/ServerConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTextCodec>

namespace {
// QSettings splits an unquoted value at its commas; a name may hold one.
QString text(const QSettings &settings, const QString &key) {
    // An unquoted `6b, Maths` arrives as a list of two strings and is joined into one again; a
    // quoted value arrives whole.
    const QVariant value = settings.value(key);
    return value.type() == QVariant::StringList ? value.toStringList().join(QStringLiteral(", "))
                                                : value.toString();
}

// A relative path counts from the configuration file's folder, not the working directory: `pw.txt`
// in /home/a/x.conf becomes /home/a/pw.txt. An absolute path stays. An empty one must stay empty,
// or it would turn into the folder itself.
QString besideFile(const QString &file, const QString &path) {
    return path.isEmpty() ? QString()
                          : QDir::cleanPath(QFileInfo(file).absoluteDir().absoluteFilePath(path));
}
} // namespace

// A host that begins with a slash is the folder of a Unix socket, as in PostgreSQL's own client
// library.
bool ServerConfig::localSocket() const {
    return host.startsWith(QLatin1Char('/'));
}

QString ServerConfig::defaultFileName() {
    return QStringLiteral("pelomar-server.conf");
}

// Fills a local copy and assigns it at the very end, so on failure *config is untouched and *error
// holds the sentence to show. Both pointers must be valid.
bool ServerConfig::read(const QString &file, ServerConfig *config, QString *error) {
    const auto fail = [&](const QString &why) {
        *error = QCoreApplication::translate(
                     "ServerConfig", "The class server's configuration %1 cannot be used: %2.")
                     .arg(QDir::toNativeSeparators(file), why);
        return false;
    };
    const QFileInfo info(file);
    // A folder under this name exists but is no file, so it is reported as unreadable; a broken
    // link counts as no such file.
    if (!info.isFile() || !info.isReadable()) {
        return fail(info.exists()
                        ? QCoreApplication::translate("ServerConfig", "it cannot be read")
                        : QCoreApplication::translate("ServerConfig", "there is no such file"));
    }
    QSettings settings(file, QSettings::IniFormat);
    // Has to come before the first value is read; Qt 5 would otherwise take the bytes as Latin-1
    // and garble accented names.
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    if (settings.status() != QSettings::NoError) {
        return fail(QCoreApplication::translate("ServerConfig", "it is not a configuration file"));
    }
    settings.beginGroup(QStringLiteral("server"));
    ServerConfig read;
    const struct {
        const char *key;
        QString *value;
    } required[] = {{"host", &read.host},
                    {"database", &read.database},
                    {"class", &read.className},
                    {"user", &read.user},
                    {"password_file", &read.passwordFile}};
    // A key that is blank after trimming counts as missing. The table's order decides which one is
    // reported when several are.
    for (const auto &entry : required) {
        *entry.value = text(settings, QString::fromLatin1(entry.key)).trimmed();
        if (entry.value->isEmpty()) {
            return fail(QCoreApplication::translate(
                            "ServerConfig", "the key \"%1\" of the group [server] is missing")
                            .arg(QString::fromLatin1(entry.key)));
        }
    }
    // Without the key the struct's default port stays. A key that is there must hold a whole
    // number in range: an empty value, 0, 65536 and `5432x` are all refused.
    if (settings.contains(QStringLiteral("port"))) {
        bool number = false;
        read.port = text(settings, QStringLiteral("port")).trimmed().toInt(&number);
        if (!number || read.port < 1 || read.port > 65535) {
            return fail(QCoreApplication::translate("ServerConfig",
                                                    "the port is not a number from 1 to 65535"));
        }
    }
    if (settings.contains(QStringLiteral("sslmode"))) {
        // A blank value replaces the default too, and is then refused below because it is in
        // neither list.
        read.sslMode = text(settings, QStringLiteral("sslmode")).trimmed();
    }
    const QStringList strong = {QStringLiteral("require"), QStringLiteral("verify-ca"),
                                QStringLiteral("verify-full")};
    const QStringList weak = {QStringLiteral("disable"), QStringLiteral("allow"),
                              QStringLiteral("prefer")};
    // The weak modes may end up unencrypted, so they pass only for a local socket: `prefer` is
    // accepted with host /run/postgresql and refused with db.example. A misspelt mode is refused
    // for both, with the second message.
    if (!strong.contains(read.sslMode) && !(read.localSocket() && weak.contains(read.sslMode))) {
        return fail(weak.contains(read.sslMode)
                        ? QCoreApplication::translate(
                              "ServerConfig",
                              "a server over the network needs an encrypted connection: sslmode "
                              "must be require, verify-ca or verify-full")
                        : QCoreApplication::translate(
                              "ServerConfig", "sslmode must be require, verify-ca or verify-full"));
    }
    read.passwordFile = besideFile(file, read.passwordFile);
    read.caFile = besideFile(file, text(settings, QStringLiteral("ca_file")).trimmed());
    // The driver turns every ';' of its options into a space.
    if (read.caFile.contains(QLatin1Char(';'))) {
        // The check is on the resolved path, so a semicolon in a folder's name is refused as well.
        return fail(QCoreApplication::translate(
            "ServerConfig", "the name of the certificate file may not contain \";\""));
    }
    *config = read;
    return true;
}
