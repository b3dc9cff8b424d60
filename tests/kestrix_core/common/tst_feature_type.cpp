/*
 * Pins down each FeatureType member: its index, name, weight, title and one-byte stored form. It
 * also covers how indexes outside the enum and unknown stored bytes are handled. The storage
 * checks first run a FeatureTypeAdapter directly against a BinaryWriter and BinaryReader that
 * share an AdapterRegistry. A final check stores the value inside a field record through the
 * registry.
 */
#include <QTest>

#include "kestrix_core/common/feature_type.h"
#include "kestrix_core/common/feature_type_adapter.h"
#include "platform/storage/adapter_registry.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/not_enough_bytes_error.h"
#include "runner/test_registry.h"

namespace tst_feature_type {

using namespace kestrix::core;
using namespace kestrix::platform;

class TestFeatureType : public QObject {
  Q_OBJECT

 private slots:
  void members_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("weight");
    QTest::addColumn<QString>("title");
    // The index column must match each member's position in kAllFeatureTypes, since the test
    // fetches the member by that index.
    QTest::newRow("0") << 0 << "dashboard" << 5.0 << "__";
    QTest::newRow("1") << 1 << "spywareScan" << 0.04 << "Hidden App Scan";
    QTest::newRow("2") << 2 << "sarv" << 0.039 << "Data breach monitor";
    QTest::newRow("3") << 3 << "deviceCheck" << 0.038 << "Device system check";
    QTest::newRow("4") << 4 << "unlockCatcher" << 0.037 << "Unlock catcher";
    QTest::newRow("5") << 5 << "virtualLocation" << 0.036 << "Virtual location";
    QTest::newRow("6") << 6 << "antiSpySetup" << 0.035 << "Anti-spy setup";
    QTest::newRow("7") << 7 << "sharedLoginChecker" << 0.034 << "Shared login checker";
    QTest::newRow("8") << 8 << "spyCamDetector" << 0.033 << "Spy cam detector";
    QTest::newRow("9") << 9 << "theftAlarm" << 0.037 << "Anti-theft Alarm";
    QTest::newRow("10") << 10 << "adBlocker" << 0.032 << "Ad blocker";
  }

  void members() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(double, weight);
    QFETCH(QString, title);
    const FeatureType type = kAllFeatureTypes.at(index);
    QCOMPARE(featureTypeIndex(type), index);
    // featureTypeFromIndex must invert featureTypeIndex for every member.
    QCOMPARE(featureTypeFromIndex(index), std::optional(type));
    QCOMPARE(featureTypeName(type), name);
    // The string form is the name with a "FeatureType." prefix.
    QCOMPARE(featureTypeToString(type), "FeatureType." + name);
    QCOMPARE(featureTypeWeight(type), weight);
    QCOMPARE(featureTypeTitle(type), title);

    // Stored as exactly one byte, the index, and read back.
    AdapterRegistry registry;
    // An empty registry is enough here, because the adapter is called directly rather than looked
    // up.
    BinaryWriter writer(registry);
    FeatureTypeAdapter().write(writer, type);
    QCOMPARE(writer.data(), QByteArray(1, char(index)));
    BinaryReader reader(writer.data(), registry);
    QCOMPARE(FeatureTypeAdapter().read(reader), type);
    // atEnd confirms that read consumed only the single byte that was written.
    QVERIFY(reader.atEnd());
  }

  void indexesOutsideTheEnum() {
    QCOMPARE(featureTypeFromIndex(-1), std::nullopt);
    // 11 is one past the last member, so it has no member, like -1.
    QCOMPARE(featureTypeFromIndex(11), std::nullopt);
  }

  void unknownStoredBytesReadAsDashboard_data() {
    QTest::addColumn<int>("byte");
    QTest::newRow("11") << 11;
    QTest::newRow("255") << 255;
  }

  void unknownStoredBytesReadAsDashboard() {
    QFETCH(int, byte);
    AdapterRegistry registry;
    const QByteArray data(1, char(byte));
    BinaryReader reader(data, registry);
    // Unlike featureTypeFromIndex, which gives nullopt, the adapter maps an unknown stored byte to
    // dashboard instead of failing.
    QCOMPARE(FeatureTypeAdapter().read(reader), FeatureType::dashboard);
  }

  void storedInsideOtherRecordsThroughTheRegistry() {
    AdapterRegistry registry;
    // Registering the adapter is what lets writeFields and readFields carry a FeatureType inside a
    // QVariant.
    registry.registerAdapter(std::make_shared<FeatureTypeAdapter>());
    BinaryWriter writer(registry);
    writer.writeFields({{0, QVariant::fromValue(FeatureType::theftAlarm)}});
    BinaryReader reader(writer.data(), registry);
    QCOMPARE(reader.readFields().value(0).value<FeatureType>(), FeatureType::theftAlarm);
    // count 1, field 0, registered value: type 13, payload length 1, the index byte.
    QCOMPARE(writer.data(), QByteArray("\x01\x00\x09\x0d\x01\x00\x00\x00\x09", 9));
  }

  void missingByteIsAnOutOfDataError() {
    AdapterRegistry registry;
    // An empty view gives the reader no bytes. Here read must throw, rather than fall back to
    // dashboard as it does for an unknown byte.
    BinaryReader reader(QByteArrayView(), registry);
    QVERIFY_THROWS_EXCEPTION(NotEnoughBytesError, FeatureTypeAdapter().read(reader));
  }
};

KESTRIX_CORE_TEST(TestFeatureType)

}  // namespace tst_feature_type

#include "tst_feature_type.moc"
