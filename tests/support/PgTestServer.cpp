// SPDX-License-Identifier: GPL-3.0-or-later
#include "PgTestServer.h"

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextCodec>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// start() checks that initdb, pg_ctl and postgres can be run from here before it touches the
// test's folder; psql is started from here too.
const QString kBinaries = QStringLiteral("/usr/lib/postgresql/15/bin");
const QString kDatabase = QStringLiteral("pelomar_test");
// As root this name serves twice: as the system user that runuser switches to and as the database
// superuser. The two have to be equal, because peer authentication compares them.
const QString kServerUser = QStringLiteral("postgres");

// A port the kernel hands out as free; released at once for the server to take.
int freePort() {
    // SOCK_CLOEXEC keeps the descriptor out of a child that another thread might start meanwhile.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return 0;
    }
    // The braces zero the structure, so sin_port is 0, and that asks bind() to choose a free port.
    // getsockname() then tells which one it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    // 0 stands for a failure at any step; start() turns it into an error.
    return port;
}

// Peer authentication looks at the effective user of the connecting process, so the name comes
// from geteuid(). It is empty when the user has no passwd entry.
QString userName() {
    const passwd *entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// A value in postgresql.conf.
QString confQuoted(const QString &value) {
    // A quote inside a quoted value is written twice: /tmp/it's becomes '/tmp/it''s'.
    QString escaped = value;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// An argument of a psql meta-command such as \set.
QString psqlQuoted(const QString &value) {
    // The backslash has to be replaced first. A line feed becomes \n in the next step, and
    // doubling backslashes after that would turn it into \\n, which psql reads as a backslash and
    // an n. Line ends must be escaped at all because a meta-command stops at the end of its line.
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// The steps run in order and the first that fails ends the chain, so the message is that of the
// failing step. `error` must not be null.
bool writeWhole(const QString &path, const QByteArray &content, QFile::Permissions permissions,
                QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size() || !file.setPermissions(permissions)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Gives the path to the user and to the user's primary group. The leading :: picks the system call
// instead of this function of the same name. An unknown user and a refused change give the same
// message.
bool chown(const QString &path, const QString &user, QString *error) {
    const passwd *entry = ::getpwnam(user.toLocal8Bit().constData());
    if (!entry || ::chown(QFile::encodeName(path).constData(), entry->pw_uid, entry->pw_gid) != 0) {
        *error = QStringLiteral("cannot give %1 to the user %2").arg(path, user);
        return false;
    }
    return true;
}
} // namespace

// The path is made absolute because child processes run in serverFolder(), where a relative one
// would lead elsewhere. The port is taken here, so port() answers before start() and stays the
// same over a stop() and a new start(). The usual order of calls is setTls(), start(),
// createClass(), setPassword(), writeConfig().
PgTestServer::PgTestServer(const QString &folder)
    : m_folder(QDir(folder).absolutePath()), m_asPostgres(::geteuid() == 0), m_port(freePort()) {
    m_superuser = m_asPostgres ? kServerUser : userName();
}

PgTestServer::~PgTestServer() {
    // A destructor has nobody to report to, so the reason for a failed stop is dropped.
    if (m_running) {
        QString ignored;
        stop(&ignored);
    }
}

// Only stores the choice. start() writes the settings anew each time, so a change made while the
// server runs takes effect after stop() and the next start().
void PgTestServer::setTls(bool on) {
    m_tls = on;
}

// Everything that belongs to the server lies below this folder, so prepareFolder() can hand it
// over while the test's own folder keeps its owner.
QString PgTestServer::serverFolder() const {
    return m_folder + QStringLiteral("/pg");
}

QString PgTestServer::dataDir() const {
    return serverFolder() + QStringLiteral("/data");
}

// PostgreSQL puts a file named .s.PGSQL.<port> in here, and Linux limits the whole path of a
// socket to 107 bytes. The test's folder therefore needs a fairly short path.
QString PgTestServer::socketDir() const {
    return serverFolder() + QStringLiteral("/socket");
}

// The certificate is self-signed, so one file is both what the server presents and what a client
// checks it against.
QString PgTestServer::caFile() const {
    return serverFolder() + QStringLiteral("/server.crt");
}

QString PgTestServer::database() const {
    return kDatabase;
}

// The working directory is serverFolder(), so prepareFolder() must have run. The error text
// repeats the arguments, so a password belongs in `input`, as setPassword() does it.
bool PgTestServer::runAsServerUser(const QString &program, const QStringList &arguments,
                                   const QByteArray &input, QString *output, QString *error,
                                   int timeLimitMs) const {
    QStringList all = arguments;
    QString command = program;
    if (m_asPostgres) {
        // The -- ends runuser's own options; what follows is left to the program. `initdb -D x`
        // becomes `runuser -u postgres -- initdb -D x`.
        all = QStringList{QStringLiteral("-u"), kServerUser, QStringLiteral("--"), program} + all;
        command = QStringLiteral("/usr/sbin/runuser");
    }
    ChildProcess child(command, all);
    // The test's current folder may be closed to the server's user; this one is its own.
    child.setWorkingDirectory(serverFolder());
    child.setTimeLimit(timeLimitMs);
    child.setInput(input);
    const ChildProcess::Result result = child.run();
    // Filled before the exit code is checked, so a caller also gets what a failed program had
    // printed.
    if (output) {
        *output = QString::fromUtf8(result.out);
    }
    if (!result.exitedWith(0)) {
        *error = QStringLiteral("%1 %2: %3")
                     .arg(QFileInfo(program).fileName(), arguments.join(QLatin1Char(' ')),
                          result.describe());
        return false;
    }
    return true;
}

bool PgTestServer::prepareFolder(QString *error) {
    // mkpath() makes serverFolder() on the way and also succeeds when the folders exist. The data
    // folder is left to initdb.
    if (!QDir().mkpath(socketDir())) {
        *error = QStringLiteral("cannot make %1").arg(socketDir());
        return false;
    }
    // Without root the server runs as the test's own user, who can reach and write these folders
    // already.
    if (!m_asPostgres) {
        return true;
    }
    // The server's user passes through the test's folders to its own.
    for (QString at = m_folder; at != QLatin1String("/") && !at.isEmpty();
         at = QFileInfo(at).path()) {
        struct stat info {};
        // The climb goes from the test's folder up to, but not including, the root: /tmp/a/b,
        // /tmp/a, /tmp. A folder that cannot be examined ends it without an error.
        if (::stat(QFile::encodeName(at).constData(), &info) != 0) {
            break;
        }
        // Passing through needs only the search bit for others. A folder that has it, as /tmp
        // usually does, keeps its mode.
        if ((info.st_mode & S_IXOTH) != 0) {
            continue;
        }
        // Root could change anybody's folder, so the owner check is what limits this to folders of
        // the test's user. One bit is added: 0700 becomes 0701, which lets others pass but not
        // list the content. The mask 07777 strips the file type and keeps the sticky and set-id
        // bits.
        if (info.st_uid != ::geteuid() ||
            ::chmod(QFile::encodeName(at).constData(), (info.st_mode & 07777) | S_IXOTH) != 0) {
            *error = QStringLiteral("%1 cannot be passed by the user postgres").arg(at);
            return false;
        }
    }
    // serverFolder() must change hands before initdb runs, because initdb creates the data folder
    // in it as the server's user.
    return chown(serverFolder(), kServerUser, error) && chown(socketDir(), kServerUser, error);
}

// An existing pair is kept, so a client that was given caFile() before a restart can still check
// the server afterwards. With one of the two files missing, both are made again.
bool PgTestServer::makeCertificate(QString *error) {
    const QString key = serverFolder() + QStringLiteral("/server.key");
    if (QFileInfo::exists(caFile()) && QFileInfo::exists(key)) {
        return true;
    }
    ChildProcess openssl(QStringLiteral("openssl"),
                         {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                          QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                          QStringLiteral("-keyout"), key, QStringLiteral("-out"), caFile(),
                          QStringLiteral("-days"), QStringLiteral("3"), QStringLiteral("-subj"),
                          QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                          QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    const ChildProcess::Result made = openssl.run();
    if (!made.exitedWith(0)) {
        *error = QStringLiteral("openssl: ") + made.describe();
        return false;
    }
    // PostgreSQL refuses a private key that is open to other users. The certificate is public and
    // stays readable for clients under any user.
    QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(caFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::ReadOther);
    // openssl ran as the test's user, so as root both files still have to be given to the server's
    // user.
    return !m_asPostgres || (chown(key, kServerUser, error) && chown(caFile(), kServerUser, error));
}

// The test's settings live in a file of their own, rewritten at each start, so a changed setTls()
// gets through. postgresql.conf from initdb only gains an include at its end, where the included
// values win over earlier ones.
bool PgTestServer::writeServerSettings(QString *error) {
    // Socket permissions of 0777 let a client of any system user reach the server; pg_hba.conf
    // then decides how the client must identify itself.
    QStringList lines = {
        QStringLiteral("listen_addresses = '127.0.0.1'"),
        QStringLiteral("port = %1").arg(m_port),
        QStringLiteral("unix_socket_directories = ") + confQuoted(socketDir()),
        QStringLiteral("unix_socket_permissions = 0777"),
        QStringLiteral("max_connections = 40"),
        // A test's data need not survive a crash of the machine.
        QStringLiteral("fsync = off"),
        QStringLiteral("synchronous_commit = off"),
        QStringLiteral("full_page_writes = off"),
        QStringLiteral("password_encryption = 'scram-sha-256'"),
        QStringLiteral("ssl = ") + (m_tls ? QStringLiteral("on") : QStringLiteral("off")),
    };
    // start() makes the certificate only with TLS on, so the files are named only then.
    if (m_tls) {
        lines << QStringLiteral("ssl_cert_file = ") + confQuoted(caFile())
              << QStringLiteral("ssl_key_file = ") +
                     confQuoted(serverFolder() + QStringLiteral("/server.key"));
    }
    // The first line that matches a connection decides, so the superuser's line must stand before
    // the general one. With postgres as superuser, a socket connection as postgres is checked by
    // system user, while one as a pupil's role falls to the second line and needs a password. In
    // the reverse order the superuser would be asked for a password that was never set.
    const QString hba = QStringLiteral("local all %1 peer\n"
                                       "local all all scram-sha-256\n"
                                       "host all all 127.0.0.1/32 scram-sha-256\n")
                            .arg(m_superuser);
    // Both files belong to the server's user already, made by initdb.
    QFile settings(dataDir() + QStringLiteral("/pelomar-test.conf"));
    // Has to be asked before writeWhole() creates the file.
    const bool fresh = !settings.exists();
    if (!writeWhole(settings.fileName(), (lines.join(QLatin1Char('\n')) + '\n').toUtf8(),
                    QFile::ReadOwner | QFile::WriteOwner, error) ||
        !writeWhole(dataDir() + QStringLiteral("/pg_hba.conf"), hba.toUtf8(),
                    QFile::ReadOwner | QFile::WriteOwner, error)) {
        return false;
    }
    // On the first start pelomar-test.conf is created by root in this branch, and with mode 0600
    // the server could not read it until it changes hands.
    if (m_asPostgres && (!chown(settings.fileName(), kServerUser, error) ||
                         !chown(dataDir() + QStringLiteral("/pg_hba.conf"), kServerUser, error))) {
        return false;
    }
    // Appended once only, or each restart would add another include. The relative name is looked
    // up beside postgresql.conf.
    if (fresh) {
        QFile conf(dataDir() + QStringLiteral("/postgresql.conf"));
        if (!conf.open(QIODevice::Append) || conf.write("\ninclude 'pelomar-test.conf'\n") < 0) {
            *error = conf.errorString();
            return false;
        }
    }
    return true;
}

// The order matters: folders, initdb, certificate, settings, pg_ctl, database. Each step needs the
// results of those before it, and the first failure ends the start with its reason in *error. On a
// running server the call does nothing and succeeds.
bool PgTestServer::start(QString *error) {
    if (m_running) {
        return true;
    }
    for (const char *program : {"initdb", "pg_ctl", "postgres"}) {
        if (!QFileInfo(kBinaries + QLatin1Char('/') + QLatin1String(program)).isExecutable()) {
            *error = QStringLiteral("%1/%2 is missing: install postgresql-15")
                         .arg(kBinaries, QLatin1String(program));
            return false;
        }
    }
    // The constructor found no port; a later start() of this object fails the same way.
    if (m_port == 0) {
        *error = QStringLiteral("no free TCP port");
        return false;
    }
    if (!prepareFolder(error)) {
        return false;
    }
    // initdb writes PG_VERSION, so the file tells a data folder that is already set up. The answer
    // is kept from before initdb runs because it also decides about CREATE DATABASE below.
    const bool fresh = !QFileInfo::exists(dataDir() + QStringLiteral("/PG_VERSION"));
    QString ignored;
    // The superuser gets no password here, as it comes in through the socket by peer.
    if (fresh && !runAsServerUser(kBinaries + QStringLiteral("/initdb"),
                                  {QStringLiteral("-D"), dataDir(), QStringLiteral("-U"),
                                   m_superuser, QStringLiteral("-E"), QStringLiteral("UTF8"),
                                   QStringLiteral("--locale=C"), QStringLiteral("--no-sync"),
                                   QStringLiteral("--auth-local=peer"),
                                   QStringLiteral("--auth-host=scram-sha-256")},
                                  {}, &ignored, error, 120000)) {
        return false;
    }
    // Not before initdb, which refuses a data folder that already has files in it, and not after
    // pg_ctl, since the server reads the settings and the certificate as it starts.
    if ((m_tls && !makeCertificate(error)) || !writeServerSettings(error)) {
        return false;
    }
    // pg_ctl waits up to 60 s for the server. The child's limit of 90 s is longer, so pg_ctl can
    // report its own timeout before it is ended.
    if (!runAsServerUser(kBinaries + QStringLiteral("/pg_ctl"),
                         {QStringLiteral("-D"), dataDir(), QStringLiteral("-l"),
                          serverFolder() + QStringLiteral("/server.log"), QStringLiteral("-w"),
                          QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")},
                         {}, &ignored, error, 90000)) {
        // pg_ctl says little about the cause; the server's log has it. The last 2000 bytes are
        // enough for the final messages.
        QFile log(serverFolder() + QStringLiteral("/server.log"));
        if (log.open(QIODevice::ReadOnly)) {
            *error +=
                QStringLiteral("\nserver log:\n") + QString::fromUtf8(log.readAll().right(2000));
        }
        return false;
    }
    // Set before the database is created: if that fails, the destructor still stops the server.
    m_running = true;
    if (fresh) {
        QString output;
        // psql() cannot be used for this, since it connects to the very database that is being
        // created. The statement goes through "postgres", which initdb provides.
        if (!runAsServerUser(
                kBinaries + QStringLiteral("/psql"),
                {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), socketDir(),
                 QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-U"), m_superuser,
                 QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-v"),
                 QStringLiteral("ON_ERROR_STOP=1")},
                QStringLiteral("CREATE DATABASE %1;\n").arg(kDatabase).toUtf8(), &output, error)) {
            return false;
        }
    }
    return true;
}

// The fast mode disconnects clients instead of waiting for them to leave. m_running is not asked,
// so stopping a server that is down returns false with pg_ctl's complaint.
bool PgTestServer::stop(QString *error) {
    QString ignored;
    if (!runAsServerUser(kBinaries + QStringLiteral("/pg_ctl"),
                         {QStringLiteral("-D"), dataDir(), QStringLiteral("-m"),
                          QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("-t"),
                          QStringLiteral("60"), QStringLiteral("stop")},
                         {}, &ignored, error, 90000)) {
        return false;
    }
    // Reached only after success; after a failed stop the flag stays and the destructor tries
    // again.
    m_running = false;
    return true;
}

// -X skips the user's psqlrc, which could change the output. ON_ERROR_STOP makes psql end with a
// non-zero code at a failed statement; without it psql would go on and end with 0, and the call
// would count as a success. Columns are separated by |, so SELECT 1, 'a' gives "1|a". `output` may
// be null.
bool PgTestServer::psql(const QString &sql, QString *output, QString *error) const {
    QString ignored;
    return runAsServerUser(kBinaries + QStringLiteral("/psql"),
                           {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"),
                            QStringLiteral("-t"), QStringLiteral("-h"), socketDir(),
                            QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-U"),
                            m_superuser, QStringLiteral("-d"), kDatabase, QStringLiteral("-v"),
                            QStringLiteral("ON_ERROR_STOP=1")},
                           sql.toUtf8(), output ? output : &ignored, error);
}

bool PgTestServer::createClass(const QString &className, const QString &teacher,
                               const QStringList &pupils, QString *error) const {
    // The counter goes up first, giving pupils-1.txt, pupils-2.txt and so on, so each call has its
    // own list.
    const QString list = serverFolder() + QStringLiteral("/pupils-%1.txt").arg(++m_listNumber);
    // One pupil per line. The test's user writes the file but the script may read it as the
    // server's user, hence the read permission for others.
    if (!writeWhole(list, (pupils.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
                    error)) {
        return false;
    }
    QString ignored;
    // As root the script too runs as postgres, so that user must be able to read the source
    // folder. Naming bash makes the script's own execute bit unnecessary.
    if (!runAsServerUser(QStringLiteral("bash"),
                         {QStringLiteral(PELOMAR_SOURCE_DIR "/scripts/class-server.sh"),
                          QStringLiteral("--class"), className, QStringLiteral("--teacher"),
                          teacher, QStringLiteral("--pupils"), list, QStringLiteral("-h"),
                          socketDir(), QStringLiteral("-p"), QString::number(m_port),
                          QStringLiteral("-U"), m_superuser, QStringLiteral("-d"), kDatabase},
                         {}, &ignored, error)) {
        return false;
    }
    // Kept only after success. writeConfig() names this class, so after two successful calls it
    // writes the second.
    m_className = className;
    return true;
}

// \set stores each value and psql quotes it where it is used: :"role" as an identifier,
// :'password' as a string. A role o'neil travels as 'o''neil' and arrives unchanged. The two SET
// lines last for this session only and must come before ALTER ROLE.
bool PgTestServer::setPassword(const QString &role, const QString &password, QString *error) const {
    // Both reach psql as variables, which it quotes; the server's log never holds a failed
    // statement with the password in it.
    const QString sql = QStringLiteral("\\set role %1\n\\set password %2\n"
                                       "SET log_min_error_statement = panic;\n"
                                       "SET log_statement = 'none';\n"
                                       "ALTER ROLE :\"role\" PASSWORD :'password';\n")
                            .arg(psqlQuoted(role), psqlQuoted(password));
    return psql(sql, nullptr, error);
}

// Needs a folder that exists and a class from createClass(); without one the class entry is empty.
// An empty result means that one of the two files could not be written.
QString PgTestServer::writeConfig(const QString &folder, const QString &role,
                                  const QString &password, bool tcp) const {
    const QString passwordName = QStringLiteral("pelomar-server.password");
    QString ignored;
    QFile::remove(folder + QLatin1Char('/') + passwordName);
    if (!writeWhole(folder + QLatin1Char('/') + passwordName, password.toUtf8() + '\n',
                    QFile::ReadOwner | QFile::WriteOwner, &ignored)) {
        return QString();
    }
    const QString path = folder + QLatin1Char('/') + QStringLiteral("pelomar-server.conf");
    // QSettings loads an existing file and keeps the keys that are not set again. Without the
    // removal, sslmode and ca_file from an earlier call with tcp would survive in a configuration
    // for the socket.
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    // Has to be set before the file is written; without it, Qt 5 writes letters such as ä as
    // escape sequences.
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    settings.beginGroup(QStringLiteral("server"));
    // PostgreSQL's client library takes a host that begins with a slash as a socket folder.
    settings.setValue(QStringLiteral("host"), tcp ? QStringLiteral("127.0.0.1") : socketDir());
    settings.setValue(QStringLiteral("port"), m_port);
    settings.setValue(QStringLiteral("database"), kDatabase);
    settings.setValue(QStringLiteral("class"), m_className);
    settings.setValue(QStringLiteral("user"), role);
    // Just the file name, as the password file lies beside the configuration.
    settings.setValue(QStringLiteral("password_file"), passwordName);
    if (tcp) {
        settings.setValue(QStringLiteral("sslmode"), QStringLiteral("require"));
        settings.setValue(QStringLiteral("ca_file"), caFile());
    }
    settings.endGroup();
    // sync() writes the file now, so the status checked next includes the writing.
    settings.sync();
    return settings.status() == QSettings::NoError ? path : QString();
}
