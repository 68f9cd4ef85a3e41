// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/HistoryJournal.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

using Mode = HistoryJournal::Mode;
Q_DECLARE_METATYPE(Mode)

// The journal the history is written with, by the f_type statfs gives for its folder: DELETE on
// the file systems reached over a network, TRUNCATE on local ones.
class TestHistoryJournal : public QObject {
    Q_OBJECT
private slots:
    void byFileSystem_data();
    void byFileSystem();
    void thisFolder();
};

void TestHistoryJournal::byFileSystem_data() {
    QTest::addColumn<qint64>("type");
    QTest::addColumn<Mode>("mode");
    const Mode network = Mode::Delete;
    const Mode local = Mode::Truncate;
    QTest::newRow("NFS") << qint64(0x6969) << network;
    QTest::newRow("SMB") << qint64(0x517B) << network;
    QTest::newRow("CIFS") << qint64(0xFF534D42) << network;
    // A magic with its top bit set, as a signed f_type gives it.
    QTest::newRow("CIFS, negative") << qint64(qint32(0xFF534D42)) << network;
    QTest::newRow("SMB2") << qint64(0xFE534D42) << network;
    QTest::newRow("9p") << qint64(0x01021997) << network;
    QTest::newRow("FUSE (sshfs)") << qint64(0x65735546) << network;
    QTest::newRow("OpenAFS") << qint64(0x5346414F) << network;
    QTest::newRow("kAFS") << qint64(0x6B414653) << network;
    QTest::newRow("Ceph") << qint64(0x00C36400) << network;
    QTest::newRow("Lustre") << qint64(0x0BD00BD0) << network;
    QTest::newRow("ext4") << qint64(0xEF53) << local;
    QTest::newRow("Btrfs") << qint64(0x9123683E) << local;
    QTest::newRow("XFS") << qint64(0x58465342) << local;
    QTest::newRow("tmpfs") << qint64(0x01021994) << local;
    QTest::newRow("overlay") << qint64(0x794C7630) << local;
    QTest::newRow("FAT") << qint64(0x4D44) << local;
}

void TestHistoryJournal::byFileSystem() {
    QFETCH(qint64, type);
    QFETCH(Mode, mode);
    QCOMPARE(HistoryJournal::modeFor(type), mode);
    QCOMPARE(HistoryJournal::isNetworkFileSystem(type), mode == Mode::Delete);
}

void TestHistoryJournal::thisFolder() {
    QTemporaryDir dir;
    const int folder =
        ::open(QFile::encodeName(dir.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    struct statfs info {};
    QCOMPARE(::fstatfs(folder, &info), 0);
    QCOMPARE(HistoryJournal::modeForFolder(folder), HistoryJournal::modeFor(qint64(info.f_type)));
    ::close(folder);
    // A folder that cannot be told: the mode that is safe everywhere.
    QCOMPARE(HistoryJournal::modeForFolder(-1), Mode::Delete);
    QCOMPARE(QByteArray(HistoryJournal::pragmaValue(Mode::Truncate)), QByteArray("TRUNCATE"));
    QCOMPARE(QByteArray(HistoryJournal::pragmaValue(Mode::Delete)), QByteArray("DELETE"));
}

QTEST_GUILESS_MAIN(TestHistoryJournal)
#include "tst_historyjournal.moc"
