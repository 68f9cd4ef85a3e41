// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ClassFolder.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ClassFolder::pupilFolders(const QString &classFolder, QStringList &folders, QString &error) {
    folders.clear();
    // Read with the system's calls, not QDir, which says nothing of why a folder cannot be
    // listed.
    const QByteArray encoded = QFile::encodeName(classFolder);
    DIR *dir = ::opendir(encoded.constData());
    if (!dir) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    QStringList names;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        struct stat info {};
        // Links to folders count: a teacher may gather the pupils' folders that way.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode)) {
            names.append(QFile::decodeName(entry->d_name));
        }
    }
    ::closedir(dir);
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(),
              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    const QDir base(classFolder);
    for (const QString &name : names) {
        folders.append(base.filePath(name));
    }
    return true;
}
