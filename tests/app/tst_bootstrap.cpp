#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "app/app_services.h"
#include "app/guarded_start_up.h"
#include "app/local_storage.h"
#include "app/record_adapters.h"
#include "app/start_up_host.h"
#include "app/start_up_sequence.h"
#include "kestrix_core/account/account_remote_flags.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "kestrix_core/common/feature_type.h"
#include "kestrix_core/config/application_core_config.h"
#include "kestrix_core/dashboard/dashboard_repo.h"
#include "platform/async/fake_clock.h"
#include "platform/audio_player/channel_audio_player_factory.h"
#include "platform/audio_player/resource_asset.h"
#include "platform/audio_player/simulated_audio_player.h"
#include "platform/channels/channel_test_support.h"
#include "platform/clipboard/channel_clipboard.h"
#include "platform/gyroscope/channel_gyroscope.h"
#include "platform/gyroscope/simulated_gyroscope.h"
#include "platform/haptics/qml_haptics.h"
#include "platform/lifecycle/application_state_observer.h"
#include "platform/haptics/simulated_haptic_feedback.h"
#include "platform/system_volume/channel_system_volume.h"
#include "platform/system_volume/simulated_system_volume.h"
#include "platform/storage/record_adapter.h"
#include "platform/url_launcher/channel_url_launcher.h"
#include "runner/test_registry.h"
#include "shared_ui/markdown/url_opener.h"
#include "platform/paths/app_paths.h"
#include "platform/state/box_snapshot_store.h"
#include "platform/storage/await_task.h"
#include "platform/storage/record_store.h"
#include "platform/storage/storage_error.h"
#include "platform/support/file_size_limit.h"

namespace tst_bootstrap {

using namespace kestrix;
using kestrix::test::StartUpHost;

namespace {

// The end of start-up as main runs it: `_main` (bar style, then bootstrap), then the
// universal-link intake.
QCoro::Task<std::optional<QString>> startApp() {
  std::vector<app::StartUpStep> steps;
  steps.push_back({QStringLiteral("_main"), [] { return app::_main(core::RemoteConfig()); }});
  steps.push_back({QStringLiteral("initUniLinks"), [] { return app::intakeUniversalLinks(); }});
  return app::runGuarded(std::move(steps));
}

// Starts the App with `held` unanswered and returns once the host holds it.
QCoro::Task<std::optional<QString>> startHolding(StartUpHost& host, const QString& held) {
  host.hold(held);
  QCoro::Task<std::optional<QString>> run = startApp();
  if (!QTest::qWaitFor([&host] { return host.isHolding(); })) qFatal("The App never asked for %s", qPrintable(held));
  return run;
}

void settle() {
  for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
}

}  // namespace

class TestBootstrap : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCoro::waitFor(app::initHive(platform::AppPaths::temporary()));
    core::AuthApiClient::initialize(core::AccountRemoteFlags::from(core::RemoteConfig()));
  }
  void cleanupTestCase() { core::AuthApiClient::initialize(std::shared_ptr<core::AuthApiClient>()); }

  void startUpRunsInItsOrder() {
    StartUpHost host;
    const auto outcome = platform::runTask(startApp(), std::chrono::seconds(30));
    QVERIFY(outcome.finished);
    QCOMPARE(*outcome.value, std::nullopt);
    QVERIFY(host.crashes->events().isEmpty());

    // Bar style; both prompts answered before the widget tree starts; the launching push
    // message handled before the account start-up; universal links after bootstrap returned.
    const QStringList order{"chrome setEnabledSystemUIMode", "chrome setPreferredOrientations",
                            "chrome setSystemUIOverlayStyle", "permissions request",
                            "push requestPermission", "runApp", "push getInitialMessage",
                            "analytics RefreshTokenNotExist", "unilinks getInitialLink"};
    int previous = -1;
    for (const QString& entry : order) {
      const int index = host.indexOf(entry);
      QVERIFY2(index > previous, qPrintable(entry + " out of order in: " + host.record.join(", ")));
      previous = index;
    }
  }

  // The dashboard's total, its scans and its tie-breaks follow its features in this order.
  void theDashboardHoldsTheTenFeaturesInItsOrder() {
    StartUpHost host;
    QVERIFY(platform::runTask(startApp(), std::chrono::seconds(30)).finished);
    QStringList features;
    for (const core::BaseDashboardRepo* feature : app::AppServices::instance().dashboardRepo->features()) {
      features.append(core::featureTypeName(feature->featureType()));
    }
    QCOMPARE(features, (QStringList{"deviceCheck", "sarv", "antiSpySetup", "unlockCatcher", "theftAlarm", "spywareScan",
                                    "virtualLocation", "sharedLoginChecker", "spyCamDetector", "adBlocker"}));
  }

  // Each stored record type has its adapter, registered in the start-up order.
  void theRecordAdaptersComeInTheirOrder() {
    QStringList adapters;
    for (const auto& adapter : app::recordAdapters()) {
      const QString type = QString::fromLatin1(adapter->metaType().name());
      adapters.append(QString::number(adapter->typeId()) + ' ' + type.mid(type.lastIndexOf(QLatin1String("::")) + 2));
    }
    QCOMPARE(adapters, (QStringList{"20 BaseDashboardSettings", "19 LastScanFeatureDate", "18 ChatSettingsModel",
                                    "13 FeatureType", "12 VirtualLocationSettings", "11 ScannedApplicationRisk",
                                    "10 DashboardSettings", "2 SensitiveAccountInfo", "3 AuthStatus",
                                    "1 ManualsSettings", "8 SpywareScanSettings", "7 ScannedApplication",
                                    "9 ScanItemType", "6 EmailSarvDataModel", "22 AlarmSound"}));
  }

  // The started App reaches the host's URL launcher (through the kit's link opener too) and
  // clipboard over their channels.
  void sharedDeviceServicesTalkToTheHost() {
    StartUpHost host;
    QVERIFY(platform::runTask(startApp(), std::chrono::seconds(30)).finished);
    app::AppServices& services = app::AppServices::instance();
    services.urlOpener()->open(QUrl(QStringLiteral("https://example.com/help")));
    QVERIFY(platform::runTask(services.urlLauncher->canOpen(QUrl(QStringLiteral("whatsapp:")))).value);
    QVERIFY(platform::runTask(platform::completed(services.clipboard->setText(QStringLiteral("copied")))).value);
    QTRY_VERIFY(host.record.contains("launcher open"));
    QVERIFY(host.record.contains("launcher canOpen") && host.record.contains("clipboard setText"));
    QVERIFY(host.crashes->events().isEmpty());
  }

  // The started App plays an alarm sound of its own assets on the phone, turns the media
  // volume, hears the gyroscope and gives a selection click, all over their channels.
  void soundAndMotionServicesTalkToTheHost() {
    using namespace std::chrono_literals;
    StartUpHost host;
    const QString prefix = core::CoreConfig::global().applicationIdentifier();
    platform::FakeClock clock;
    platform::SimulatedAudioPlayer speaker(host.hostMessenger(), prefix, {}, clock, platform::readResourceAsset);
    platform::SimulatedSystemVolume volume(host.hostMessenger(), prefix, {});
    platform::SimulatedGyroscope gyroscope(host.hostMessenger(), prefix, {}, clock);
    platform::SimulatedHapticFeedback haptics(host.hostMessenger(), prefix);
    QVERIFY(platform::runTask(startApp(), std::chrono::seconds(30)).finished);
    app::AppServices& services = app::AppServices::instance();

    const auto alarm = services.audioPlayers->create();
    QVERIFY(platform::runTask(platform::completed(alarm->setAsset(QStringLiteral("assets/audio/theft_alarm/police.mp3")))).value);
    QVERIFY(platform::runTask(platform::completed(alarm->setLooping(true))).value);
    QVERIFY(platform::runTask(platform::completed(alarm->play())).value);
    QCOMPARE(speaker.players().size(), 1);
    QCOMPARE(speaker.players().constFirst().asset, std::optional<QString>("assets/audio/theft_alarm/police.mp3"));
    QCOMPARE(speaker.players().constFirst().state, platform::PlaybackState::Playing);
    QVERIFY(speaker.players().constFirst().looping);

    QVERIFY(platform::runTask(platform::completed(services.systemVolume->setVolume(1.0))).value);
    QCOMPARE(volume.level(), 1.0);
    const auto rates = services.gyroscope->rotationRates(200ms);
    QSignalSpy readings(rates.get(), &platform::RotationRates::reading);
    QTRY_COMPARE(gyroscope.samplingPeriod(), std::optional(200ms));
    QVERIFY(gyroscope.move({0.0, 0.0, 2.0}));
    QTRY_COMPARE(readings.size(), 1);
    QCOMPARE(readings.at(0).at(0).value<platform::RotationRate>(), (platform::RotationRate{0.0, 0.0, 2.0}));
    services.qmlHaptics()->selectionClick();
    QTRY_COMPARE(haptics.performed(), QList<platform::HapticKind>{platform::HapticKind::SelectionClick});
    QVERIFY(host.crashes->events().isEmpty());
  }

  void eachStepWaitsForTheAnswerBefore_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("next");
    QTest::newRow("bar style") << "chrome setSystemUIOverlayStyle" << "permissions request";
    QTest::newRow("tracking prompt") << "permissions request" << "runApp";
    QTest::newRow("notification prompt") << "push requestPermission" << "runApp";
    QTest::newRow("launching push message") << "push getInitialMessage" << "analytics RefreshTokenNotExist";
  }
  void eachStepWaitsForTheAnswerBefore() {
    QFETCH(QString, held);
    QFETCH(QString, next);
    StartUpHost host;
    QCoro::Task<std::optional<QString>> run = startHolding(host, held);
    settle();
    QVERIFY2(!host.record.contains(next), qPrintable(host.record.join(", ")));

    host.release();
    const auto outcome = platform::runTask(std::move(run), std::chrono::seconds(30));
    QVERIFY(outcome.finished);
    QVERIFY(host.indexOf(next) > host.indexOf(held));
  }

  void tearingDownWhileBootstrapWaitsStopsItQuietly_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("treeStarted");
    QTest::newRow("before the widget tree") << "permissions request" << false;
    QTest::newRow("after the widget tree") << "push getInitialMessage" << true;
  }
  void tearingDownWhileBootstrapWaitsStopsItQuietly() {
    QFETCH(QString, held);
    QFETCH(bool, treeStarted);
    StartUpHost host;
    QCoro::Task<std::optional<QString>> run = startHolding(host, held);
    const QPointer<app::AppServices> services = &app::AppServices::instance();

    host.destroyBinding();
    QVERIFY(!app::AppServices::exists());
    QVERIFY(services);  // what bootstrap awaits outlives the teardown
    host.release();
    const auto outcome = platform::runTask(std::move(run), std::chrono::seconds(30));

    QVERIFY(outcome.finished);
    QCOMPARE(*outcome.value, std::nullopt);
    QVERIFY(!services);
    QVERIFY(host.crashes->events().isEmpty());
    QCOMPARE(host.record.contains("runApp"), treeStarted);
    QVERIFY(!host.record.contains("analytics RefreshTokenNotExist"));
    QVERIFY(!host.record.contains("unilinks getInitialLink"));
  }

  // Every step of start-up, over a data directory whose snapshot box cannot be read (a
  // flipped header byte, an empty file): the box is reported, set aside and started empty,
  // as every box is, and the App shows its window.
  void anUnreadableSnapshotBoxNeverStopsStartUp_data() {
    QTest::addColumn<bool>("empty");
    QTest::newRow("flipped header byte") << false;
    QTest::newRow("empty file") << true;
  }
  void anUnreadableSnapshotBoxNeverStopsStartUp() {
    QFETCH(bool, empty);
    {
      StartUpHost host;
      const QString dataDirectory = host.dataDirectory() + QStringLiteral("/device");
      const QString boxes = platform::AppPaths::applicationSupportDirOf(dataDirectory);
      {
        platform::RecordStore store;
        store.init(boxes);
        QCoro::waitFor(QCoro::waitFor(store.openBox<QString>(platform::BoxSnapshotStore::kBoxName))
                           .put("SettingsCubit", "{}"));
      }
      QFile file(boxes + QStringLiteral("/hydrated_box.box"));
      QVERIFY(file.open(QIODevice::ReadWrite));
      QByteArray bytes = file.readAll();
      bytes[6] = char(bytes[6] ^ 0x40);
      QVERIFY(file.resize(0) && file.seek(0));
      if (!empty) file.write(bytes);
      file.close();

      const auto outcome = platform::runTask(app::runGuarded(startUpSteps(dataDirectory, host.crashes)),
                                             std::chrono::seconds(30));
      QVERIFY(outcome.finished);
      QCOMPARE(*outcome.value, std::nullopt);
      QVERIFY(host.record.contains(QStringLiteral("runApp")));
      // The box's own report (the reporter starts again during start-up, so it is read from
      // the breadcrumb the event carries), and no other box's.
      QStringList boxReports;
      for (const auto& recorded : host.crashes->events()) {
        const QString crumb = recorded.breadcrumbs.isEmpty() ? QString() : recorded.breadcrumbs.last().value_or(QString());
        if (crumb.contains(QStringLiteral(" box "))) boxReports << crumb;
      }
      QCOMPARE(boxReports, QStringList{QStringLiteral("Failed open box hydrated_box")});
      QCOMPARE(QDir(boxes).entryList({QStringLiteral("hydrated_box.box.aside-*")}, QDir::Files).size(), 1);
    }
    // The next tests start over the storage they started with.
    QCoro::waitFor(app::initHive(platform::AppPaths::temporary()));
  }

  // A snapshot the full disk held back is written once more when the App goes to the background
  // and when it ends with its engine binding, so that the next start finds it once the space is
  // back.
  void aSnapshotHeldBackIsWrittenAtTheAppsNextChance_data() {
    QTest::addColumn<bool>("ends");
    QTest::newRow("the App goes to the background") << false;
    QTest::newRow("the App ends") << true;
  }

  void aSnapshotHeldBackIsWrittenAtTheAppsNextChance() {
    QFETCH(bool, ends);
    StartUpHost host;
    const QString dataDirectory = host.dataDirectory() + QStringLiteral("/device");
    const QString boxes = platform::AppPaths::applicationSupportDirOf(dataDirectory);
    QCoro::waitFor(app::initHive(platform::AppPaths(dataDirectory)));
    const QString german = QStringLiteral(R"({"localeCode":"de"})");
    {
      const auto full = testing::FileSizeLimit::atSizeOf(boxes + QStringLiteral("/hydrated_box.box"));
      const QString refused = platform::test::thrownMessage<platform::StorageError>(
          [&] { platform::test::awaitTask(platform::SnapshotStore::global()->write("SettingsCubit", german)); });
      QVERIFY2(refused.startsWith(QStringLiteral("Cannot write to box 'hydrated_box'")), qPrintable(refused));
    }
    if (ends) {
      host.destroyBinding();
    } else {
      platform::applicationStateObserver().didChangeAppLifecycleState(platform::AppLifecycleState::paused);
      // The state reaches its listeners from the event loop.
      QCoreApplication::sendPostedEvents();
    }
    // The box is let go by the storage of the next tests, and read as the next start reads it.
    QCoro::waitFor(app::initHive(platform::AppPaths::temporary()));
    platform::RecordStore next;
    next.init(boxes);
    const platform::Box<QString> snapshots =
        platform::test::awaitTask(next.openBox<QString>(platform::BoxSnapshotStore::kBoxName));
    QCOMPARE(snapshots.get(QStringLiteral("SettingsCubit")).value_or(QString()), german);
  }
};

KESTRIX_GUI_TEST(TestBootstrap)

}  // namespace tst_bootstrap

#include "tst_bootstrap.moc"
