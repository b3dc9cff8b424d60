/*
 * Tests IOSVirtualLocationRepo and the adapter for its VirtualLocationSettings record, using a
 * RecordStore in a fresh temporary directory for each test. init makes the directory and opens the
 * store. Calling openStore again mimics a restart over the same files, and cleanup drops the
 * store. Each repo is built through create, which waits on IOSVirtualLocationRepo::create with the
 * settings box and the fake clock, so every date read back comes from clock_.
 */
#include <QTemporaryDir>
#include <QTest>

#include "kestrix_core/common/fake_feature_repo.h"
#include "kestrix_core/dashboard/dashboard_adapters.h"
#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_core/virtual_location/ios_virtual_location_repo.h"
#include "kestrix_core/virtual_location/virtual_location_settings_adapter.h"
#include "platform/async/fake_clock.h"
#include "platform/storage/adapter_registry.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/record_store.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_ios_virtual_location_repo {

using namespace kestrix::core;
using namespace kestrix::platform;

namespace {

// The box holding dashboard settings, by its fixed name; a scan's date is expected in it.
const QString kSettingsBox = QStringLiteral("repos_settings_key");
const QString kLocationBox = QString::fromLatin1(IOSVirtualLocationRepo::kBoxName);
const QString kLocationKey = QString::fromLatin1(IOSVirtualLocationRepo::kSettingsKey);

}  // namespace

class TestIOSVirtualLocationRepo : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test; dir_ is emplaced first because openStore reads its path.
  void init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
    openStore();
  }

  // Drops the store after each test; the next init then replaces dir_.
  void cleanup() { store_.reset(); }

  // The first start stores the default record; a later start keeps what is stored.
  void writesTheDefaultRecordOnlyOnTheFirstStart() {
    // The first create finds no record and writes {false, false} under kLocationKey.
    create();
    QCOMPARE(openBoxNow<VirtualLocationSettings>(*store_, kLocationBox).get(kLocationKey),
             std::optional(VirtualLocationSettings{false, false}));

    // Stores {true, true} and reopens the store to mimic a restart. The second create must keep
    // that record, and a length of 1 shows it added no second one.
    QCoro::waitFor(openBoxNow<VirtualLocationSettings>(*store_, kLocationBox).put(kLocationKey, {true, true}));
    openStore();
    create();
    QCOMPARE(openBoxNow<VirtualLocationSettings>(*store_, kLocationBox).length(), 1);
    QCOMPARE(openBoxNow<VirtualLocationSettings>(*store_, kLocationBox).get(kLocationKey),
             std::optional(VirtualLocationSettings{true, true}));
  }

  // The finished score counts in the total, but the feature adds no facts.
  void takesPartInTheTotalWithoutFacts() {
    std::unique_ptr<IOSVirtualLocationRepo> location = create();
    // 100 - 0.036 is 99.964, the score that the JSON below expects.
    QCOMPARE(location->getScore(), 100 - 0.036);
    // A fake feature scoring 99.99 with one fact. The dashboard total still equals the location's
    // own score, and only the fake's facts appear in the chat info.
    FakeFeatureRepo breaches(FeatureType::sarv, settingsBox(), clock_, 99.99);
    breaches.facts = {{"Breaches", 0}};
    std::unique_ptr<DashboardRepo> dashboard = QCoro::waitFor(
        DashboardRepo::create(*store_, {location.get(), &breaches}, settingsBox(), [] { return true; }, clock_));
    QCOMPARE(dashboard->getScore(), 100 - 0.036);
    QCOMPARE(QString::fromStdString(dashboard->getGeneralChatInfo().dump()),
             QStringLiteral(R"({"score":99.964,"Data breach monitor":{"Breaches":0}})"));
  }

  void scanRecordsItsDateUnderItsTitle() {
    std::unique_ptr<IOSVirtualLocationRepo> location = create();
    // There is no date before the first scan; afterwards it is exactly the fake clock's now, since
    // the clock never moved.
    QVERIFY(!location->getLastScanDate());
    QCoro::waitFor(location->scan());
    QCOMPARE(location->getLastScanDate(), std::optional(clock_.now()));
    // The scan's record is keyed by the feature's title in the settings box.
    QVERIFY(settingsBox().containsKey(QStringLiteral("Virtual location")));
  }

  // Two required booleans; a record without them cannot be decoded.
  void adapterNeedsBothFlags() {
    AdapterRegistry registry;
    registry.registerAdapter(std::make_shared<VirtualLocationSettingsAdapter>());
    BinaryWriter writer(registry);
    // Writing both flags and reading them back gives an equal value, so write and read agree on
    // the field order.
    VirtualLocationSettingsAdapter().write(writer, {false, true});
    BinaryReader reader(writer.data(), registry);
    QCOMPARE(VirtualLocationSettingsAdapter().read(reader), (VirtualLocationSettings{false, true}));

    BinaryWriter partial(registry);
    // Only field 0 is written; read must throw StorageError for the missing second flag.
    partial.writeFields({{0, false}});
    BinaryReader partialReader(partial.data(), registry);
    QVERIFY_THROWS_EXCEPTION(StorageError, VirtualLocationSettingsAdapter().read(partialReader));
  }

 private:
  // Resets first, so the old store is gone before the new one opens the same directory, then
  // registers the dashboard adapters and the virtual location adapter.
  void openStore() {
    store_.reset();
    store_.emplace(clock_);
    store_->init(dir_->path());
    registerDashboardAdapters(*store_);
    store_->registerAdapter(std::make_shared<VirtualLocationSettingsAdapter>());
  }

  // Opens the settings box from the current store on each call, so it follows a reopened store.
  Box<BaseDashboardSettings> settingsBox() { return openBoxNow<BaseDashboardSettings>(*store_, kSettingsBox); }

  std::unique_ptr<IOSVirtualLocationRepo> create() {
    return QCoro::waitFor(IOSVirtualLocationRepo::create(*store_, settingsBox(), clock_));
  }

  // Declared before dir_ and store_, so it is destroyed after them; dir_ in turn outlives store_.
  FakeClock clock_;
  std::optional<QTemporaryDir> dir_;
  std::optional<RecordStore> store_;
};

KESTRIX_CORE_TEST(TestIOSVirtualLocationRepo)

}  // namespace tst_ios_virtual_location_repo

#include "tst_ios_virtual_location_repo.moc"
