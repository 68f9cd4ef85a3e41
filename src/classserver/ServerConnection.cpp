// SPDX-License-Identifier: GPL-3.0-or-later
#include "classserver/ServerConnection.h"

#include "classserver/ServerConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <clocale>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A password is a line; anything far larger is not a password file.
constexpr qint64 kPasswordFileLimit = 4096;

// A value of libpq's connection string, quoted as libpq reads it.
QString quoted(const QString &value) {
    // Backslashes are doubled first, because the next step adds backslashes of its own. So a'b
    // becomes 'a\'b'; in the other order it would be 'a\\'b', where the value ends at the second
    // quote.
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// libpq's own messages (and the system's, which it quotes) in English while it connects, on
// this thread only: describe() tells the causes apart by them, whatever the user's language.
class EnglishMessages {
public:
    // Members are set in the order of their declaration, so m_previous can rely on m_english. When
    // newlocale() fails both stay null, the thread keeps its locale and the destructor has nothing
    // to undo.
    EnglishMessages()
        : m_english(::newlocale(LC_MESSAGES_MASK, "C", static_cast<locale_t>(nullptr))),
          m_previous(m_english ? ::uselocale(m_english) : static_cast<locale_t>(nullptr)) {}
    ~EnglishMessages() {
        // The previous locale is restored before the English one is freed, as freeing a locale in
        // use is undefined. uselocale() acts on the calling thread, so the object must end on the
        // thread that made it.
        if (m_english) {
            ::uselocale(m_previous);
            ::freelocale(m_english);
        }
    }
    EnglishMessages(const EnglishMessages &) = delete;
    EnglishMessages &operator=(const EnglishMessages &) = delete;

private:
    locale_t m_english;
    locale_t m_previous;
};

QString serverName(const ServerConfig &config) {
    return config.localSocket() ? QDir::toNativeSeparators(config.host)
                                : QStringLiteral("%1:%2").arg(config.host).arg(config.port);
}
} // namespace

bool ServerConnection::readPasswordFile(const QString &file, QString *password, QString *error) {
    const QString shown = QDir::toNativeSeparators(file);
    const auto fail = [&](const QString &why) {
        *error = QCoreApplication::translate("ServerConnection",
                                             "The password file %1 cannot be used: %2.")
                     .arg(shown, why);
        return false;
    };
    const QByteArray path = QFile::encodeName(file);
    // O_NONBLOCK keeps open() from hanging on a pipe without a writer, O_NOCTTY keeps a terminal
    // from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of programs
    // started meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return fail(errno == ENOENT
                        ? QCoreApplication::translate("ServerConnection", "there is no such file")
                        : QString::fromLocal8Bit(std::strerror(errno)));
    }
    // The checks are made on the file opened, not on its name, which may change meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(QCoreApplication::translate("ServerConnection", "it is not a file"));
    }
    // 077 covers the read, write and execute bits of group and others: 0600 leaves 0 and passes,
    // 0640 leaves 040 and is refused.
    if ((info.st_mode & 077) != 0) {
        ::close(fd);
        return fail(QCoreApplication::translate(
            "ServerConnection",
            "other users may read it; make it readable by you only (chmod 600)"));
    }
    // 4096 bytes still pass, 4097 do not; the limit also keeps the size within the int used for
    // the buffer.
    if (info.st_size > kPasswordFileLimit) {
        ::close(fd);
        return fail(
            QCoreApplication::translate("ServerConnection", "it is too large for a password file"));
    }
    QByteArray content(int(info.st_size), '\0');
    const ssize_t got = ::read(fd, content.data(), size_t(content.size()));
    // Kept before close(), which may overwrite errno.
    const int readError = errno;
    ::close(fd);
    if (got < 0) {
        return fail(QString::fromLocal8Bit(std::strerror(readError)));
    }
    // The file may have shrunk since fstat(); without the cut, the buffer's zero bytes would end
    // up in the password.
    content.truncate(int(got));
    const int lineEnd = content.indexOf('\n');
    QByteArray line = lineEnd < 0 ? content : content.left(lineEnd);
    // A line "abc\r\n" gives "abc". Spaces are kept, as they may belong to the password.
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    // Also refuses a file whose first line is blank, even when a later line holds text. *password
    // is written only on success.
    if (line.isEmpty()) {
        return fail(QCoreApplication::translate("ServerConnection", "it is empty"));
    }
    *password = QString::fromUtf8(line);
    return true;
}

// The first match wins, so the order matters: the phrases for a server out of reach come last, and
// a message that also names a password or a certificate gets the more exact sentence.
QString ServerConnection::describe(const ServerConfig &config, const QString &driverMessage) {
    const QString server = serverName(config);
    const auto says = [&](const char *part) {
        return driverMessage.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    // The server's refusal of a password is in the server's language.
    if (says("password authentication failed") || says("no password supplied") ||
        says("Passwort-Authentifizierung") || says("autentificación password") ||
        says("authentification par mot de passe") || says("autenticazione con password")) {
        return QCoreApplication::translate("ServerConnection",
                                           "The class server %1 refused the password of %2.")
            .arg(server, config.user);
    }
    if (says("server does not support SSL")) {
        return QCoreApplication::translate(
                   "ServerConnection",
                   "The class server %1 offers no encrypted connection (TLS), which is required.")
            .arg(server);
    }
    if (says("certificate") || says("SSL error") || says("does not match host name")) {
        return QCoreApplication::translate(
                   "ServerConnection",
                   "The class server %1 was not trusted: its certificate was refused.")
            .arg(server);
    }
    // "does not exist" alone would also fit a missing role: 'role "anna" does not exist' passes
    // this test by and ends in the general sentence below.
    if (says("does not exist") && says("database")) {
        return QCoreApplication::translate("ServerConnection",
                                           "The class server %1 has no database %2.")
            .arg(server, config.database);
    }
    if (says("pg_hba.conf")) {
        return QCoreApplication::translate(
                   "ServerConnection", "The class server %1 does not let %2 in from this computer.")
            .arg(server, config.user);
    }
    if (says("could not connect") || says("connection refused") || says("timeout expired") ||
        says("could not translate host name") || says("No such file or directory") ||
        says("server closed the connection") || says("Network is unreachable") ||
        says("No route to host") || says("starting up") || says("shutting down")) {
        return QCoreApplication::translate("ServerConnection",
                                           "The class server %1 cannot be reached.")
            .arg(server);
    }
    // A message in wording not listed above is shown as it came, without the line break libpq puts
    // at its end.
    return QCoreApplication::translate("ServerConnection",
                                       "The class server %1 reported a problem: %2")
        .arg(server, driverMessage.trimmed());
}

bool openClassServer(const ServerConfig &config, const QString &connectionName, QSqlDatabase *db,
                     QString *error) {
    *db = QSqlDatabase();
    // The caller's handle is dropped above first, because Qt requires that no handle to a
    // connection is in use when it is removed.
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::removeDatabase(connectionName);
    }
    QString password;
    // The password and the driver are checked before a connection is added, so these early returns
    // have nothing to remove.
    if (!ServerConnection::readPasswordFile(config.passwordFile, &password, error)) {
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *error = QCoreApplication::translate(
            "ServerConnection",
            "Qt's PostgreSQL driver is not installed (the package libqt5sql5-psql).");
        return false;
    }
    QString failure;
    {
        // This handle must be gone before removeDatabase() below, hence the block around it;
        // `failure` is declared outside to carry the message out.
        QSqlDatabase opened = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
        opened.setHostName(config.host);
        opened.setPort(config.port);
        opened.setDatabaseName(config.database);
        opened.setUserName(config.user);
        opened.setPassword(password);
        QStringList options = {
            QStringLiteral("connect_timeout=%1").arg(ServerConnection::kConnectTimeoutSeconds),
            QStringLiteral("application_name=pelomar"), QStringLiteral("client_encoding=UTF8")};
        // libpq never encrypts a local socket; over the network TLS is required and a
        // certificate authority, when named, is the only one trusted.
        if (config.localSocket()) {
            options << QStringLiteral("sslmode=disable");
        } else {
            options << QStringLiteral("sslmode=") + quoted(config.sslMode);
            if (!config.caFile.isEmpty()) {
                options << QStringLiteral("sslrootcert=") + quoted(config.caFile);
            }
        }
        opened.setConnectOptions(options.join(QLatin1Char(';')));
        bool open = false;
        {
            const EnglishMessages english;
            open = opened.open();
        }
        if (open) {
            // An open connection needs the password no longer, so it is not kept in the settings.
            // *db then shares this connection; it does not open a second one.
            opened.setPassword(QString());
            *db = opened;
            return true;
        }
        failure = opened.lastError().databaseText();
        if (failure.isEmpty()) {
            failure = opened.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    *error = ServerConnection::describe(config, failure);
    return false;
}
