// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

struct ServerConfig;

// Opens a QPSQL connection named `connectionName` for the configuration, on the calling
// thread, replacing one of that name. The password is read from the password file only: a
// missing or unreadable file, or one that its group or others may read, is refused. TLS in
// the configured sslmode (with the certificate authority file when one is named) unless the
// host is a local socket. False with a sentence in *error that names the cause (server not
// reached, password refused, certificate refused, no TLS) and never holds the password; the
// connection is removed then and *db left invalid.
bool openClassServer(const ServerConfig &config, const QString &connectionName, QSqlDatabase *db,
                     QString *error);

namespace ServerConnection {
// Seconds the connection waits for the server before it gives up.
constexpr int kConnectTimeoutSeconds = 5;
// The password file's first line; false with a sentence in *error.
bool readPasswordFile(const QString &file, QString *password, QString *error);
// The sentence for an error of the driver, by its cause.
QString describe(const ServerConfig &config, const QString &driverMessage);
} // namespace ServerConnection
