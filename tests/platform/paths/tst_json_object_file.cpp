#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "platform/paths/json_object_file.h"
#include "runner/test_registry.h"

namespace tst_json_object_file {

using kestrix::platform::kLargestJsonObjectFile;
using kestrix::platform::readJsonObjectFile;

namespace {

// One JSON object of exactly `size` bytes.
QByteArray objectOfSize(qint64 size) {
  const QByteArray start = R"({"key": "value")";
  return start + QByteArray(size - start.size() - 1, ' ') + '}';
}

}  // namespace

class TestJsonObjectFile : public QObject {
  Q_OBJECT

 private slots:
  // A file is read up to the limit: one that holds more, a device that never ends included,
  // is refused after the limit and a byte, naming the file.
  void readsAFileUpToItsLimit_data() {
    QTest::addColumn<QString>("path");      // empty: a file holding `content` in a folder of the test
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("taken");
    QTest::newRow("at the limit") << QString() << objectOfSize(kLargestJsonObjectFile) << true;
    QTest::newRow("a byte past the limit") << QString() << objectOfSize(kLargestJsonObjectFile + 1) << false;
    QTest::newRow("/dev/zero") << "/dev/zero" << QByteArray() << false;
    QTest::newRow("/dev/urandom") << "/dev/urandom" << QByteArray() << false;
  }
  void readsAFileUpToItsLimit() {
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    if (path.isEmpty()) {
      QFile file(dir.filePath("given.json"));
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
      path = file.fileName();
    }
    try {
      const std::optional<QJsonObject> read = readJsonObjectFile(path, QStringLiteral("the given file"));
      QVERIFY(taken);
      QCOMPARE(read.value_or(QJsonObject()).value("key"), QJsonValue("value"));
    } catch (const std::runtime_error& refused) {
      QVERIFY2(!taken, refused.what());
      QCOMPARE(QString::fromUtf8(refused.what()), "The given file " + path + " holds more than 8 MiB");
    }
  }

  // A pipe, as a shell's process substitution gives one, is read until its writer closes it.
  void readsAPipeToItsEnd() {
    int ends[2];
    QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
    const QByteArray json = R"({"key": "value"})";
    QCOMPARE(::write(ends[1], json.constData(), size_t(json.size())), ssize_t(json.size()));
    ::close(ends[1]);
    const std::optional<QJsonObject> read =
        readJsonObjectFile(QStringLiteral("/dev/fd/%1").arg(ends[0]), QStringLiteral("the given file"));
    ::close(ends[0]);
    QCOMPARE(read.value_or(QJsonObject()).value("key"), QJsonValue("value"));
  }
};

KESTRIX_APPLESS_TEST(TestJsonObjectFile)

}  // namespace tst_json_object_file

#include "tst_json_object_file.moc"
