/*
 * Tests minimizeEventProperties, the product-analytics destination (PluginMixpanel) and the
 * mobile-analytics destination (PluginFirebase) over a client of fakes whose vendor calls are
 * recorded. minimizeEventProperties is checked on its own as a function. The plugin tests attach
 * both destinations with Fixture::attach(), which hands them settings so they set up, then track
 * or identify and compare the recorded call names and JSON arguments. HeldStore holds the client's
 * read of the stored user record, which shows that repeated updates initialise the service once
 * and that events wait for that. Warnings are read from the "analytics.destinations" log category.
 */
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>

#include <qcoro/qcorosignal.h>

#include "analytics/destinations/minimize_event_properties.h"
#include "analytics/destinations/plugin_firebase.h"
#include "analytics/destinations/plugin_mixpanel.h"
#include "analytics/support/client_fixture.h"
#include "analytics/support/recorded_vendors.h"
#include "analytics/support/run_task.h"
#include "kestrix_core/common/log_capture.h"
#include "platform/analytics/session_id.h"
#include "platform/async/completion_signal.h"
#include "runner/test_registry.h"

namespace tst_product_analytics_destinations {

using namespace kestrix;
using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
// The capture of every log category, not the analytics one.
using ::LogCapture;

namespace {

Json parse(const char* text) { return Json::parse(text); }

// The device keys the product-analytics service must not fill in itself, in their order.
const Json kBlankDeviceKeys = parse(R"({"$model": "", "$manufacturer": "", "$brand": "",
    "$os_version": "", "$ios_version": "", "$ios_device_model": "", "$watch_model": "",
    "$screen_dpi": "", "$screen_height": "", "$screen_width": "", "$carrier": "", "$radio": "",
    "$wifi": "", "$bluetooth_enabled": "", "$bluetooth_version": "", "$has_nfc": "",
    "$has_telephone": ""})");

// Writes every key of kBlankDeviceKeys into kept, overwriting a caller's own value for such a key
// and adding the missing ones.
Json withBlankDeviceKeys(Json kept) {
  for (const auto& [key, value] : kBlankDeviceKeys.items()) kept[key] = value;
  return kept;
}

// The config holds only the token, which the init arguments must carry unchanged.
core::MixpanelConfig mixpanelConfig() { return {QStringLiteral("0123456789abcdef0123456789abcdef")}; }

// A store whose reads of `heldKey` wait until release().
class HeldStore : public MemoryStore {
 public:
  // Only reads of this key wait; reads of any other key go straight to MemoryStore.
  QString heldKey;
  void release() { gate_.complete(); }

  QCoro::Task<std::optional<Json>> getPersisted(QString key) override {
    // The completion check comes first so a read after release() does not wait for a signal that
    // already fired.
    if (key == heldKey && !gate_.isCompleted())
      co_await qCoro(&gate_, &platform::CompletionSignal::completed);
    QCoro::Task<std::optional<Json>> reading = MemoryStore::getPersisted(key);
    std::optional<Json> value = co_await std::move(reading);
    co_return value;
  }

 private:
  platform::CompletionSignal gate_;
};

// A client of fakes with the two destinations over recorded services and the stored
// anonymous id "anon-1".
struct Fixture {
  ClientFixture client;
  RecordedVendors vendors;
  std::shared_ptr<EventlineAnalytics> eventline;
  std::shared_ptr<PluginMixpanel> mixpanel = std::make_shared<PluginMixpanel>(mixpanelConfig(), vendors.mixpanel);
  std::shared_ptr<PluginFirebase> firebase = std::make_shared<PluginFirebase>(vendors.firebase);

  // A test may pass a HeldStore; it is swapped in before the user record is inserted and before
  // makeClient(), so the client reads through it.
  explicit Fixture(std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>()) {
    client.store = std::move(store);
    client.store->values.insert(QStringLiteral("userInfo"), (Json{{"anonymousId", "anon-1"}}));
    eventline = client.makeClient();
  }

  // Attaches both and hands them settings, as the client does at start-up.
  void attach() {
    eventline->addPlugin(mixpanel);
    eventline->addPlugin(firebase);
    QTRY_VERIFY(eventline->state().isReady());
    // Settings with no entry for either plugin are enough to make both set up.
    eventline->state().integrations().setValue(std::make_shared<Json>(Json{{"Other", Json::object()}}));
  }

  // A std::nullopt user id leaves the anonymous id as the only identity.
  void track(const QString& name, std::optional<QString> userId, Json properties) {
    runTask(eventline->track(name, std::move(userId), std::move(properties)));
  }
};

}  // namespace

class TestProductAnalyticsDestinations : public QObject {
  Q_OBJECT

 private slots:
  void minimizesEventProperties_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("given");
    // "=" means the given map is sent unchanged; otherwise the column plus the blank device keys
    // is expected.
    QTest::addColumn<QString>("sent");  // empty: the given map plus the blank device keys

    // clang-format off
    QTest::newRow("e-mail and device data kept, the rest dropped")
        << "ScanFinished" << R"({"count": 2, "deviceData": {"os": "iOS"}, "email": "a@b.co"})"
        << R"({"email": "a@b.co", "deviceData": {"os": "iOS"}})";
    QTest::newRow("nothing to keep") << "ScanFinished" << R"({"count": 2})" << "{}";
    QTest::newRow("no properties") << "ScanFinished" << "{}" << "{}";
    // The caller's "$model" ends up blank like every other device key, not kept.
    QTest::newRow("a device key of the caller is blanked")
        << "ScanFinished" << R"({"$model": "iPhone15,2"})" << "{}";
    // These two names pass through whole, device keys included.
    QTest::newRow("SessionStarted keeps everything")
        << "SessionStarted" << R"({"count": 2, "$model": "x"})" << "=";
    QTest::newRow("UserNotIdentified keeps everything")
        << "UserNotIdentified" << R"({"deviceData": {"os_name": "iOS"}, "n": 1})" << "=";
    // clang-format on
  }

  void minimizesEventProperties() {
    QFETCH(QString, name);
    QFETCH(QString, given);
    QFETCH(QString, sent);
    const Json properties = Json::parse(given.toStdString());
    const Json expected = sent == "=" ? properties : withBlankDeviceKeys(Json::parse(sent.toStdString()));
    QCOMPARE(minimizeEventProperties(name, properties).dump(), expected.dump());
  }

  void sendsEveryEventWithTheUserAsDistinctId_data() {
    QTest::addColumn<QString>("name");
    // Without a user id the stored anonymous id "anon-1" is expected instead.
    QTest::addColumn<QString>("userId");  // empty: none
    QTest::addColumn<QString>("distinctId");
    // False only for SessionStarted, whose properties keep count and get no blank device keys.
    QTest::addColumn<bool>("minimized");
    QTest::newRow("user id") << "Tapped" << "user@example.com" << "user@example.com" << true;
    QTest::newRow("anonymous id without a user id") << "Tapped" << "" << "anon-1" << true;
    QTest::newRow("SessionStarted") << "SessionStarted" << "" << "anon-1" << false;
  }

  void sendsEveryEventWithTheUserAsDistinctId() {
    QFETCH(QString, name);
    QFETCH(QString, userId);
    QFETCH(QString, distinctId);
    QFETCH(bool, minimized);
    Fixture fixture;
    fixture.attach();
    fixture.track(name, userId.isEmpty() ? std::nullopt : std::optional(userId), parse(R"({"email": "a@b.co", "count": 2})"));
    QTRY_COMPARE(fixture.vendors.mixpanelCalls->argumentsOf("track").size(), std::size_t(1));

    const Json sent = fixture.vendors.mixpanelCalls->argumentsOf("track")[0];
    QCOMPARE(sent["eventName"], Json(name.toStdString()));
    Json expected = minimized ? withBlankDeviceKeys(parse(R"({"email": "a@b.co"})")) : parse(R"({"email": "a@b.co", "count": 2})");
    // distinct_id and $user_id both carry the same id and come after the other properties.
    expected["distinct_id"] = distinctId.toStdString();
    expected["$user_id"] = distinctId.toStdString();
    QCOMPARE(sent["properties"].dump(), expected.dump());
  }

  // Two updates in a row while the user record still loads (so the first update is still
  // waiting for the anonymous id) initialise the service once; an event tracked meanwhile
  // waits and is sent after the initialisation.
  void initialisesOnceAndEventsWaitForIt() {
    auto store = std::make_shared<HeldStore>();
    // Holding the user-record read keeps the anonymous id unknown, so initialisation has to wait.
    store->heldKey = QStringLiteral("userInfo");
    Fixture fixture(store);
    // Configured directly, without addPlugin(), so only the updates below drive it.
    fixture.mixpanel->configure(*fixture.eventline);
    fixture.mixpanel->update(Json::object());
    fixture.mixpanel->update(Json::object());
    // The flag is already set while init still waits for the anonymous id; this is what stops the
    // second update from initialising again.
    QVERIFY(fixture.mixpanel->hasInitialized());

    auto event = std::make_shared<TrackEvent>(QStringLiteral("Tapped"), Json::object());
    event->anonymousId = QStringLiteral("anon-1");
    // The task is kept, not awaited, so the event can be shown to wait.
    QCoro::Task<EventPtr> tracking = fixture.mixpanel->track(event);
    // Runs the task until it blocks on the initialisation; nothing may reach the service yet.
    drainEvents();
    QVERIFY(fixture.vendors.mixpanelCalls->calls.empty());

    store->release();
    const Outcome<EventPtr> tracked = runTask(std::move(tracking));
    QVERIFY(tracked.finished && !tracked.error);
    // track hands back the same event pointer it was given.
    QVERIFY(*tracked.value == event);
    // track comes only after init and its two setup calls.
    QTRY_COMPARE(fixture.vendors.mixpanelCalls->names(),
                 QStringList({"init", "setLoggingEnabled", "setUseIpAddressForGeolocation", "track"}));

    const Json init = fixture.vendors.mixpanelCalls->argumentsOf("init")[0];
    // session_id comes from platform::sessionId(); $device_id is the anonymous id read after
    // release().
    const Json expected = Json{{"token", "0123456789abcdef0123456789abcdef"},
                               {"optOutTrackingDefault", false},
                               {"trackAutomaticEvents", false},
                               {"superProperties", Json{{"is_staging", false},
                                                        {"session_id", platform::sessionId().toStdString()},
                                                        {"$device_id", "anon-1"}}}};
    QCOMPARE(init.dump(), expected.dump());
    QCOMPARE(fixture.vendors.mixpanelCalls->argumentsOf("setLoggingEnabled")[0], (Json{{"enabled", false}}));
    QCOMPARE(fixture.vendors.mixpanelCalls->argumentsOf("setUseIpAddressForGeolocation")[0], (Json{{"use", false}}));

    // A later update after initialisation still makes no second init.
    fixture.mixpanel->update(Json::object());
    drainEvents();
    QCOMPARE(fixture.vendors.mixpanelCalls->argumentsOf("init").size(), std::size_t(1));
  }

  void identifiesTheUser_data() {
    QTest::addColumn<QString>("traits");  // empty: none
    QTest::addColumn<QStringList>("calls");
    // Each people.set is labelled with its name argument. $email and $name appear only when the
    // traits have them, and is_debug_build is always last.
    QTest::newRow("with traits") << R"({"email": "ann@example.com", "name": "Ann"})"
                                 << QStringList{"identify", "people.set $email", "people.set $name", "people.set is_debug_build"};
    QTest::newRow("traits without e-mail or name") << R"({"phone": "1"})"
                                                  << QStringList{"identify", "people.set is_debug_build"};
    QTest::newRow("no traits") << "" << QStringList{"identify", "people.set is_debug_build"};
  }

  void identifiesTheUser() {
    QFETCH(QString, traits);
    QFETCH(QStringList, calls);
    Fixture fixture;
    fixture.attach();
    // Waiting for the last setup call ensures clearing leaves only identify's calls.
    QTRY_VERIFY(fixture.vendors.mixpanelCalls->names().contains("setUseIpAddressForGeolocation"));
    fixture.vendors.mixpanelCalls->calls.clear();

    auto event = std::make_shared<IdentifyEvent>();
    event->userId = QStringLiteral("sid-7");
    if (!traits.isEmpty()) event->traits = UserTraits::fromJson(Json::parse(traits.toStdString()));
    QVERIFY(runTask(fixture.mixpanel->execute(event)).finished);
    QTRY_COMPARE(fixture.vendors.mixpanelCalls->calls.size(), std::size_t(calls.size()));

    QStringList made;
    for (const platform::VendorCall& call : fixture.vendors.mixpanelCalls->calls) {
      made.append(call.name == "people.set" ? call.name + ' ' + QString::fromStdString(call.arguments["name"].get<std::string>())
                                            : call.name);
    }
    QCOMPARE(made, calls);
    QCOMPARE(fixture.vendors.mixpanelCalls->argumentsOf("identify")[0], (Json{{"distinctId", "sid-7"}}));
    // back() is the last people.set, which must be is_debug_build.
    const Json debugBuild = fixture.vendors.mixpanelCalls->argumentsOf("people.set").back();
    QCOMPARE(debugBuild, (Json{{"name", "is_debug_build"}, {"value", false}}));
  }

  void onlyApplicationOpenedReachesTheMobileAnalyticsService() {
    Fixture fixture;
    fixture.attach();
    // Setup enables collection and sets the anonymous id as the user id.
    QTRY_COMPARE(fixture.vendors.firebaseCalls->names(), QStringList({"setAnalyticsCollectionEnabled", "setUserId"}));
    QCOMPARE(fixture.vendors.firebaseCalls->argumentsOf("setAnalyticsCollectionEnabled")[0], (Json{{"enabled", true}}));
    QCOMPARE(fixture.vendors.firebaseCalls->argumentsOf("setUserId")[0], (Json{{"id", "anon-1"}}));

    fixture.track(QStringLiteral("Application Installed"), std::nullopt, Json::object());
    fixture.track(QStringLiteral("Application Opened"), std::nullopt, parse(R"({"from_background": false})"));
    fixture.track(QStringLiteral("Tapped"), std::nullopt, Json::object());
    runTask(fixture.eventline->identify(QStringLiteral("sid-7")));
    // A second settings update must not repeat the setup calls.
    fixture.eventline->state().integrations().setValue(std::make_shared<Json>(Json{{"Later", Json::object()}}));
    drainEvents();

    // Of the three events only Application Opened reaches the service, and identify adds a second
    // setUserId with the new id.
    QTRY_COMPARE(fixture.vendors.firebaseCalls->names(),
                 QStringList({"setAnalyticsCollectionEnabled", "setUserId", "logAppOpen", "setUserId"}));
    QCOMPARE(fixture.vendors.firebaseCalls->argumentsOf("setUserId")[1], (Json{{"id", "sid-7"}}));
  }

  void serviceFailuresAreWarningsAndTheEventGoesOn() {
    Fixture fixture;
    fixture.vendors.mixpanelCalls->failing = QStringList{"track"};
    fixture.vendors.firebaseCalls->failing = QStringList{"logAppOpen"};
    // Created before attach() so warnings from any point of the run are caught.
    LogCapture logs;
    fixture.attach();

    const Outcome<EventPtr> tracked =
        runTask(fixture.eventline->track(QStringLiteral("Application Opened"), std::nullopt, Json::object()));
    // The client's track still yields the event although both services refused.
    QVERIFY(tracked.finished && !tracked.error && *tracked.value);
    QTRY_COMPARE(logs.inCategory("analytics.destinations").size(), 2);
    QStringList warnings;
    for (const LogCapture::Line& line : logs.inCategory("analytics.destinations")) {
      QCOMPARE(line.type, QtWarningMsg);
      warnings.append(line.text);
    }
    // Sorted because the two destinations may finish in either order.
    warnings.sort();
    QCOMPARE(warnings, QStringList({"Firebase: app open failed: logAppOpen refused",
                                    "Mixpanel: sending Application Opened failed: track refused"}));
  }

  // The timeline hands every attached plugin the settings at once; a plugin that has not
  // had them yet has no service to send to.
  void anEventBeforeTheFirstUpdateIsNotSentAndSaysSo() {
    Fixture fixture;
    LogCapture logs;
    // Configured but never updated, so no service exists yet.
    fixture.mixpanel->configure(*fixture.eventline);
    // track still finishes; the failure shows only as one warning and no vendor call.
    QVERIFY(runTask(fixture.mixpanel->track(std::make_shared<TrackEvent>(QStringLiteral("Tapped")))).finished);
    QTRY_COMPARE(logs.inCategory("analytics.destinations").size(), 1);
    QCOMPARE(logs.inCategory("analytics.destinations")[0].text,
             QStringLiteral("Mixpanel: sending Tapped failed: The product-analytics service is not initialised"));
    QVERIFY(fixture.vendors.mixpanelCalls->calls.empty());
  }
};

KESTRIX_CORE_TEST(TestProductAnalyticsDestinations)

}  // namespace tst_product_analytics_destinations

#include "tst_product_analytics_destinations.moc"
