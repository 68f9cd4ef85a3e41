// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/ScoreFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ScoreFolder::ScoreFolder() {
    m_startName = QDir::currentPath();
    m_fd = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        return;
    }
    const QString viaProc = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    if (QFileInfo(viaProc).isDir()) {
        m_base = viaProc;
    } else if (!m_startName.isEmpty()) {
        // Without /proc the name from the start is the next best thing; it can at worst
        // fail, never become "/score.json".
        m_base = m_startName;
    }
}

ScoreFolder::~ScoreFolder() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

QString ScoreFolder::filePath(const QString &name) const {
    return m_base.isEmpty() ? QString() : m_base + QLatin1Char('/') + name;
}

QString ScoreFolder::displayPath(const QString &name) const {
    QString folder = m_startName;
    if (m_fd >= 0) {
        char link[8192];
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(m_fd);
        const ssize_t length = ::readlink(proc.constData(), link, sizeof link);
        if (length > 0 && size_t(length) < sizeof link) {
            folder = QFile::decodeName(QByteArray(link, int(length)));
        }
    }
    if (folder.isEmpty()) {
        folder = QStringLiteral("(the folder pelomar was started from)");
    }
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + name);
}

bool ScoreFolder::isDeleted() const {
    struct stat info {};
    return m_fd >= 0 && ::fstat(m_fd, &info) == 0 && info.st_nlink == 0;
}
