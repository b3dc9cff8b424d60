/*
 * Checks how openScreenshotFile turns a name into a file it opens for writing, and which names it
 * refuses. Each data row starts from a fresh data directory made by init and a file outside.txt
 * beside it. The writes rows put old content in place first, then check that the written bytes
 * replace it whole with mode 0600. The refuses rows fill the directory with other files, links, a
 * pipe, a folder and a socket, then expect std::invalid_argument naming the rule. Every row ends
 * in cleanup, which checks outside.txt is untouched and clears the data directory.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>
#include <sys/stat.h>

#include "host/screenshot_file.h"
#include "platform/support/permissive_umask.h"
#include "runner/test_registry.h"

namespace tst_screenshot_file {

using kestrix::host::openScreenshotFile;
using kestrix::testing::PermissiveUmask;

// The eight bytes every PNG file starts with.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Where the host's `screenshot` command may write, under the most permissive umask.
class TestScreenshotFile : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString data_;
  // A "@/../outside.txt" style path would resolve here, so cleanup checking its content catches
  // any write that escaped.
  QString outside_;  // a file beside the data directory that no screenshot may reach

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    // dir_ lives as long as the test object, so these paths are the same for every row; only the
    // data directory is rebuilt each time.
    data_ = dir_.filePath("data");
    outside_ = dir_.filePath("outside.txt");
    QVERIFY(QDir().mkpath(data_));
    QFile file(outside_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
  }

  void cleanup() {
    QFile file(outside_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
    // Removing the directory lets each row create its links, pipe and socket again without
    // collisions.
    QVERIFY(QDir(data_).removeRecursively());
  }

  // A bare name ending in .png lands in the data directory, new or over an earlier
  // screenshot (a PNG file); an absolute path goes where it says, outside the data directory
  // over any regular file. The file is 0600 and replaced whole.
  void writes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("old");  // what was there; null for nothing
    QTest::newRow("a new bare name") << "shot.png" << QByteArray();
    QTest::newRow("an earlier screenshot") << "shot.png" << QByteArray(kPngSignature) + "a longer old content";
    QTest::newRow("a suffix in capitals") << "Shot.PNG" << QByteArray();
    // With a data directory of /t/data, '@' gives "/t/data/../absolute.txt", which cleanPath turns
    // into "/t/absolute.txt" beside the data directory.
    QTest::newRow("an absolute path over any file") << "@/../absolute.txt" << QByteArray("a longer old content");
    QTest::newRow("an absolute path into the data directory")
        << "@/../data/./shot.png" << QByteArray(kPngSignature) + "a longer old content";
  }

  void writes() {
    QFETCH(QString, name);
    QFETCH(QByteArray, old);
    const PermissiveUmask umask;
    name.replace(u'@', data_);
    // A name with a slash is compared as a cleaned absolute path; a bare "shot.png" is expected at
    // "/t/data/shot.png".
    const QString written = name.contains(u'/') ? QDir::cleanPath(name) : data_ + u'/' + name;
    if (!old.isNull()) {
      QFile loose(written);
      QVERIFY(loose.open(QIODevice::WriteOnly));
      loose.write(old);
      // The old file is left at 0604, so the 0600 check below shows the opened file's mode does
      // not come from what was there before.
      loose.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    }
    const std::unique_ptr<QFile> file = openScreenshotFile(data_, name);
    QCOMPARE(file->write("png"), 3);
    file->close();
    QFile read(written);
    QVERIFY(read.open(QIODevice::ReadOnly));
    // The old content is longer than three bytes, so an exact match shows nothing of it is left at
    // the end.
    QCOMPARE(read.readAll(), QByteArray("png"));
    QCOMPARE(PermissiveUmask::modeOf(written), mode_t(0600));
  }

  // What the data directory holds besides screenshots is never a bare name's target, nor is
  // anything reached through a link or into the system's trees.
  void refuses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    QTest::newRow("up and out") << "../outside.txt" << "bare file name";
    QTest::newRow("a relative folder") << "sub/x.png" << "bare file name";
    QTest::newRow("dot dot") << ".." << "ends in .png";
    QTest::newRow("a new name without .png") << "shot.jpg" << "ends in .png";
    QTest::newRow("the accounts file") << "local-accounts.json" << "ends in .png";
    QTest::newRow("the lock") << "host.lock" << "ends in .png";
    QTest::newRow("the control socket") << "control.sock" << "ends in .png";
    QTest::newRow("a file that is no PNG") << "photo.png" << "only a PNG file";
    QTest::newRow("an empty file") << "empty.png" << "only a PNG file";
    QTest::newRow("a link at a bare name") << "linked.png" << "symbolic link";
    QTest::newRow("a link to a PNG file") << "picture-link.png" << "symbolic link";
    QTest::newRow("a link at an absolute path") << "@/linked.png" << "symbolic link";
    QTest::newRow("the accounts file by its absolute path") << "@/local-accounts.json" << "ends in .png";
    // The leading slash before the data directory's own absolute path doubles the slash, so the
    // path reaches the lock only after cleaning.
    QTest::newRow("the lock by a path around") << "/@/../data/./host.lock" << "ends in .png";
    QTest::newRow("a file that is no PNG by its absolute path") << "@/photo.png" << "only a PNG file";
    QTest::newRow("a link to a process file") << "proc.png" << "symbolic link";
    QTest::newRow("a process file") << "/proc/self/mem" << "/proc, /sys or /dev";
    QTest::newRow("a device") << "/dev/null" << "/proc, /sys or /dev";
    // "system" links to /proc, so this path leads through the link into /proc/self.
    QTest::newRow("through a folder link") << "@/system/self/x.png" << "/proc, /sys or /dev";
    QTest::newRow("a pipe") << "pipe.png" << "regular file";
    QTest::newRow("a folder") << "folder.png" << "regular file";
  }

  void refuses() {
    QFETCH(QString, name);
    QFETCH(QString, why);
    const QMap<QString, QByteArray> kept{{"local-accounts.json", "{\"users\": []}"},
                                         {"host.lock", "4242\n"},
                                         {"photo.png", "\xff\xd8\xff\xe0 a picture of another kind"},
                                         {"empty.png", ""},
                                         {"picture.png", QByteArray(kPngSignature) + "kept"}};
    for (auto file = kept.begin(); file != kept.end(); ++file) {
      QFile write(data_ + u'/' + file.key());
      QVERIFY(write.open(QIODevice::WriteOnly) && write.write(file.value()) == file.value().size());
    }
    // Each link sits at a name ending in .png, so only the link check can refuse it.
    QVERIFY(QFile::link(outside_, data_ + "/linked.png"));
    QVERIFY(QFile::link(data_ + "/picture.png", data_ + "/picture-link.png"));
    QVERIFY(QFile::link("/proc/self/comm", data_ + "/proc.png"));
    QVERIFY(QFile::link("/proc", data_ + "/system"));
    QVERIFY(::mkfifo(QFile::encodeName(data_ + "/pipe.png").constData(), 0600) == 0);
    QVERIFY(QDir(data_).mkdir("folder.png"));
    QLocalServer socket;
    // The socket must still exist at the end, so a refused name may not remove it.
    QVERIFY(socket.listen(data_ + "/control.sock"));
    name.replace(u'@', data_);
    try {
      openScreenshotFile(data_, name);
      // Reached only when the call returns without throwing; its result is dropped.
      QFAIL("The name was taken");
    } catch (const std::invalid_argument& refused) {
      QVERIFY2(QString::fromUtf8(refused.what()).contains(why), refused.what());
    }
    // Every kept file must hold its exact content after the refusal, so a refused name may not
    // truncate one.
    for (auto file = kept.begin(); file != kept.end(); ++file) {
      QFile read(data_ + u'/' + file.key());
      QVERIFY(read.open(QIODevice::ReadOnly));
      QCOMPARE(read.readAll(), file.value());
    }
    QVERIFY(QFileInfo(data_ + "/control.sock").exists());
  }
};

KESTRIX_CORE_TEST(TestScreenshotFile)

}  // namespace tst_screenshot_file

#include "tst_screenshot_file.moc"
