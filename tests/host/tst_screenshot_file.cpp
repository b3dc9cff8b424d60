#include <QDir>
#include <QFile>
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

// Where the host's `screenshot` command may write, under the most permissive umask.
class TestScreenshotFile : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString data_;
  QString outside_;  // a file beside the data directory that no screenshot may reach

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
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
    QVERIFY(QDir(data_).removeRecursively());
  }

  // A bare name lands in the data directory, an absolute path where it says; both 0600, an
  // existing file replaced whole and narrowed.
  void writesPrivateFilesAtBareNamesAndAbsolutePaths() {
    const PermissiveUmask umask;
    for (const QString& name : {QStringLiteral("shot.png"), data_ + QStringLiteral("/../data/absolute.png")}) {
      const QString written = name.contains(u'/') ? QDir::cleanPath(name) : data_ + u'/' + name;
      {
        QFile loose(written);
        QVERIFY(loose.open(QIODevice::WriteOnly));
        loose.write("a longer old content");
        loose.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
      }
      const std::unique_ptr<QFile> file = openScreenshotFile(data_, name);
      QCOMPARE(file->write("png"), 3);
      file->close();
      QFile read(written);
      QVERIFY(read.open(QIODevice::ReadOnly));
      QCOMPARE(read.readAll(), QByteArray("png"));
      QCOMPARE(PermissiveUmask::modeOf(written), mode_t(0600));
    }
  }

  void refuses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    QTest::newRow("up and out") << "../outside.txt" << "bare file name";
    QTest::newRow("a relative folder") << "sub/x.png" << "bare file name";
    QTest::newRow("dot dot") << ".." << "needs a file name";
    QTest::newRow("a link at a bare name") << "linked.png" << "symbolic link";
    QTest::newRow("a link at an absolute path") << "@/linked.png" << "symbolic link";
    QTest::newRow("a link to a process file") << "proc.png" << "symbolic link";
    QTest::newRow("a process file") << "/proc/self/mem" << "/proc, /sys or /dev";
    QTest::newRow("a device") << "/dev/null" << "/proc, /sys or /dev";
    QTest::newRow("through a folder link") << "@/system/self/x.png" << "/proc, /sys or /dev";
    QTest::newRow("a pipe") << "pipe.png" << "regular file";
    QTest::newRow("a folder") << "folder" << "regular file";
  }

  void refuses() {
    QFETCH(QString, name);
    QFETCH(QString, why);
    QVERIFY(QFile::link(outside_, data_ + "/linked.png"));
    QVERIFY(QFile::link("/proc/self/comm", data_ + "/proc.png"));
    QVERIFY(QFile::link("/proc", data_ + "/system"));
    QVERIFY(::mkfifo(QFile::encodeName(data_ + "/pipe.png").constData(), 0600) == 0);
    QVERIFY(QDir(data_).mkdir("folder"));
    name.replace(u'@', data_);
    try {
      openScreenshotFile(data_, name);
      QFAIL("The name was taken");
    } catch (const std::invalid_argument& refused) {
      QVERIFY2(QString::fromUtf8(refused.what()).contains(why), refused.what());
    }
  }
};

KESTRIX_CORE_TEST(TestScreenshotFile)

}  // namespace tst_screenshot_file

#include "tst_screenshot_file.moc"
