/*
 * Tests the binary record adapters of the hidden-app scan against a registry holding only the four
 * scan adapters, rebuilt by init before each test. write and read look up the adapter by the
 * value's meta type and run it over an in-memory writer or reader, while fields builds raw
 * numbered fields to mimic older or foreign data. Tests cover round trips, tolerant reading,
 * failures on truncated or incomplete data, permission categories and the class helpers.
 */
#include <QTest>

#include "kestrix_core/spyware_scan/spyware_scan_adapters.h"
#include "platform/storage/adapter_registry.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/not_enough_bytes_error.h"
#include "runner/test_registry.h"

namespace tst_spyware_scan_records {

using namespace kestrix::core;
using namespace kestrix::platform;

namespace {

// Sets every field, including the optional icon and description, so a round trip exercises them
// all.
ScannedApplication fullApp() {
  ScannedApplication app;
  app.name = "Watcher";
  app.bundleId = "com.example.watcher";
  // The explicit length keeps the embedded zero byte, which a plain C string would cut off.
  app.icon = QByteArray("\x89PNG\x00\x01", 6);
  app.type = ScanItemType::parentalControl;
  app.permissions = {"android.permission.CAMERA"};
  app.description = "Watches";
  app.risks = {{"Tracking", "Follows you"}, {"Reading", "Reads your messages"}};
  return app;
}

}  // namespace

class TestSpywareScanRecords : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    registry_.emplace();
    registerSpywareScanAdapters(*registry_);
  }

  // Each record writes its fields in ascending number and reads back equal.
  void recordsRoundTrip() {
    ScannedApplication bare = fullApp();
    // Clearing the optional fields checks that absent values also round-trip.
    bare.icon.reset();
    bare.description.reset();
    bare.risks.clear();
    for (const ScannedApplication& app : {fullApp(), bare}) {
      const QByteArray bytes = write(app);
      BinaryReader fields(bytes, *registry_);
      // The record starts with its type byte, 7 for a scanned application.
      QCOMPARE(fields.readByte(), quint8(7));
      QCOMPARE(read<ScannedApplication>(bytes), app);
    }
    // Duplicate ignored entries survive the round trip unchanged.
    const SpywareScanSettings settings{QDateTime(QDate(2026, 3, 1), QTime(9, 30)), {"a", "b", "a"}};
    QCOMPARE(read<SpywareScanSettings>(write(settings)), settings);
    const QByteArray risk = write(ScannedApplicationRisk{"Title", "Body"});
    BinaryReader riskFields(risk, *registry_);
    // Only fields 1 and 2 are written for a risk.
    QCOMPARE(riskFields.readFields().keys(), (QList<int>{1, 2}));
  }

  // Older or foreign data: unknown fields and class bytes, absent optional fields.
  void tolerantReading() {
    QCOMPARE(read<ScanItemType>(QByteArray(1, 7)), ScanItemType::dangerous);
    QCOMPARE(read<ScanItemType>(QByteArray(1, 4)), ScanItemType::ignoreList);

    const ScannedApplicationRisk risk =
        read<ScannedApplicationRisk>(fields({{0, QString("ignored")}, {1, QString("T")}, {2, QString("D")}}));
    QCOMPARE(risk, (ScannedApplicationRisk{"T", "D"}));

    const ScannedApplication app = read<ScannedApplication>(
        fields({{0, QString("N")}, {1, QString("b")}, {3, QVariant::fromValue(ScanItemType::ok)}, {9, 1}}));
    QCOMPARE(app.icon, std::nullopt);
    QCOMPARE(app.description, std::nullopt);
    QVERIFY(app.permissions.isEmpty() && app.risks.isEmpty());
  }

  void brokenRecordsFail() {
    const QByteArray whole = write(fullApp());
    // Cutting three bytes leaves the reader short, which raises NotEnoughBytesError rather than
    // yielding a partial app.
    QVERIFY_THROWS_EXCEPTION(NotEnoughBytesError, read<ScannedApplication>(whole.left(whole.size() - 3)));
    // A name alone lacks the required fields, so reading throws.
    QVERIFY_THROWS_EXCEPTION(std::exception, read<ScannedApplication>(fields({{0, QString("N")}})));
    // Text in field 0 of the settings throws instead of yielding a value.
    QVERIFY_THROWS_EXCEPTION(std::exception, read<SpywareScanSettings>(fields({{0, QString("not a date")}})));
  }

  void permissionCategories() {
    ScannedApplication app = fullApp();
    // Matching ignores case and repeated categories collapse, so five permissions give four types
    // in first-seen order, unknown included.
    app.permissions = {"android.permission.CAMERA", "android.permission.camera", "android.permission.READ_CONTACTS",
                       "something.else", "android.permission.ACCESS_COARSE_LOCATION"};
    QCOMPARE(app.getPermissionTypes(), (QList<PermissionType>{PermissionType::camera, PermissionType::contacts,
                                                              PermissionType::unknown, PermissionType::location}));
    app.permissions.clear();
    QVERIFY(app.getPermissionTypes().isEmpty());
    QCOMPARE(permissionTypeToString(PermissionType::camera), QString("PermissionType.camera"));
  }

  void classesAndTheirTexts() {
    const QList<std::pair<ScanItemType, bool>> risky = {{ScanItemType::dangerous, true},
                                                        {ScanItemType::parentalControl, true},
                                                        {ScanItemType::suspicious, true},
                                                        {ScanItemType::ok, false},
                                                        {ScanItemType::ignoreList, false}};
    for (const auto& [type, expected] : risky) {
      // Dangerous, parental and suspicious count as risky; ok and ignoreList do not.
      QCOMPARE(fullApp().copyWith(type).isDangerousOrSuspicious(), expected);
    }
    QCOMPARE(scanItemTypeToString(ScanItemType::ok), QString("ScanItemType.ok"));
    // copyWith changes only the class and keeps the risks.
    QCOMPARE(fullApp().copyWith(ScanItemType::ignoreList).risks, fullApp().risks);
  }

 private:
  template <typename T>
  QByteArray write(const T& value) {
    BinaryWriter writer(*registry_);
    // The adapter is found by meta type, so T must be a type one of the registered adapters
    // handles.
    registry_->byMetaType(QMetaType::fromType<T>())->writeVariant(writer, QVariant::fromValue(value));
    return writer.takeData();
  }

  template <typename T>
  T read(const QByteArray& bytes) {
    BinaryReader reader(bytes, *registry_);
    return registry_->byMetaType(QMetaType::fromType<T>())->readVariant(reader).template value<T>();
  }

  // Writes a raw numbered field map, so tests can build records the adapters would not write
  // themselves.
  QByteArray fields(const QMap<int, QVariant>& values) {
    BinaryWriter writer(*registry_);
    writer.writeFields(values);
    return writer.takeData();
  }

  // Held in an optional so init can rebuild the registry for each test.
  std::optional<AdapterRegistry> registry_;
};

KESTRIX_CORE_TEST(TestSpywareScanRecords)

}  // namespace tst_spyware_scan_records

#include "tst_spyware_scan_records.moc"
