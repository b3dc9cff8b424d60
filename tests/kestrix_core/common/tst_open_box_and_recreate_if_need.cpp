/*
 * Exercises openBoxAndRecreateIfNeed. When a box's file cannot be read, the helper moves the file
 * aside, opens an empty box in its place and reports one crash event. Each test writes a real box
 * into a temporary directory with a RecordStore and may damage the file's bytes. It then opens the
 * box through the helper, with a RecordingCrashReporter installed in init and removed in cleanup.
 * Cases cover a healthy box, four kinds of unreadable file, a box held by another store, and a
 * name that fails every step.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "kestrix_core/common/open_box_and_recreate_if_need.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/storage/box_in_use_error.h"
#include "platform/storage/crc32.h"
#include "runner/test_registry.h"

namespace tst_open_box_and_recreate_if_need {

using namespace kestrix::core;
using namespace kestrix::platform;

namespace {

// Two different 32-byte keys: a box written with one must not open with the other.
const QByteArray kKey(32, 'k');
const QByteArray kOtherKey(32, 'o');

// Writes two records into the box "scans", encrypted with `key` when given.
void writeHealthyBox(const QString& dir, std::optional<QByteArray> key = std::nullopt) {
  RecordStore store;
  store.init(dir);
  // waitFor runs each coroutine to completion, so the open and both puts finish in order before
  // the function returns.
  Box<QString> box = QCoro::waitFor(store.openBox<QString>("scans", key));
  QCoro::waitFor(box.put("first", "one"));
  QCoro::waitFor(box.put("second", "two"));
}

// Reads the whole file, lets change edit the bytes in memory, then rewrites the file in full. A
// QVERIFY failure here returns only from this helper, not from the calling test.
void damage(const QString& path, const std::function<void(QByteArray&)>& change) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  file.close();
  change(bytes);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Gives the first record of a plain box an operation the store does not know, with checksums
// that match: the frame is intact, its record unreadable.
void breakFirstRecord(QByteArray& bytes) {
  constexpr qsizetype frame = 12;  // after the header of a plain box
  constexpr qsizetype body = frame + 12;
  // Frame layout as used here: a little-endian body length at frame, the body checksum at frame+4,
  // a checksum over those first 8 bytes at frame+8, and the body from frame+12. The first body
  // byte is overwritten, then both checksums are recomputed, so only the record content is wrong.
  bytes[body] = char(0x7f);
  const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + frame);
  // The body checksum must be rewritten first, because the header checksum covers the four bytes
  // that hold it.
  qToLittleEndian(crc32(QByteArrayView(bytes).sliced(body, length)), bytes.data() + frame + 4);
  qToLittleEndian(crc32(QByteArrayView(bytes).sliced(frame, 8)), bytes.data() + frame + 8);
}

// Whether opening `name` with recovery fails with an E.
template <typename E>
bool openingFailsWith(RecordStore& store, const QString& name) {
  // Only E is caught; any other exception is not handled here.
  bool failed = false;
  auto open = [&]() -> QCoro::Task<> {
    try {
      co_await openBoxAndRecreateIfNeed<QString>(store, name);
    } catch (const E&) {
      failed = true;
    }
  };
  QCoro::waitFor(open());
  return failed;
}

}  // namespace

class TestOpenBoxAndRecreateIfNeed : public QObject {
  Q_OBJECT

  std::shared_ptr<RecordingCrashReporter> reporter_;

 private slots:
  void init() {
    // A fresh reporter per test keeps events and breadcrumbs from carrying over between tests. It
    // is started before it is installed.
    reporter_ = std::make_shared<RecordingCrashReporter>();
    QCoro::waitFor(reporter_->start({"dsn"}));
    installCrashReporter(reporter_);
  }
  void cleanup() { installCrashReporter(nullptr); }

  void healthyBoxOpensWithItsRecords() {
    QTemporaryDir dir;
    writeHealthyBox(dir.path());
    RecordStore store;
    store.init(dir.path());
    Box<QString> box = QCoro::waitFor(openBoxAndRecreateIfNeed<QString>(store, "scans"));
    QCOMPARE(box.values(), (QList<QString>{"one", "two"}));
    // A healthy open must report nothing.
    QVERIFY(reporter_->events().isEmpty());
  }

  void unreadableBoxIsSetAsideAndOpensEmpty_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("unreadable record") << "unreadable record";
    QTest::newRow("truncated header") << "truncated";
    QTest::newRow("wrong key") << "wrong key";
    QTest::newRow("records of another type") << "other type";
  }

  void unreadableBoxIsSetAsideAndOpensEmpty() {
    QFETCH(QString, fault);
    QTemporaryDir dir;
    const QString path = dir.filePath("scans.box");
    std::optional<QByteArray> key;
    // The wrong-key case writes an encrypted box and opens it with the other key. The other faults
    // use a plain box, because breakFirstRecord assumes the plain header size.
    if (fault == "wrong key") {
      writeHealthyBox(dir.path(), kKey);
      key = kOtherKey;
    } else {
      writeHealthyBox(dir.path());
    }
    if (fault == "unreadable record") damage(path, breakFirstRecord);
    // Keeping only three bytes leaves the header incomplete.
    if (fault == "truncated") damage(path, [](QByteArray& b) { b.truncate(3); });
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The damaged bytes are saved so the test can check that the aside copy holds exactly them.
    const QByteArray damagedBytes = original.readAll();
    original.close();

    RecordStore store;
    store.init(dir.path());
    Box<QString> box;
    if (fault == "other type") {
      // No damage is needed here: the stored records are valid strings, but opening them as qint64
      // must still be treated as unreadable.
      Box<qint64> numbers = QCoro::waitFor(openBoxAndRecreateIfNeed<qint64>(store, "scans"));
      QVERIFY(numbers.isOpen() && numbers.isEmpty());
    } else {
      box = QCoro::waitFor(openBoxAndRecreateIfNeed<QString>(store, "scans", key));
      QVERIFY(box.isOpen() && box.isEmpty());
    }

    // One recovery gives exactly one event and one breadcrumb naming the box.
    QCOMPARE(reporter_->events().size(), 1);
    QCOMPARE(reporter_->breadcrumbs(), (QList<std::optional<QString>>{QStringLiteral("Failed open box scans")}));
    // The file is moved aside under a suffixed name; the pattern accepts whatever follows the
    // dash.
    const QStringList aside = QDir(dir.path()).entryList({"scans.box.aside-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damagedBytes);
  }

  // A box that another process holds is in use, not unreadable: the failure reaches the
  // caller unreported and the file stays where it is.
  void boxInUseIsLeftAsItIs() {
    QTemporaryDir dir;
    writeHealthyBox(dir.path());
    RecordStore holder;
    holder.init(dir.path());
    Box<QString> held = QCoro::waitFor(holder.openBox<QString>("scans"));
    RecordStore store;
    store.init(dir.path());
    // The second store fails because holder still has the box open.
    QVERIFY(openingFailsWith<BoxInUseError>(store, "scans"));
    QVERIFY(reporter_->events().isEmpty());
    QVERIFY(QDir(dir.path()).entryList({"scans.box.aside-*"}, QDir::Files).isEmpty());
    QCOMPARE(held.values(), (QList<QString>{"one", "two"}));
    // Once holder closes its boxes, the untouched file opens again with both records.
    holder.closeAll();
    QCOMPARE(QCoro::waitFor(store.openBox<QString>("scans")).values(), (QList<QString>{"one", "two"}));
  }

  // An invalid name fails every step: both reports are made and the last failure surfaces.
  void failedSecondOpeningReachesTheCaller() {
    QTemporaryDir dir;
    RecordStore store;
    store.init(dir.path());
    // The slash makes the name invalid. Catching StorageError also takes any subclass of it.
    QVERIFY(openingFailsWith<StorageError>(store, "bad/name"));
    // After the failed open, recovery tries a delete, and that delete is the failure recorded
    // last.
    QCOMPARE(reporter_->breadcrumbs(), (QList<std::optional<QString>>{QStringLiteral("Failed open box bad/name"),
                                                                      QStringLiteral("Failed delete box bad/name")}));
  }
};

KESTRIX_CORE_TEST(TestOpenBoxAndRecreateIfNeed)

}  // namespace tst_open_box_and_recreate_if_need

#include "tst_open_box_and_recreate_if_need.moc"
