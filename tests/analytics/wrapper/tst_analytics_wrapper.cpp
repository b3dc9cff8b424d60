/*
 * Tests the Analytics wrapper: building a Configuration from app settings, making the event client
 * through a factory, attaching the tracking and vendor plugins, and passing on track, identify,
 * consent and device registration. WrapperFixture builds the wrapper over ClientFixture fakes and
 * keeps the Configuration handed to the factory. It also adds a RecordingDestination so tests can
 * read what the client delivers. A new RecordingCrashReporter is installed before each test, and
 * cleanup removes it together with app settings and the detached-failure handler. The first test
 * slot runs while no product configuration is set; later fixtures set it through
 * ensureProductConfig.
 */
#include <QTemporaryDir>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>
#include <stdexcept>

#include "analytics/flush_policies/count_flush_policy.h"
#include "analytics/flush_policies/startup_flush_policy.h"
#include "analytics/flush_policies/timer_flush_policy.h"
#include "analytics/support/client_fixture.h"
#include "analytics/support/recorded_vendors.h"
#include "analytics/support/recording_destination.h"
#include "analytics/support/run_task.h"
#include "analytics/wrapper/analytics.h"
#include "kestrix_core/common/log_capture.h"
#include "kestrix_core/config/core_config.h"
#include "platform/async/detach.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/settings/app_settings.h"
#include "runner/test_registry.h"

namespace tst_analytics_wrapper {

using namespace kestrix;
using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
// The capture of every log category, not the analytics one.
using ::LogCapture;

namespace {

// Fixed product values. appStoreId reappears as AppsFlyer's appleAppID in the expected integration
// settings.
class TestCoreConfig : public core::CoreConfig {
 public:
  QString productName() const override { return QStringLiteral("Kestrix Anti Spy"); }
  QString appStoreId() const override { return QStringLiteral("1234567890"); }
  QString domain() const override { return QStringLiteral("kestrix.test"); }
  QString shareAppLink() const override { return QStringLiteral("https://kestrix.test/share"); }
  QString mixpanelToken() const override {
    return QStringLiteral("0123456789abcdef0123456789abcdef");
  }
  QString applicationIdentifier() const override { return QStringLiteral("app.kestrix.test"); }
};

// Sets the global product configuration only if none is set, and it then stays set for the rest of
// the run. This is why the construction test that needs it unset is declared first.
void ensureProductConfig() {
  if (!core::CoreConfig::isSet()) core::CoreConfig::setGlobal(std::make_shared<TestCoreConfig>());
}

// The device's tracking answers: counts the queries and can be made to fail them.
class FakeIdfaPlatform : public PluginIdfaPlatform {
 public:
  int queries = 0;
  bool fail = false;
  bool adTrackingEnabled = true;

  QCoro::Task<NativeIdfaData> getTrackingAuthorizationStatus() override {
    // The count goes up before the possible throw, so failed queries are counted too.
    ++queries;
    if (fail) throw std::runtime_error("tracking status unavailable");
    // The advertising id and status are fixed; only `adTrackingEnabled` varies, and tests read it
    // back from the client context.
    co_return NativeIdfaData{adTrackingEnabled, QStringLiteral("AD-ID"),
                             TrackingStatus::authorized};
  }
};

// A client whose track and identify fail for chosen names.
class FailingClient : public EventlineAnalytics {
 public:
  using EventlineAnalytics::EventlineAnalytics;
  // A track of this event name fails with "disk gone" before the base client sees it;
  // failIdentifyOf does the same for identify with "identify refused".
  QString failTrackOf;
  QString failIdentifyOf;

  QCoro::Task<EventPtr> track(QString event, std::optional<QString> email,
                              std::optional<Json> properties) override {
    // Awaiting the failing task rethrows its exception here, so the base track is never reached
    // for that name.
    if (event == failTrackOf) co_await failure("disk gone");
    QCoro::Task<EventPtr> base =
        EventlineAnalytics::track(std::move(event), std::move(email), std::move(properties));
    EventPtr result = co_await std::move(base);
    co_return result;
  }

  QCoro::Task<EventPtr> identify(QString userId) override {
    if (userId == failIdentifyOf) co_await failure("identify refused");
    QCoro::Task<EventPtr> base = EventlineAnalytics::identify(std::move(userId));
    EventPtr result = co_await std::move(base);
    co_return result;
  }

 private:
  // Being a coroutine, its exception is stored in the task and thrown where the task is awaited;
  // the co_return only makes it a coroutine.
  static QCoro::Task<> failure(const char* text) {
    throw std::runtime_error(text);
    co_return;
  }
};

// Remote config with is_new_backend set to the given text; trackPipeline passes "true" or "false".
platform::RemoteConfigValues newBackend(const QString& value) {
  return {{QStringLiteral("is_new_backend"), platform::RemoteConfigValue::fromString(value)}};
}

Json parse(const QString& text) { return Json::parse(text.toStdString()); }

// Hands the recorded vendor fakes to the wrapper; the last entry is a service that completes at
// once for any JSON.
DestinationServices servicesOf(const RecordedVendors& vendors) {
  return {vendors.appsFlyer, vendors.facebook, vendors.firebase, vendors.mixpanel,
          [](Json) -> QCoro::Task<> { co_return; }};
}

// A wrapper over a client of fakes with a destination that records what the client delivers.
struct WrapperFixture {
  ClientFixture client;
  std::shared_ptr<FakeIdfaPlatform> idfa = std::make_shared<FakeIdfaPlatform>();
  RecordedVendors vendors;
  // Set by the factory while Analytics is being constructed, so it can be used as soon as
  // make_unique returns.
  std::shared_ptr<FailingClient> eventline;
  std::shared_ptr<RecordingDestination> destination =
      std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));
  // The Configuration the wrapper passed to the factory, kept for tests to compare.
  std::optional<Configuration> configuration;
  std::unique_ptr<Analytics> analytics;

  // `storedUser` is in the store before the client starts loading it.
  explicit WrapperFixture(std::optional<UserInfo> storedUser = std::nullopt) {
    ensureProductConfig();
    // Stored under "userInfo" so the client loads this user instead of making a new one.
    if (storedUser) client.store->values.insert(QStringLiteral("userInfo"), storedUser->toJson());
    analytics = std::make_unique<Analytics>(
        client.clock,
        [this](Configuration made) {
          configuration = made;
          eventline =
              std::make_shared<FailingClient>(std::move(made), client.store, client.services());
          return eventline;
        },
        idfa, servicesOf(vendors));
    // Added before any initialize, which is why "Recorder" is the first destination listed.
    eventline->addPlugin(destination);
  }

  // True only when initialize completed within the timeout and did not throw.
  bool initialize(platform::RemoteConfigValues values = {}) {
    bool finished = false;
    const std::exception_ptr failure =
        runVoidTask(analytics->initialize(core::RemoteConfig(std::move(values))), &finished);
    return finished && !failure;
  }
};

}  // namespace

class TestAnalyticsWrapper : public QObject {
  Q_OBJECT

 private slots:
  // Runs first, while the product configuration is not set yet.
  void constructionNeedsTheProductConfiguration() {
    // init has run, but nothing has yet set the global product configuration.
    QVERIFY(!core::CoreConfig::isSet());
    ClientFixture client;
    auto idfa = std::make_shared<FakeIdfaPlatform>();
    RecordedVendors vendors;
    bool clientMade = false;
    try {
      Analytics analytics(
          client.clock,
          [&](Configuration configuration) {
            clientMade = true;
            return client.makeClient(std::move(configuration));
          },
          idfa, servicesOf(vendors));
      QFAIL("construction succeeded without the product configuration");
    } catch (const std::runtime_error& error) {
      QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("CoreConfig is not initialized"));
    }
    // The missing configuration stops construction before both the factory call and the
    // tracking-status query.
    QVERIFY(!clientMade);
    QCOMPARE(idfa->queries, 0);
  }

  void init() {
    // A fresh reporter for each test, so events and breadcrumbs are counted per test.
    reporter_ = std::make_shared<platform::RecordingCrashReporter>();
    QVERIFY(runVoidTask(reporter_->start({})) == nullptr);
    platform::installCrashReporter(reporter_);
  }

  // Undoes what a test may have left globally: the installed reporter, stored settings and the
  // failure handler.
  void cleanup() {
    platform::installCrashReporter(nullptr);
    platform::AppSettings::clear();
    setDetachedFailureHandler({});
  }

  void configurationOfTheClient() {
    // Each value reappears in the Configuration or its default integration settings below.
    const QHash<QString, QString> settings{
        {"analytics.write_key", "WriteKey0123456789WriteKey012345"},
        {"analytics.settings_host", "http://127.0.0.1:4100"},
        {"analytics.integration_name", "Vendor.io"},
        {"analytics.android_app_id", "app.kestrix.android"},
        {"analytics.attribution_dev_key", "DevKey0123456789DevKey"},
        {"analytics.social_app_id", "1111222233334444"},
        {"analytics.attribution_config_id", "aaaaaaaaaaaaaaaaaaaaaaaa"},
        {"analytics.social_config_id", "bbbbbbbbbbbbbbbbbbbbbbbb"}};
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
      platform::AppSettings::set(it.key(), it.value());
    WrapperFixture fixture;
    QVERIFY(fixture.configuration);
    const Configuration& configuration = *fixture.configuration;

    QCOMPARE(configuration.writeKey, QStringLiteral("WriteKey0123456789WriteKey012345"));
    // The settings host gets "/v1" appended.
    QCOMPARE(configuration.settingsHost, QStringLiteral("http://127.0.0.1:4100/v1"));
    QCOMPARE(configuration.debug, false);
    QCOMPARE(configuration.collectDeviceId, false);
    QCOMPARE(configuration.trackApplicationLifecycleEvents, true);
    QCOMPARE(configuration.trackDeepLinks, true);
    // Three flush policies, in the order count, startup, timer.
    QCOMPARE(configuration.flushPolicies.size(), std::size_t(3));
    QVERIFY(std::dynamic_pointer_cast<CountFlushPolicy>(configuration.flushPolicies[0]));
    QVERIFY(std::dynamic_pointer_cast<StartupFlushPolicy>(configuration.flushPolicies[1]));
    QVERIFY(std::dynamic_pointer_cast<TimerFlushPolicy>(configuration.flushPolicies[2]));

    // The integration settings the client uses until vendor settings arrive. They are filled from
    // the app settings above and from TestCoreConfig's appStoreId.
    const Json expected = Json::parse(R"json({
      "Actions Customerio": {"versionSettings": {"componentTypes": []}},
      "Mixpanel (Actions)": {"versionSettings": {"componentTypes": []}},
      "AppsFlyer": {"androidAppID": "app.kestrix.android", "appleAppID": "1234567890",
                    "appsFlyerDevKey": "DevKey0123456789DevKey", "httpFallback": false,
                    "rokuAppID": "", "trackAttributionData": true,
                    "versionSettings": {"componentTypes": ["ios", "android", "server"]},
                    "type": "ios"},
      "Facebook App Events": {"appEvents": {"Application Opened": "fb_mobile_activate_app"},
                              "appId": "1111222233334444", "limitedDataUse": false,
                              "trackScreenEvents": true, "zeroedAttribution": true,
                              "versionSettings": {"componentTypes": ["ios", "server"]},
                              "type": "ios"},
      "Webhook": {"versionSettings": {"componentTypes": []}},
      "Vendor.io": {"apiKey": "WriteKey0123456789WriteKey012345", "unbundledIntegrations": [],
                    "addBundledMetadata": true,
                    "maybeBundledConfigIds": {"AppsFlyer": ["aaaaaaaaaaaaaaaaaaaaaaaa"],
                                              "Facebook App Events": ["bbbbbbbbbbbbbbbbbbbbbbbb"]},
                    "versionSettings": {"version": "4.4.7", "componentTypes": ["browser"]}}
    })json");
    // Compared as dumped text, so a mismatch prints both documents.
    QCOMPARE(QString::fromStdString(configuration.defaultIntegrationSettings.dump()),
             QString::fromStdString(expected.dump()));
  }

  void constructionAsksForTheTrackingStatusWithoutWaiting() {
    QList<QString> detachedFailures;
    // Collects failures from work the wrapper starts without awaiting, each with the label the
    // wrapper gave it.
    setDetachedFailureHandler([&](std::exception_ptr error, const QString& what) {
      detachedFailures.append(what + QStringLiteral(": ") + describeException(error));
    });
    ensureProductConfig();
    ClientFixture client;
    auto idfa = std::make_shared<FakeIdfaPlatform>();
    idfa->fail = true;
    RecordedVendors vendors;
    Analytics analytics(
        client.clock,
        [&](Configuration configuration) { return client.makeClient(std::move(configuration)); },
        idfa, servicesOf(vendors));
    // The query is made during construction. Its failure arrives later through the
    // detached-failure handler, so construction does not wait for it.
    QCOMPARE(idfa->queries, 1);
    QTRY_COMPARE(detachedFailures,
                 QList<QString>{"analytics tracking status: tracking status unavailable"});
  }

  void initializeAttachesThePluginsThenTracksSessionStarted() {
    WrapperFixture fixture;
    // With the settings fetch refused, the client keeps its built-in integration settings.
    fixture.client.stubHttp->offline = true;
    QVERIFY(fixture.initialize());
    QVERIFY(fixture.eventline->isInitialized());

    bool idfaAttached = false;
    for (const auto& plugin : fixture.eventline->timeline().plugins(PluginType::enrichment))
      idfaAttached = idfaAttached || std::dynamic_pointer_cast<PluginIdfa>(plugin) != nullptr;
    QVERIFY(idfaAttached);
    QStringList destinations;
    for (const auto& plugin : fixture.eventline->timeline().plugins(PluginType::destination))
      destinations.append(std::dynamic_pointer_cast<DestinationPlugin>(plugin)->key());
    // Destinations in the order they were added: the fixture's recorder first, then the four
    // vendors.
    QCOMPARE(destinations, QStringList({"Recorder", "Firebase", "AppsFlyer", "FacebookAppEvents", "Mixpanel"}));
    // Without the vendor's settings the client runs on the built-in ones.
    QCOMPARE(*fixture.eventline->state().integrations().value(),
             fixture.configuration->defaultIntegrationSettings);

    // SessionStarted follows initialize, is the last event so far, and has empty properties.
    QTRY_VERIFY(fixture.destination->trackedNames().contains("SessionStarted"));
    QCOMPARE(fixture.destination->trackedNames().constLast(), QStringLiteral("SessionStarted"));
    QCOMPARE(fixture.destination->propertiesOf("SessionStarted"), QStringLiteral("{}"));
    // Every destination has its service running and the event reaches it.
    QTRY_VERIFY(!fixture.vendors.mixpanelCalls->argumentsOf("track").empty() &&
                fixture.vendors.mixpanelCalls->argumentsOf("track").back()["eventName"] == "SessionStarted");
    QCOMPARE(fixture.vendors.appsFlyerCalls->argumentsOf("logEvent").back()["eventName"], Json("SessionStarted"));
    QCOMPARE(fixture.vendors.facebookCalls->argumentsOf("logEvent").back()["name"], Json("SessionStarted"));
    // Analytics collection is switched on before anything else is sent to Firebase.
    QCOMPARE(fixture.vendors.firebaseCalls->names().first(), QStringLiteral("setAnalyticsCollectionEnabled"));

    bool finished = false;
    const std::exception_ptr again =
        runVoidTask(fixture.analytics->initialize(core::RemoteConfig()), &finished);
    QVERIFY(finished);
    // A second initialize completes but fails.
    QVERIFY(again);
  }

  void trackPipeline_data() {
    QTest::addColumn<QString>("flag");  // empty: not initialised
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("sent");

    // clang-format off
    QTest::newRow("no properties") << "" << "null" << "{}";
    QTest::newRow("not initialised, caller's isFactory kept")
        << "" << R"({"isFactory":false,"n":1})" << R"({"isFactory":false,"n":1})";
    QTest::newRow("flag false") << "false" << R"({"n":1})" << R"({"n":1})";
    // isFactory:true is added only when the flag is "true", and it replaces the caller's value. A
    // "false" flag or no initialize leaves the caller's properties as they were.
    QTest::newRow("flag true") << "true" << R"({"n":1})" << R"({"n":1,"isFactory":true})";
    QTest::newRow("flag true overrides the caller")
        << "true" << R"({"isFactory":false,"n":1})" << R"({"isFactory":true,"n":1})";
    QTest::newRow("flag true, no properties") << "true" << "{}" << R"({"isFactory":true})";
    // Properties that are not an object, like null, go out as an empty object.
    QTest::newRow("not an object") << "" << "[1,2]" << "{}";
    // clang-format on
  }

  void trackPipeline() {
    QFETCH(QString, flag);
    QFETCH(QString, given);
    QFETCH(QString, sent);
    WrapperFixture fixture;
    // Only rows with a flag initialise; the others track on a client that was never initialised.
    if (!flag.isEmpty()) QVERIFY(fixture.initialize(newBackend(flag)));
    QTRY_VERIFY(fixture.eventline->state().isReady());

    LogCapture logs;
    const Json callers = parse(given);
    fixture.analytics->track(QStringLiteral("Tapped"), callers);
    // The wrapper leaves a breadcrumb named after the event once it has been tracked.
    QTRY_VERIFY(reporter_->breadcrumbs().contains(QStringLiteral("Tapped")));

    QCOMPARE(fixture.destination->propertiesOf("Tapped"), sent);
    // The caller's JSON is unchanged, even when isFactory was added to what was sent.
    QCOMPARE(callers, parse(given));
    QList<LogCapture::Line> lines;
    for (const LogCapture::Line& line : logs.inCategory(QStringLiteral("analytics"))) {
      if (line.text.startsWith(QStringLiteral("Tapped"))) lines.append(line);
    }
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].type, QtInfoMsg);
    // One info line for each event: the name, a space, then the sent properties, or nothing after
    // the space when they are "{}".
    QCOMPARE(lines[0].text, QStringLiteral("Tapped ") + (sent == "{}" ? QString() : sent));
    QVERIFY(reporter_->events().isEmpty());
  }

  void sensitiveValuesStayOutOfTheLog() {
    WrapperFixture fixture;
    QTRY_VERIFY(fixture.eventline->state().isReady());
    LogCapture logs;
    const Json given = parse(R"({"email":"ann@example.com","step":{"resetCode":"4711","n":1},"list":[{"accessToken":"t"}]})");

    fixture.analytics->track(QStringLiteral("ProcessEmail"), given);
    QTRY_VERIFY(reporter_->breadcrumbs().contains(QStringLiteral("ProcessEmail")));

    // The destination gets every value as given; only the log line is redacted, at any depth and
    // inside arrays.
    QCOMPARE(fixture.destination->propertiesOf("ProcessEmail"), QString::fromStdString(given.dump()));
    const auto lines = logs.inCategory(QStringLiteral("analytics"));
    const auto line = std::find_if(lines.begin(), lines.end(), [](const LogCapture::Line& l) {
      return l.text.startsWith(QStringLiteral("ProcessEmail"));
    });
    QVERIFY(line != lines.end());
    QCOMPARE(line->text, QStringLiteral("ProcessEmail ") +
                             R"({"email":"<redacted>","step":{"resetCode":"<redacted>","n":1},"list":[{"accessToken":"<redacted>"}]})");
  }

  void failingTrackIsReportedAndTheNextEventGoesOn() {
    WrapperFixture fixture;
    fixture.eventline->failTrackOf = QStringLiteral("Boom");
    QTRY_VERIFY(fixture.eventline->state().isReady());

    // Boom fails inside the client, and Next, queued after it, must still be delivered.
    fixture.analytics->track(QStringLiteral("Boom"), (Json{{"n", 1}}));
    fixture.analytics->track(QStringLiteral("Next"), Json::object());
    QTRY_COMPARE(reporter_->events().size(), 1);
    QTRY_COMPARE(fixture.destination->trackedNames(), QStringList{"Next"});

    const platform::CrashEvent& event = reporter_->events()[0].event;
    // The report names the failed track, and its hint holds the error text, an empty stack trace
    // and the event name. No breadcrumb is left for the failed event.
    QCOMPARE(event.message, QStringLiteral("Error TrackAsync Boom"));
    const QVariantMap hint{{"error", "disk gone"}, {"stackTrace", ""}, {"eventName", "Boom"}};
    QCOMPARE(event.hint, hint);
    QVERIFY(!reporter_->breadcrumbs().contains(QStringLiteral("Boom")));

    // A report that fails leaves the failure it reported in the log.
    reporter_->setCaptureFails(true);
    LogCapture logs;
    fixture.analytics->track(QStringLiteral("Boom"), Json::object());
    // When capture itself throws, the wrapper writes one warning naming the capture error and the
    // report it tried to make.
    QTRY_COMPARE(logs.inCategory(QStringLiteral("analytics")).size(), 1);
    const LogCapture::Line line = logs.inCategory(QStringLiteral("analytics"))[0];
    QCOMPARE(line.type, QtWarningMsg);
    QCOMPARE(line.text, QStringLiteral("Crash report failed: std::runtime_error crash report capture failed - "
                                       "reported: Error TrackAsync Boom: disk gone"));
  }

  void registerDeviceCarriesTheEmailAsUserId() {
    WrapperFixture fixture;
    QTRY_VERIFY(fixture.eventline->state().isReady());
    bool finished = false;
    // The email becomes the user id of a RegisterDevice event with empty properties.
    QVERIFY(runVoidTask(fixture.analytics->registerDeviceForPushNotifications(
                            QStringLiteral("user@example.com")),
                        &finished) == nullptr);
    QVERIFY(finished);
    QCOMPARE(fixture.destination->trackedNames(), QStringList{"RegisterDevice"});
    QCOMPARE(fixture.destination->events[0]->userId, QStringLiteral("user@example.com"));
    QCOMPARE(fixture.destination->propertiesOf("RegisterDevice"), QStringLiteral("{}"));
  }

  void identifyTracksBeforeIdentifyThenIdentifies_data() {
    QTest::addColumn<bool>("fails");
    QTest::newRow("accepted") << false;
    QTest::newRow("refused") << true;
  }

  void identifyTracksBeforeIdentifyThenIdentifies() {
    QFETCH(bool, fails);
    WrapperFixture fixture;
    if (fails) fixture.eventline->failIdentifyOf = QStringLiteral("abc");
    QTRY_VERIFY(fixture.eventline->state().isReady());

    LogCapture logs;
    fixture.analytics->identify(QStringLiteral("abc"), Json::object());
    // The user id is logged in the eventline.identify category in both rows, whether identify then
    // succeeds or fails.
    QTRY_COMPARE(logs.inCategory(QStringLiteral("eventline.identify")).size(), 1);
    QCOMPARE(logs.inCategory(QStringLiteral("eventline.identify"))[0].text, QStringLiteral("abc"));

    QTRY_VERIFY(!fixture.destination->events.empty());
    // A BeforeIdentify track carrying the new id comes before the identify.
    QCOMPARE(fixture.destination->trackedNames(), QStringList{"BeforeIdentify"});
    QCOMPARE(fixture.destination->propertiesOf("BeforeIdentify"),
             QStringLiteral(R"({"newUserId":"abc"})"));
    // A refused identify leaves only BeforeIdentify at the destination, reports "Error
    // identifyAsync" with the error text, and leaves no identify breadcrumb.
    if (fails) {
      QCOMPARE(fixture.destination->events.size(), std::size_t(1));
      QCOMPARE(reporter_->events().size(), 1);
      QCOMPARE(reporter_->events()[0].event.message, QStringLiteral("Error identifyAsync"));
      const QVariantMap hint{{"error", "identify refused"}, {"stackTrace", ""}};
      QCOMPARE(reporter_->events()[0].event.hint, hint);
      QVERIFY(!reporter_->breadcrumbs().contains(QStringLiteral("[EVENTLINE.Identify]")));
    } else {
      QCOMPARE(fixture.destination->events.size(), std::size_t(2));
      QCOMPARE(fixture.destination->events[1]->type(), EventType::identify);
      QCOMPARE(fixture.destination->events[1]->userId, QStringLiteral("abc"));
      QVERIFY(reporter_->events().isEmpty());
      QCOMPARE(reporter_->breadcrumbs().constLast(), QStringLiteral("[EVENTLINE.Identify]"));
    }
  }

  // The consents given in turn ("before" gives the first one before initialize, so before
  // the attribution service has started) and what the services and the context hold then.
  void userConsent_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("platformFails");
    // Total tracking-status queries, counting the one made by construction.
    QTest::addColumn<int>("queries");
    QTest::addColumn<bool>("passesFailure");
    QTest::addColumn<bool>("adTracking");  // last answer, in both services and in the context

    // Granting queries the device once more (2 in all); refusing does not (1).
    QTest::newRow("granted") << "true" << false << 2 << false << true;
    QTest::newRow("refused") << "false" << false << 1 << false << false;
    QTest::newRow("withdrawn after granting") << "true,false" << false << 2 << false << false;
    QTest::newRow("refused before the attribution service starts") << "before,false" << false << 1 << false << false;
    // The device's failure reaches the caller, yet both services are still set as tracking
    // enabled.
    QTest::newRow("granted, device fails") << "true" << true << 2 << true << true;
  }

  void userConsent() {
    QFETCH(QString, given);
    QFETCH(bool, platformFails);
    QFETCH(int, queries);
    QFETCH(bool, passesFailure);
    QFETCH(bool, adTracking);
    WrapperFixture fixture;
    fixture.client.stubHttp->offline = true;  // the built-in settings start the attribution service
    QCOMPARE(fixture.idfa->queries, 1);  // the one started by construction
    QStringList consents = given.split(',');
    // "before" marks a row whose first consent is given before initialize; it is dropped and the
    // next entry is that consent.
    const bool before = consents.first() == "before";
    if (before) {
      consents.removeFirst();
      QVERIFY(runVoidTask(fixture.analytics->setUserConsent(consents.first() == "true")) == nullptr);
      // The attribution service has not started yet, so it has received no calls.
      QVERIFY(fixture.vendors.appsFlyerCalls->calls.empty());
    }
    QVERIFY(fixture.initialize());
    QTRY_VERIFY(fixture.eventline->state().isReady());
    fixture.idfa->fail = platformFails;

    std::exception_ptr failure;
    // Rows with "before" give no further consent after initialize.
    for (const QString& consent : before ? QStringList() : consents) {
      bool finished = false;
      failure = runVoidTask(fixture.analytics->setUserConsent(consent == "true"), &finished);
      QVERIFY(finished);
    }
    // Only the last call's failure is compared.
    QCOMPARE(failure != nullptr, passesFailure);
    QCOMPARE(fixture.idfa->queries, queries);

    const auto& attribution = *fixture.vendors.appsFlyerCalls;
    // start stays the first attribution call, even when a consent came before it.
    QCOMPARE(attribution.names().first(), QStringLiteral("start"));
    // Attribution and Facebook follow the last consent; the disabled flags are its negation.
    QCOMPARE(attribution.argumentsOf("disableAdvertisingIdentifier").back(), (Json{{"disabled", !adTracking}}));
    QCOMPARE(attribution.argumentsOf("disableAdNetworkAttribution").back(), (Json{{"disabled", !adTracking}}));
    QCOMPARE(fixture.vendors.facebookCalls->argumentsOf("setAdvertiserTracking").back(),
             (Json{{"enabled", adTracking}, {"collectId", adTracking}}));
    // With a failing device the context is not checked.
    if (platformFails) return;
    const auto context = fixture.eventline->state().context().value();
    // (A refusal before initialize is followed by the first context, which has no flag.)
    QCOMPARE(context->device.adTrackingEnabled.value_or(false), adTracking);
    // The advertising id is in the context only while tracking is enabled.
    QCOMPARE(context->device.advertisingId, adTracking ? std::optional(QStringLiteral("AD-ID")) : std::nullopt);
  }

  void anonymousIdComesFromThePersistedUser() {
    // The id comes from the stored UserInfo rather than from a newly made user.
    WrapperFixture fixture(UserInfo{QStringLiteral("anon-7")});
    const Outcome<QString> id = runTask(fixture.analytics->getAnonymousId());
    QVERIFY(id.finished && !id.error);
    QCOMPARE(*id.value, QStringLiteral("anon-7"));
  }

  void theDocumentsDirectoryKeepsTheClientState() {
    ensureProductConfig();
    QTemporaryDir documents;
    QVERIFY(documents.isValid());
    ClientFixture client;
    RecordedVendors vendors;
    QString first;
    {
      // This constructor takes client services and a directory instead of a factory, and keeps the
      // client's state there.
      Analytics analytics(client.services(), documents.path(),
                          std::make_shared<FakeIdfaPlatform>(), servicesOf(vendors));
      const Outcome<QString> id = runTask(analytics.getAnonymousId());
      QVERIFY(id.value);
      first = *id.value;
      QCOMPARE(first.size(), 36);
      // Lets pending writes finish before this wrapper is destroyed, so the next one can read
      // them.
      drainEvents();
    }
    Analytics again(client.services(), documents.path(), std::make_shared<FakeIdfaPlatform>(),
                    servicesOf(vendors));
    const Outcome<QString> id = runTask(again.getAnonymousId());
    QVERIFY(id.value);
    // A second wrapper over the same directory answers the same anonymous id.
    QCOMPARE(*id.value, first);
  }

 private:
  // Replaced by init before each test and uninstalled by cleanup.
  std::shared_ptr<platform::RecordingCrashReporter> reporter_;
};

KESTRIX_CORE_TEST(TestAnalyticsWrapper)

}  // namespace tst_analytics_wrapper

#include "tst_analytics_wrapper.moc"
