/*
 * Tests RemoteConfig, which reads boolean flags from a map of keys to raw bytes and is built by
 * RemoteConfig::create through a remote-config client that is either passed in or installed
 * globally. init() installs a fresh recording crash reporter and analytics service before each
 * test. cleanup() uninstalls them along with any remote-config client, so no test sees another's
 * events. The helpers crashEventNames() and tracked() read back what create() reported and
 * tracked. The tests use them to check the one-time "RemoteConfigActivated" event, the
 * "ErrorGetRemoteConfig" report and the parse-failure report across flag parsing, key mapping and
 * each failing client step.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/remote_config/active_remote_config_client.h"
#include "platform/remote_config/file_remote_config_client.h"
#include "kestrix_core/remote_config/remote_config.h"
#include "kestrix_core/remote_config/scripted_remote_config_client.h"
#include "runner/test_registry.h"

namespace tst_remote_config {

using namespace kestrix::core;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;
using Step = ScriptedRemoteConfigClient::FailingStep;
using Getter = std::function<bool(const RemoteConfig&)>;

namespace {

// Wraps each byte string in a RemoteConfigValue, so a test can state a whole config in one
// initializer list.
RemoteConfigValues valuesOf(std::initializer_list<std::pair<QString, QByteArray>> entries) {
  RemoteConfigValues values;
  for (const auto& [key, bytes] : entries) values.insert(key, RemoteConfigValue(bytes));
  return values;
}

// QVERIFY in a void helper only returns from the helper, so a file that cannot be opened marks the
// test failed but the caller still runs on. Truncate makes a rewrite replace the earlier content
// rather than overwrite only its start.
void write(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

}  // namespace

class TestRemoteConfig : public QObject {
  Q_OBJECT

  std::shared_ptr<RecordingCrashReporter> reporter_;
  // init() replaces both recorders before each test, so recorded events never carry across tests.
  std::shared_ptr<RecordingAnalyticsService> analytics_;

  // Collects the "eventName" tag of each recorded crash event, in recording order, so a test can
  // compare the whole sequence of reports with one list.
  QStringList crashEventNames() const {
    QStringList names;
    for (const auto& recorded : reporter_->events()) names.append(recorded.event.tags.value("eventName"));
    return names;
  }
  // Gathers the properties of every tracked analytics event with this name, in tracking order, so
  // a test checks both how often the event was sent and with what payload.
  QList<Json> tracked(const QString& name) const {
    QList<Json> found;
    for (const auto& event : analytics_->tracked()) {
      if (event.name == name) found.append(event.properties);
    }
    return found;
  }

 private slots:
  // The reporter's start() is awaited to completion before it is installed. Both services are
  // installed globally, so the code under test reaches them without being handed them.
  void init() {
    reporter_ = std::make_shared<RecordingCrashReporter>();
    QCoro::waitFor(reporter_->start({"dsn"}));
    installCrashReporter(reporter_);
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
  }
  // The remote-config client must be uninstalled as well. firstLaunchAnnouncesActivationOnce
  // installs one globally, and missingClientIsReported depends on none being installed.
  void cleanup() {
    installCrashReporter(nullptr);
    installAnalyticsService(nullptr);
    installRemoteConfigClient(nullptr);
  }

  // A null QByteArray (row "absent") differs from an empty one (row "empty"). flagValues leaves
  // the key out for null but stores a present, empty value for empty, and both must read false.
  void flagValues_data() {
    QTest::addColumn<QByteArray>("value");  // null: key absent
    QTest::addColumn<bool>("expected");
    // Only the word true in any letter case, and the exact string 1, count as set. The rows below
    // pin that "yes", a leading space and bytes that are not valid UTF-8 all read false.
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("TRUE") << QByteArray("TRUE") << true;
    QTest::newRow("True") << QByteArray("True") << true;
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("yes") << QByteArray("yes") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("padded") << QByteArray(" true") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("absent") << QByteArray() << false;
    QTest::newRow("not UTF-8") << QByteArray("tru\xff") << false;
  }
  void flagValues() {
    QFETCH(QByteArray, value);
    QFETCH(bool, expected);
    RemoteConfigValues values;
    // isNull() rather than isEmpty() is used here, so the "empty" row still inserts the key with
    // an empty value.
    if (!value.isNull()) values.insert("is_in_app_flow_enabled", RemoteConfigValue(value));
    QCOMPARE(RemoteConfig(values).isInAppFlowEnabled(), expected);
  }

  // Each row pairs one wire key with the getter expected to read it. Getter wraps a
  // member-function pointer, so std::function can call it with a RemoteConfig.
  void eachFlagReadsItsOwnKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<Getter>("getter");
    QTest::newRow("isNewBackend") << "is_new_backend" << Getter(&RemoteConfig::isNewBackend);
    QTest::newRow("isCustomerSupportCTAEnabled")
        << "customer_support_cta_2_1_enabled" << Getter(&RemoteConfig::isCustomerSupportCTAEnabled);
    QTest::newRow("canUseIdentifyService")
        << "can_use_identify_service" << Getter(&RemoteConfig::canUseIdentifyService);
    QTest::newRow("canUseGMService") << "can_use_gm_service" << Getter(&RemoteConfig::canUseGMService);
    QTest::newRow("canResolveIdentifyService")
        << "can_resolve_identify_service" << Getter(&RemoteConfig::canResolveIdentifyService);
    QTest::newRow("canResolveGMService")
        << "can_resolve_gm_service" << Getter(&RemoteConfig::canResolveGMService);
    QTest::newRow("isInAppFlowEnabled")
        << "is_in_app_flow_enabled" << Getter(&RemoteConfig::isInAppFlowEnabled);
  }
  void eachFlagReadsItsOwnKey() {
    QFETCH(QString, key);
    QFETCH(Getter, getter);
    // This is every flag getter. With only one key set to "true", exactly one getter may answer
    // true, which catches a getter that reads another flag's key. A new flag needs both a row
    // above and an entry here.
    const QList<Getter> all{&RemoteConfig::isNewBackend, &RemoteConfig::isCustomerSupportCTAEnabled,
                            &RemoteConfig::canUseIdentifyService, &RemoteConfig::canUseGMService,
                            &RemoteConfig::canResolveIdentifyService,
                            &RemoteConfig::canResolveGMService, &RemoteConfig::isInAppFlowEnabled};
    const RemoteConfig config(valuesOf({{key, "true"}}));
    QVERIFY(getter(config));
    int trueFlags = 0;
    for (const Getter& each : all) trueFlags += each(config) ? 1 : 0;
    QCOMPARE(trueFlags, 1);
  }

  // Both files sit in one temporary directory. The first create() tracks one activation holding
  // every value. A second client over the same defaults file must track none and report nothing.
  void firstLaunchAnnouncesActivationOnce() {
    QTemporaryDir dir;
    const QString valuesFile = dir.filePath("values.json");
    const QString defaultsFile = dir.filePath("defaults.json");
    write(valuesFile, R"({"is_in_app_flow_enabled": true, "welcome_text": "Hi"})");

    installRemoteConfigClient(std::make_shared<FileRemoteConfigClient>(valuesFile, defaultsFile));
    const RemoteConfig first = QCoro::waitFor(RemoteConfig::create());
    QVERIFY(first.isInAppFlowEnabled());
    // The JSON boolean true in the file arrives as the string "true": the activation properties
    // carry each value as text.
    QCOMPARE(tracked("RemoteConfigActivated"),
             (QList<Json>{Json{{"is_in_app_flow_enabled", "true"}, {"welcome_text", "Hi"}}}));

    // The next launch: a new client over the same kept defaults.
    installRemoteConfigClient(std::make_shared<FileRemoteConfigClient>(valuesFile, defaultsFile));
    const RemoteConfig second = QCoro::waitFor(RemoteConfig::create());
    QVERIFY(second.isInAppFlowEnabled());
    // The total is still one activation, and the check below requires no crash report, so the
    // repeated launch is silent rather than failing.
    QCOMPARE(tracked("RemoteConfigActivated").size(), 1);
    QVERIFY(reporter_->events().isEmpty());
  }

  // With no analytics service, create() still returns the values but never calls setDefaults, so
  // activation is not recorded as done. The next create() with a service then tracks the
  // activation and calls setDefaults exactly once.
  void activationWaitsForAnAnalyticsService() {
    auto client = std::make_shared<ScriptedRemoteConfigClient>();
    client->values = valuesOf({{"is_new_backend", "1"}});
    installAnalyticsService(nullptr);
    QVERIFY(QCoro::waitFor(RemoteConfig::create(client)).isNewBackend());
    QCOMPARE(client->setDefaultsCalls, 0);

    installAnalyticsService(analytics_);
    QCoro::waitFor(RemoteConfig::create(client));
    QCOMPARE(tracked("RemoteConfigActivated"), (QList<Json>{Json{{"is_new_backend", "1"}}}));
    QCOMPARE(client->setDefaultsCalls, 1);
  }

  // Each row names the client step that fails. A failed initialisation or fetch leaves no values,
  // so flags read false and no activation is tracked. A failed setDefaults comes after the values
  // were read, so flags work and the activation is still tracked once. Every row expects exactly
  // one "ErrorGetRemoteConfig" report.
  void failuresAreReportedOnceAndLeaveAUsableConfig_data() {
    QTest::addColumn<Step>("failingStep");
    QTest::addColumn<bool>("flagsRead");
    QTest::addColumn<int>("activationEvents");
    QTest::newRow("initialisation") << Step::Initialise << false << 0;
    QTest::newRow("fetch") << Step::Fetch << false << 0;
    QTest::newRow("registering the marker") << Step::SetDefaults << true << 1;
  }
  void failuresAreReportedOnceAndLeaveAUsableConfig() {
    QFETCH(Step, failingStep);
    QFETCH(bool, flagsRead);
    QFETCH(int, activationEvents);
    auto client = std::make_shared<ScriptedRemoteConfigClient>();
    client->values = valuesOf({{"is_in_app_flow_enabled", "true"}});
    client->failingStep = failingStep;

    const RemoteConfig config = QCoro::waitFor(RemoteConfig::create(client));
    QCOMPARE(config.isInAppFlowEnabled(), flagsRead);
    // QTRY_COMPARE polls, so the check also passes if the report lands only after create() has
    // returned.
    QTRY_COMPARE(crashEventNames(), QStringList{"ErrorGetRemoteConfig"});
    QCOMPARE(tracked("RemoteConfigActivated").size(), activationEvents);
  }

  // No client is installed, and cleanup() removed any earlier one. create() without an argument
  // must then give an empty config whose flags read false, plus one crash report and one analytics
  // event, both named "ErrorGetRemoteConfig".
  void missingClientIsReported() {
    const RemoteConfig config = QCoro::waitFor(RemoteConfig::create());
    QVERIFY(config.values().isEmpty());
    QVERIFY(!config.isInAppFlowEnabled());
    QTRY_COMPARE(crashEventNames(), QStringList{"ErrorGetRemoteConfig"});
    QTRY_COMPARE(tracked("ErrorGetRemoteConfig").size(), 1);
  }

  // One value that is not valid UTF-8 strips the activation of all properties, the good one
  // included. It is reported as "ErrorParseRemoteConfig", yet setDefaults is still called once.
  void unreadableValueSendsActivationWithoutProperties() {
    auto client = std::make_shared<ScriptedRemoteConfigClient>();
    client->values = valuesOf({{"good", "1"}, {"bad", "\xff\xfe"}});

    QCoro::waitFor(RemoteConfig::create(client));
    QCOMPARE(tracked("RemoteConfigActivated"), (QList<Json>{Json::object()}));
    QTRY_COMPARE(crashEventNames(), QStringList{"ErrorParseRemoteConfig"});
    QCOMPARE(client->setDefaultsCalls, 1);
  }
};

KESTRIX_CORE_TEST(TestRemoteConfig)

}  // namespace tst_remote_config

#include "tst_remote_config.moc"
