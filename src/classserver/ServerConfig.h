// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the class server is and who connects to it: the group [server] of an INI file.
struct ServerConfig {
    QString host; // a host name or address, or a socket folder (begins with '/')
    int port = 5432;
    QString database;
    QString className;    // key "class"
    QString user;         // the pupil's (or teacher's) role
    QString passwordFile; // key "password_file"; relative to the configuration file's folder
    QString sslMode = QStringLiteral("require"); // key "sslmode": require, verify-ca, verify-full
    QString caFile; // key "ca_file", relative like passwordFile; may be empty

    bool localSocket() const;

    // The file a pupil's folder holds when its answers go to a class server.
    static QString defaultFileName();

    // Reads an INI file (group [server]). False with a sentence in *error when the file
    // cannot be read or a key is missing or invalid; an sslmode weaker than require is
    // refused for a host that is not a local socket.
    static bool read(const QString &file, ServerConfig *config, QString *error);
};
