// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/CsvExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>

#include <cerrno>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace CsvExport {
namespace {

QString quoted(const QString &path) {
    return QCoreApplication::translate("ProgressPage", "“%1”").arg(QDir::toNativeSeparators(path));
}

// "marks" and "marks." both become "marks.csv", while "marks.txt" stays as it is. A path ending in
// a slash has no file name to extend and is returned unchanged.
QString withExtension(const QString &path) {
    const QFileInfo info(path);
    if (!info.suffix().isEmpty() || info.fileName().isEmpty()) {
        return path;
    }
    return path.endsWith(QLatin1Char('.')) ? path + QStringLiteral("csv")
                                           : path + QStringLiteral(".csv");
}

// Follows a chain of links as the save does, to the name that is finally written.
QString finalName(const QString &path) {
    QFileInfo info(path);
    // The limit ends a circle of links, such as a to b and back to a, which would otherwise be
    // followed for ever.
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

QString notAFile(const QString &path, mode_t mode) {
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("ProgressPage", "%1 is a folder, not a file")
            .arg(quoted(path));
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QCoreApplication::translate("ProgressPage",
                                           "%1 is a device, not a file; nothing was written")
            .arg(quoted(path));
    }
    if (S_ISFIFO(mode)) {
        return QCoreApplication::translate("ProgressPage",
                                           "%1 is a pipe (FIFO), not a file; nothing was written")
            .arg(quoted(path));
    }
    if (S_ISSOCK(mode)) {
        return QCoreApplication::translate("ProgressPage",
                                           "%1 is a socket, not a file; nothing was written")
            .arg(quoted(path));
    }
    return QCoreApplication::translate("ProgressPage", "%1 is not a regular file")
        .arg(quoted(path));
}

// Missing, read-only and full places are told of the folder, a refused permission of the path
// itself. A code not listed gives an empty string.
QString byErrno(int code, const QString &path) {
    const QString folder = QFileInfo(path).absolutePath();
    switch (code) {
    // inspect() takes ENOENT from stat() as a new name, so when its folder check passes ENOENT on,
    // it is the folder that is missing.
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("ProgressPage", "the folder %1 does not exist")
            .arg(quoted(folder));
    case EROFS:
        return QCoreApplication::translate("ProgressPage",
                                           "the folder %1 is on a disk that can only be read")
            .arg(quoted(folder));
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("ProgressPage", "the disk of %1 is full")
            .arg(quoted(folder));
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("ProgressPage", "you are not allowed to write to %1")
            .arg(quoted(path));
    default:
        return QString();
    }
}

} // namespace

// Looks without opening or creating anything: stat() tells what stands at the final name, and
// access() whether that file, or the folder of a new name, takes writing. "marks" in a writable
// folder without such a file gives the path "marks.csv", replacesExisting false and no problem.
// The answer holds for that moment only, so write() still checks each of its own steps.
Target inspect(const QString &chosenPath) {
    Target target;
    if (chosenPath.isEmpty()) {
        target.problem = QCoreApplication::translate("ProgressPage", "no file was chosen");
        return target;
    }
    target.path = withExtension(chosenPath);
    // The checks below use the end of the link chain, while `path` keeps the link's own name.
    const QString written = finalName(target.path);
    if (QFileInfo(target.path).isSymLink()) {
        target.linkLeadsTo = written;
    }
    struct stat status {};
    if (::stat(QFile::encodeName(written).constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            target.problem = notAFile(written, status.st_mode);
            return target;
        }
        // Set before the permission check, so a target can report both an existing file and a
        // problem with it.
        target.replacesExisting = true;
        if (::access(QFile::encodeName(written).constData(), W_OK) != 0) {
            target.problem = byErrno(errno, written);
        }
        return target;
    }
    // ENOENT also covers a link to a file not yet there and a missing folder; the folder check
    // below tells these apart.
    if (errno != ENOENT) {
        target.problem = byErrno(errno, written);
        return target;
    }
    // A new name: its folder must exist and take new files.
    const QByteArray folder = QFile::encodeName(QFileInfo(written).absolutePath());
    if (::access(folder.constData(), W_OK) != 0) {
        target.problem = byErrno(errno, written);
        // An empty problem means that writing is allowed, so a refusal without a message of its
        // own needs this general one.
        if (target.problem.isEmpty()) {
            target.problem = QCoreApplication::translate("ProgressPage", "%1 cannot be written")
                                 .arg(quoted(written));
        }
    }
    return target;
}

QString reason(const QString &systemError, const QString &path) {
    // The toolkit reports the system's error as its text only: the common ones are found by
    // that text and told in our words.
    for (const int code : {ENOENT, ENOTDIR, EROFS, ENOSPC, EDQUOT, EACCES, EPERM}) {
        const QString system = qt_error_string(code);
        // Every string contains the empty one, so a code without a text would match any error. The
        // search is for a part, since the message may have more words around the system's text.
        if (!system.isEmpty() && systemError.contains(system, Qt::CaseInsensitive)) {
            return byErrno(code, path);
        }
    }
    return systemError;
}

// `problem` must point to a string: it is set on each failure and left alone on success.
bool write(const QSqlDatabase &db, const Target &target, QString *problem,
           const HistoryCsv::MistakeNamer &nameMistake) {
    if (!target.problem.isEmpty()) {
        *problem = target.problem;
        return false;
    }
    // Opened under the chosen name, not `linkLeadsTo`, because QSaveFile follows a link itself.
    QSaveFile out(target.path);
    if (!out.open(QIODevice::WriteOnly)) {
        *problem = reason(out.errorString(), target.path);
        return false;
    }
    QString error;
    // A failure with an empty error is told as a history that could not be read; any text goes
    // through reason() like an error of the file.
    if (!HistoryCsv::write(db, out, &error, nameMistake)) {
        // Gives up the temporary file, so an existing export keeps its old content.
        out.cancelWriting();
        *problem = error.isEmpty() ? QCoreApplication::translate("ProgressPage",
                                                                 "the history could not be read")
                                   : reason(error, target.path);
        return false;
    }
    // The last rows may leave the buffer only here, so a full disk can still show up at this
    // point.
    if (!out.commit()) {
        *problem = reason(out.errorString(), target.path);
        return false;
    }
    return true;
}

} // namespace CsvExport
