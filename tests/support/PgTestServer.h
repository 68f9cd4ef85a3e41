// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A PostgreSQL 15 server of a test's own: initdb in the test's folder, a private socket
// folder and TCP port, password authentication (scram-sha-256) for every role but the
// superuser, which connects through the socket as the system user that runs the server
// ("postgres" when the test runs as root, since PostgreSQL refuses to run as root). Nothing
// is shared between two instances, so tests may run side by side.
class PgTestServer {
public:
    explicit PgTestServer(const QString &folder); // a scratch folder the test owns
    ~PgTestServer();                              // stops a server still running
    PgTestServer(const PgTestServer &) = delete;
    PgTestServer &operator=(const PgTestServer &) = delete;

    // Before start(): ssl=on with a self-signed certificate made by openssl (caFile()).
    void setTls(bool on);
    // initdb the first time, then pg_ctl start; waits until it accepts connections. Fails,
    // with the reason, when the server's programs are missing.
    bool start(QString *error);
    // pg_ctl stop -m fast; start() again keeps the data.
    bool stop(QString *error);
    bool running() const { return m_running; }

    QString socketDir() const;
    int port() const { return m_port; } // a free TCP port on 127.0.0.1, chosen once
    QString caFile() const;
    QString database() const; // a database created for the test
    QString superuser() const { return m_superuser; }

    // Runs SQL as the superuser through psql (statements on stdin, unaligned rows without
    // headers, stopping at the first error), its output in *output.
    bool psql(const QString &sql, QString *output, QString *error) const;
    // Runs scripts/class-server.sh against the test database.
    bool createClass(const QString &className, const QString &teacher, const QStringList &pupils,
                     QString *error) const;
    // Sets a role's password (through psql's standard input, never on a command line).
    bool setPassword(const QString &role, const QString &password, QString *error) const;
    // Writes a password file (mode 0600) and a pelomar-server.conf for `role` of the class the
    // last createClass() made into `folder`; host is the socket folder, or 127.0.0.1 when
    // tcp is true (then sslmode require and ca_file). Returns the configuration's path.
    QString writeConfig(const QString &folder, const QString &role, const QString &password,
                        bool tcp) const;

private:
    // Runs one of the server's programs (or another) as the server's system user.
    bool runAsServerUser(const QString &program, const QStringList &arguments,
                         const QByteArray &input, QString *output, QString *error,
                         int timeLimitMs = 60000) const;
    bool prepareFolder(QString *error);
    bool makeCertificate(QString *error);
    bool writeServerSettings(QString *error);
    QString serverFolder() const;
    QString dataDir() const;

    QString m_folder;
    QString m_superuser;
    bool m_asPostgres = false;
    bool m_tls = false;
    bool m_running = false;
    int m_port = 0;
    mutable QString m_className;
    mutable int m_listNumber = 0;
};
