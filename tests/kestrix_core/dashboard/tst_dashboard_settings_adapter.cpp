/*
 * Checks the binary adapters for DashboardSettings and its scan-date entries, against a registry
 * holding the three adapters involved. The round-trip case writes a record, reads its raw field
 * map to see which indexes were written, then reads it back through the adapter and compares. The
 * other cases write field maps by hand. They check that missing optional fields read as defaults
 * and that missing or mistyped fields raise StorageError.
 */
#include <QTest>

#include "kestrix_core/common/feature_type_adapter.h"
#include "kestrix_core/dashboard/dashboard_settings_adapter.h"
#include "kestrix_core/dashboard/last_scan_feature_date_adapter.h"
#include "platform/storage/adapter_registry.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_dashboard_settings_adapter {

using namespace kestrix::core;
using namespace kestrix::platform;

namespace {

using Fields = QMap<int, QVariant>;

// A fixed first-use time with a nonzero millisecond part, so the round trip must keep
// milliseconds.
const QDateTime kFirstUse = QDateTime::fromMSecsSinceEpoch(1'767'225'600'123, Qt::LocalTime);

}  // namespace

class TestDashboardSettingsAdapter : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // A new registry per case, with the feature-type and scan-date adapters registered alongside
    // the settings adapter.
    registry_.emplace();
    registry_->registerAdapter(std::make_shared<FeatureTypeAdapter>());
    registry_->registerAdapter(std::make_shared<LastScanFeatureDateAdapter>());
    registry_->registerAdapter(std::make_shared<DashboardSettingsAdapter>());
  }

  // Five fields in index order; the stored lists keep their duplicates.
  void writesFiveFieldsAndReadsThemBack_data() {
    QTest::addColumn<DashboardSettings>("settings");
    DashboardSettings fresh = DashboardSettings::defaults(kFirstUse);
    QTest::newRow("default record") << fresh;
    DashboardSettings used = fresh;
    used.shownInfoPopups = {FeatureType::sarv, FeatureType::spywareScan, FeatureType::sarv};
    used.shownNewFeaturePopups = {FeatureType::theftAlarm};
    QTest::newRow("popups shown") << used;
    // copyWith sets a review date three days after first use, so only this row writes a valid
    // field 2.
    QTest::newRow("reviewed") << used.copyWith(kFirstUse.addDays(3));
    DashboardSettings withScanDates = fresh;
    withScanDates.lastScanFeatureDates = {{FeatureType::deviceCheck, kFirstUse.addSecs(60)}};
    QTest::newRow("scan dates") << withScanDates;
  }

  void writesFiveFieldsAndReadsThemBack() {
    QFETCH(DashboardSettings, settings);
    BinaryWriter writer(*registry_);
    DashboardSettingsAdapter().write(writer, settings);

    BinaryReader fields(writer.data(), *registry_);
    const QMap<int, QVariant> written = fields.readFields();
    QCOMPARE(written.keys(), (QList<int>{0, 1, 2, 3, 4}));
    // Field 2, the review date, is valid only when one is set; the defaults leave it invalid.
    QCOMPARE(written.value(2).isValid(), settings.lastReviewDate.has_value());

    BinaryReader reader(writer.data(), *registry_);
    QVERIFY(DashboardSettingsAdapter().read(reader) == settings);
    // The adapter must consume the whole record, leaving nothing unread.
    QVERIFY(reader.atEnd());
  }

  void copyWithKeepsThePopupsAndEmptiesTheScanDates() {
    DashboardSettings settings = DashboardSettings::defaults(kFirstUse);
    settings.shownInfoPopups = {FeatureType::sarv};
    settings.shownNewFeaturePopups = {FeatureType::theftAlarm};
    settings.lastScanFeatureDates = {{FeatureType::sarv, kFirstUse}};
    // The review date is the only value copyWith takes. The scan dates are dropped even though one
    // was set just above.
    const DashboardSettings reviewed = settings.copyWith(kFirstUse.addDays(1));
    QCOMPARE(reviewed.firstUseDate, kFirstUse);
    QCOMPARE(reviewed.shownInfoPopups, settings.shownInfoPopups);
    QCOMPARE(reviewed.shownNewFeaturePopups, settings.shownNewFeaturePopups);
    QCOMPARE(reviewed.lastReviewDate, std::optional(kFirstUse.addDays(1)));
    QVERIFY(reviewed.lastScanFeatureDates.isEmpty());
  }

  // Only field 0 is required; absent lists are empty, an absent review date is none.
  void readsMissingFieldsAsEmpty() {
    BinaryWriter writer(*registry_);
    writer.writeFields({{0, kFirstUse}});
    BinaryReader reader(writer.data(), *registry_);
    QVERIFY(DashboardSettingsAdapter().read(reader) == DashboardSettings::defaults(kFirstUse));
  }

  void rejectsUndecodableRecords_data() {
    QTest::addColumn<Fields>("fields");
    // Each row breaks one rule: field 0 missing, field 0 of the wrong type, a popup list of plain
    // numbers instead of feature types, or a review date of the wrong type.
    QTest::newRow("no first-use date") << Fields{{1, QVariantList{}}};
    QTest::newRow("first-use date is text") << Fields{{0, QStringLiteral("2026")}};
    QTest::newRow("popup list of numbers") << Fields{{0, kFirstUse}, {1, QVariantList{2}}};
    QTest::newRow("review date is a bool") << Fields{{0, kFirstUse}, {2, true}};
  }

  void rejectsUndecodableRecords() {
    QFETCH(Fields, fields);
    BinaryWriter writer(*registry_);
    writer.writeFields(fields);
    BinaryReader reader(writer.data(), *registry_);
    QVERIFY_THROWS_EXCEPTION(StorageError, DashboardSettingsAdapter().read(reader));
  }

  void scanDateRecordNeedsBothFields() {
    BinaryWriter writer(*registry_);
    // Only field 0, the feature type, is written. Without the date field the entry is rejected.
    writer.writeFields({{0, QVariant::fromValue(FeatureType::sarv)}});
    BinaryReader reader(writer.data(), *registry_);
    QVERIFY_THROWS_EXCEPTION(StorageError, LastScanFeatureDateAdapter().read(reader));
  }

 private:
  std::optional<AdapterRegistry> registry_;
};

KESTRIX_CORE_TEST(TestDashboardSettingsAdapter)

}  // namespace tst_dashboard_settings_adapter

#include "tst_dashboard_settings_adapter.moc"
