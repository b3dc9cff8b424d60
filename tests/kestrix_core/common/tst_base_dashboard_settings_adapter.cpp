/*
 * Checks BaseDashboardSettingsAdapter against hand-built byte strings. Each string is a field
 * count, then for each field its index followed by a typed value, and storedDate builds the typed
 * date value. Write must produce exactly the expected bytes, and read must rebuild the settings
 * and consume every byte. Read skips fields it does not know. Input that ends too early throws
 * NotEnoughBytesError, while a field 0 of the wrong kind throws some other StorageError.
 */
#include <QtEndian>
#include <QTest>

#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "platform/storage/adapter_registry.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/not_enough_bytes_error.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_base_dashboard_settings_adapter {

using namespace kestrix::core;
using namespace kestrix::platform;

namespace {

// The value has a millisecond remainder, so a round trip must keep millisecond precision. Because
// its spec is local time, storedDate writes the UTC flag as 0.
const QDateTime kScanned = QDateTime::fromMSecsSinceEpoch(1'767'225'600'123, Qt::LocalTime);

// A typed date-time value of the store: tag 6, milliseconds (8 bytes LE), UTC flag.
QByteArray storedDate(const QDateTime& date) {
  // The result is always 10 bytes: the tag, 8 bytes of milliseconds and the flag.
  QByteArray bytes(1, char(6));
  // The value is converted to little-endian and its raw bytes are then copied, so the byte order
  // does not depend on the host.
  qint64 msecs = qToLittleEndian(date.toMSecsSinceEpoch());
  bytes.append(reinterpret_cast<const char*>(&msecs), sizeof msecs);
  bytes.append(char(date.timeSpec() == Qt::UTC ? 1 : 0));
  return bytes;
}

}  // namespace

class TestBaseDashboardSettingsAdapter : public QObject {
  Q_OBJECT

 private slots:
  void writesOneField_data() {
    QTest::addColumn<BaseDashboardSettings>("settings");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("scanned") << BaseDashboardSettings{kScanned} << QByteArray("\x01\x00", 2) + storedDate(kScanned);
    // An absent date is still written as field 0, with a single zero byte as its value, rather
    // than being left out.
    QTest::newRow("never scanned") << BaseDashboardSettings{} << QByteArray("\x01\x00\x00", 3);
  }

  void writesOneField() {
    QFETCH(BaseDashboardSettings, settings);
    QFETCH(QByteArray, bytes);
    AdapterRegistry registry;
    BinaryWriter writer(registry);
    BaseDashboardSettingsAdapter().write(writer, settings);
    QCOMPARE(writer.data(), bytes);

    BinaryReader reader(bytes, registry);
    QVERIFY(BaseDashboardSettingsAdapter().read(reader) == settings);
    // atEnd proves that read consumed the whole record and stopped at its end.
    QVERIFY(reader.atEnd());
  }

  void readsFieldLists_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<BaseDashboardSettings>("expected");
    // The "unknown field ignored" row declares a count of 2 so that this extra field is counted.
    const QByteArray extraField = QByteArray("\x05", 1) + QByteArray("\x01\x01", 2);  // field 5 = true
    QTest::newRow("no fields") << QByteArray(1, '\0') << BaseDashboardSettings{};
    QTest::newRow("unknown field ignored")
        << QByteArray("\x02\x00", 2) + storedDate(kScanned) + extraField << BaseDashboardSettings{kScanned};
    QTest::newRow("only an unknown field") << QByteArray("\x01", 1) + extraField << BaseDashboardSettings{};
  }

  void readsFieldLists() {
    QFETCH(QByteArray, bytes);
    QFETCH(BaseDashboardSettings, expected);
    AdapterRegistry registry;
    BinaryReader reader(bytes, registry);
    QVERIFY(BaseDashboardSettingsAdapter().read(reader) == expected);
  }

  void rejectsBadData_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("outOfData");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("count without fields") << QByteArray("\x01", 1) << true;
    // Dropping 3 bytes removes the UTC flag and the last two millisecond bytes.
    QTest::newRow("cut date") << (QByteArray("\x01\x00", 2) + storedDate(kScanned)).chopped(3) << true;
    QTest::newRow("field 0 is a string") << QByteArray("\x01\x00\x04\x01\x00\x00\x00x", 8) << false;
    QTest::newRow("field 0 is a bool") << QByteArray("\x01\x00\x01\x01", 4) << false;
  }

  void rejectsBadData() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, outOfData);
    AdapterRegistry registry;
    BinaryReader reader(bytes, registry);
    if (outOfData) {
      QVERIFY_THROWS_EXCEPTION(NotEnoughBytesError, BaseDashboardSettingsAdapter().read(reader));
    } else {
      try {
        BaseDashboardSettingsAdapter().read(reader);
        QFAIL("read a field 0 of the wrong kind");
      } catch (const StorageError& error) {
        // The error must be a StorageError but not the truncation subtype, which keeps the two
        // kinds of failure apart.
        QVERIFY(!dynamic_cast<const NotEnoughBytesError*>(&error));
      }
    }
  }
};

KESTRIX_CORE_TEST(TestBaseDashboardSettingsAdapter)

}  // namespace tst_base_dashboard_settings_adapter

#include "tst_base_dashboard_settings_adapter.moc"
