/*
 * Tests the attribution destination (AppsFlyerDestination) and the social destination
 * (FacebookAppEventsDestination) through a client built from fakes. RecordedVendors records every
 * call each destination makes to its service, and a RecordingDestination records the events the
 * client tracks on its own. Each test builds a Fixture and hands it integration settings with
 * settle(). It then fires vendor callbacks, tracks, identifies or sets consent. Finally it checks
 * the recorded call names and their JSON arguments, the payloads handed to the install-conversion
 * callback, and the warnings logged in the "analytics.destinations" category.
 */
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>

#include "analytics/destinations/apps_flyer_destination.h"
#include "analytics/destinations/facebook_app_events_destination.h"
#include "analytics/support/client_fixture.h"
#include "analytics/support/recorded_vendors.h"
#include "analytics/support/recording_destination.h"
#include "analytics/support/run_task.h"
#include "kestrix_core/common/log_capture.h"
#include "runner/test_registry.h"

namespace tst_marketing_destinations {

using namespace kestrix;
using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
// The capture of every log category, not the analytics one.
using ::LogCapture;

namespace {

// Test tables hold JSON as QString, so the text is turned into std::string before parsing.
Json parse(const QString& text) { return Json::parse(text.toStdString()); }

// Integration settings holding only an "AppsFlyer" entry. The dev key and app id come back as
// devKey and appId in the recorded start arguments. trackAttributionData decides whether
// conversion data is asked for at start.
Json appsFlyerEntry(bool trackAttributionData) {
  return Json{{"AppsFlyer", Json{{"appsFlyerDevKey", "DevKey0123456789DevKey"},
                                 {"appleAppID", "1234567890"},
                                 {"trackAttributionData", trackAttributionData},
                                 {"type", "ios"}}}};
}

// A client of fakes (stored anonymous id "anon-1") with the attribution and social
// destinations over recorded services, and a recorder of what the client tracks itself.
struct Fixture {
  ClientFixture client;
  RecordedVendors vendors;
  // One element per install-conversion payload handed to the callback given in the constructor;
  // tests check both its size and its content.
  std::vector<Json> handedOn;  // the install-conversion payloads install attribution got
  std::shared_ptr<EventlineAnalytics> eventline;
  std::shared_ptr<AppsFlyerDestination> appsFlyer;
  // Members initialise in declaration order, so vendors already exists when this default
  // initialiser reads vendors.facebook.
  std::shared_ptr<FacebookAppEventsDestination> facebook =
      std::make_shared<FacebookAppEventsDestination>(vendors.facebook);
  std::shared_ptr<RecordingDestination> recorder = std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));

  Fixture() {
    client.store->values.insert(QStringLiteral("userInfo"), (Json{{"anonymousId", "anon-1"}}));
    eventline = client.makeClient();
    // Built in the body rather than as a member initialiser because the callback captures this, so
    // payloads land in this fixture's handedOn.
    appsFlyer = std::make_shared<AppsFlyerDestination>(vendors.appsFlyer, [this](Json payload) -> QCoro::Task<> {
      handedOn.push_back(std::move(payload));
      co_return;
    });
    eventline->addPlugin(appsFlyer);
    eventline->addPlugin(facebook);
    eventline->addPlugin(recorder);
    // QTRY_VERIFY spins the event loop until the client reports ready or the timeout fails the
    // test; the anonymous id stored above must be loaded by then.
    QTRY_VERIFY(eventline->state().isReady());
  }

  // Replaces the settings the destinations watch, then drains queued events so their reactions
  // (start, setup calls) are recorded before the test checks them.
  void settle(const Json& settings) {
    eventline->state().integrations().setValue(std::make_shared<Json>(settings));
    drainEvents();
  }

  // Tracks without a user id and drains afterwards, so each destination's asynchronous work on the
  // event has run.
  void track(const QString& name, Json properties) {
    runTask(eventline->track(name, std::nullopt, std::move(properties)));
    drainEvents();
  }
};

}  // namespace

class TestMarketingDestinations : public QObject {
  Q_OBJECT

 private slots:
  void attributionStartsFromItsSettings_data() {
    // Each list element is one settle(): -1 gives settings with only an "Other" entry, 0 or 1
    // gives the attribution entry with trackAttributionData false or true.
    QTest::addColumn<QList<int>>("updates");  // per update: -1 no entry, 0/1 trackAttributionData
    QTest::addColumn<int>("starts");
    QTest::addColumn<bool>("conversionAskedAtStart");
    QTest::addColumn<bool>("conversionCallback");
    QTest::newRow("no entry") << QList<int>{-1} << 0 << false << false;
    QTest::newRow("entry") << QList<int>{1} << 1 << true << true;
    QTest::newRow("no entry, then one") << QList<int>{-1, 1} << 1 << true << true;
    QTest::newRow("without attribution data") << QList<int>{0} << 1 << false << false;
    // Here the second update does not start the service again (starts stays 1), and the start
    // asked for no conversion data, yet the conversion callback is handed on afterwards.
    QTest::newRow("attribution data off, then on") << QList<int>{0, 1} << 1 << false << true;
  }

  void attributionStartsFromItsSettings() {
    QFETCH(QList<int>, updates);
    QFETCH(int, starts);
    QFETCH(bool, conversionAskedAtStart);
    QFETCH(bool, conversionCallback);
    Fixture fixture;
    // Settings without an attribution entry still count as an update, which the "no entry, then
    // one" row relies on.
    for (int update : updates) fixture.settle(update < 0 ? Json{{"Other", Json::object()}} : appsFlyerEntry(update == 1));

    // One JSON argument object per recorded start call, in call order.
    const std::vector<Json> started = fixture.vendors.appsFlyerCalls->argumentsOf("start");
    QCOMPARE(int(started.size()), starts);
    QCOMPARE(fixture.appsFlyer->isStarted(), starts > 0);
    if (starts > 0) {
      // timeToWaitForATTUserAuthorization is a double here, so the dumped text matches a
      // floating-point value.
      const Json expected = Json{{"devKey", "DevKey0123456789DevKey"}, {"appId", "1234567890"},
                                 {"showDebug", false}, {"manualStart", false},
                                 {"disableAdvertisingIdentifier", false}, {"appInviteOneLink", nullptr},
                                 {"timeToWaitForATTUserAuthorization", 50.0},
                                 {"conversionData", conversionAskedAtStart}, {"deepLinkData", true}};
      QCOMPARE(started[0].dump(), expected.dump());
    }
    // Both callbacks are delivered even when the service never started, to show they are ignored
    // then.
    fixture.vendors.appsFlyer->deliverInstallConversionData(parse(R"({"status": "success", "payload": {"sid": "s-1"}})"));
    fixture.vendors.appsFlyer->deliverAppOpenAttribution(parse(R"({"status": "success", "data": {}})"));
    drainEvents();
    QCOMPARE(fixture.handedOn.size(), std::size_t(conversionCallback ? 1 : 0));
    // The deep-link event depends only on whether the service started, not on
    // trackAttributionData.
    QCOMPARE(fixture.recorder->trackedNames().contains("Deep Link Opened"), starts > 0);
  }

  void installConversionAnswers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("handedOn");
    // reported means the client tracks "AppsflyerInstallConversionDataFailed" with the whole
    // answer as its properties.
    QTest::addColumn<bool>("reported");
    QTest::newRow("success with payload")
        << R"({"status": "success", "payload": {"af_status": "Non-organic", "sid": "s-1"}})"
        << R"({"af_status":"Non-organic","sid":"s-1"})" << false;
    // Only a success answer with an object payload goes unreported. A missing or non-object
    // payload is handed on as {}, and a failure still hands on its payload.
    QTest::newRow("success without payload") << R"({"status": "success"})" << "{}" << true;
    QTest::newRow("failure with payload") << R"({"status": "failure", "payload": {"sid": "s-1"}})"
                                          << R"({"sid":"s-1"})" << true;
    QTest::newRow("payload not a map") << R"({"status": "success", "payload": "gone"})" << "{}" << true;
  }

  void installConversionAnswers() {
    QFETCH(QString, answer);
    QFETCH(QString, handedOn);
    QFETCH(bool, reported);
    Fixture fixture;
    fixture.settle(appsFlyerEntry(true));
    fixture.vendors.appsFlyer->deliverInstallConversionData(parse(answer));
    // The handoff may happen after the callback returns, so this polls until exactly one payload
    // arrived.
    QTRY_COMPARE(fixture.handedOn.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(fixture.handedOn[0].dump()), handedOn);
    if (reported) {
      QTRY_VERIFY(fixture.recorder->trackedNames().contains("AppsflyerInstallConversionDataFailed"));
      // Comparing parsed values, not text, ignores the whitespace in the table's answer.
      QCOMPARE(parse(fixture.recorder->propertiesOf("AppsflyerInstallConversionDataFailed")), parse(answer));
    } else {
      // Draining first lets a late report show up before the emptiness check.
      drainEvents();
      QVERIFY(fixture.recorder->trackedNames().isEmpty());
    }
  }

  void appOpenAttributionBecomesDeepLinkOpened() {
    Fixture fixture;
    // trackAttributionData false still starts the service, and deep links are tracked either way.
    fixture.settle(appsFlyerEntry(false));
    // A failure answer is dropped; only the success below becomes an event.
    fixture.vendors.appsFlyer->deliverAppOpenAttribution(parse(R"({"status": "failure", "data": {"campaign": "x"}})"));
    fixture.vendors.appsFlyer->deliverAppOpenAttribution(
        parse(R"({"status": "success", "data": {"campaign": "spring", "media_source": "ads", "af_sub1": "x"}})"));
    QTRY_COMPARE(fixture.recorder->trackedNames(), QStringList{"Deep Link Opened"});
    // Only campaign and media_source survive, as campaign.name and campaign.source; af_sub1 is
    // dropped and the provider name is added.
    QCOMPARE(parse(fixture.recorder->propertiesOf("Deep Link Opened")),
             parse(R"({"provider": "AppsFlyer", "campaign": {"name": "spring", "source": "ads"}})"));
  }

  // What each event becomes at the attribution and the social services.
  void eventNamesAndParameters_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("properties");  // empty: none
    // Both result columns are two-element JSON arrays: the name logged at that service and the
    // values or parameters it got.
    QTest::addColumn<QString>("attribution");  // name, values
    QTest::addColumn<QString>("social");       // name, parameters

    // clang-format off
    QTest::newRow("opened")
        << "Application Opened" << R"({"from_background": false, "build": "7"})"
        << R"(["af_app_opened", {"from_background": false, "build": "7"}])"
        << R"(["fb_mobile_activate_app", {"from_background": false, "build": "7"}])";
    // The attribution service keeps this name while the social service gets its own install name.
    QTest::newRow("installed")
        << "Application Installed" << R"({"version": "1.0", "first": true})"
        << R"(["Application Installed", {"version": "1.0", "first": true}])"
        << R"(["MOBILE_APP_INSTALL", {"version": "1.0", "first": true}])";
    // The attribution service gets the values unchanged. The social service keeps strings and
    // numbers, and turns booleans, null, objects and arrays into compact JSON text, e.g. true to
    // "true" and {"a": 1} to "{\"a\":1}".
    QTest::newRow("other event: texts and numbers kept, the rest as JSON text")
        << "ScanFinished" << R"({"found": true, "count": 2, "share": 0.5, "kind": "wifi", "none": null, "map": {"a": 1}, "list": [1, "b"]})"
        << R"(["ScanFinished", {"found": true, "count": 2, "share": 0.5, "kind": "wifi", "none": null, "map": {"a": 1}, "list": [1, "b"]}])"
        // (not a raw string: the escaped quotes would confuse moc)
        << "[\"ScanFinished\", {\"found\": \"true\", \"count\": 2, \"share\": 0.5, \"kind\": \"wifi\", "
           "\"none\": \"null\", \"map\": \"{\\\"a\\\":1}\", \"list\": \"[1,\\\"b\\\"]\"}]";
    // Tracking with no properties at all still reaches both services with an empty object.
    QTest::newRow("no properties") << "ScanFinished" << "" << R"(["ScanFinished", {}])" << R"(["ScanFinished", {}])";
    // clang-format on
  }

  void eventNamesAndParameters() {
    QFETCH(QString, name);
    QFETCH(QString, properties);
    QFETCH(QString, attribution);
    QFETCH(QString, social);
    Fixture fixture;
    fixture.settle(appsFlyerEntry(true));
    runTask(fixture.eventline->track(name, std::nullopt,
                                     properties.isEmpty() ? std::nullopt : std::optional(parse(properties))));
    // Each destination logs asynchronously, so both counts are polled.
    QTRY_COMPARE(fixture.vendors.appsFlyerCalls->argumentsOf("logEvent").size(), std::size_t(1));
    QTRY_COMPARE(fixture.vendors.facebookCalls->argumentsOf("logEvent").size(), std::size_t(1));

    const Json logged = fixture.vendors.appsFlyerCalls->argumentsOf("logEvent")[0];
    // Packing the two fields into an array lets one comparison check them against the table's
    // array.
    QCOMPARE(Json::array({logged["eventName"], logged["values"]}).dump(), parse(attribution).dump());
    const Json socialLogged = fixture.vendors.facebookCalls->argumentsOf("logEvent")[0];
    QCOMPARE(Json::array({socialLogged["name"], socialLogged["parameters"]}).dump(), parse(social).dump());
  }

  void beforeTheAttributionStartOnlyApplicationOpenedFails() {
    // No settle(), so the attribution service is never started.
    Fixture fixture;
    LogCapture logs;
    // ScanFinished is dropped silently before the start, while Application Opened and identify
    // each log a warning.
    fixture.track(QStringLiteral("ScanFinished"), Json::object());
    fixture.track(QStringLiteral("Application Opened"), Json::object());
    runTask(fixture.eventline->identify(QStringLiteral("sid-7")));
    drainEvents();

    QVERIFY(fixture.vendors.appsFlyerCalls->calls.empty());
    QStringList warnings;
    // LogCapture records every category, so only the destinations' lines are kept.
    for (const LogCapture::Line& line : logs.inCategory("analytics.destinations")) warnings.append(line.text);
    QCOMPARE(warnings, QStringList({"AppsFlyer: logging Application Opened failed: The attribution service has not been started",
                                    "AppsFlyer: identify failed: The attribution service has not been started"}));
    // The social service does not wait for anything.
    QCOMPARE(fixture.vendors.facebookCalls->argumentsOf("logEvent").size(), std::size_t(2));
  }

  void identify_data() {
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("traits");  // empty: none
    QTest::addColumn<QStringList>("attribution");
    // The expected dumped "data" argument of setAdditionalData.
    QTest::addColumn<QString>("additionalData");  // empty: not set
    // Whether the social service gets setUserData, whose email field is the user id itself.
    QTest::addColumn<bool>("socialUserData");

    // clang-format off
    QTest::newRow("e-mail user id with traits")
        << "ann@example.com" << R"({"email": "ann@example.com", "firstName": "Ann", "name": "Ann B", "currencyCode": "EUR"})"
        << QStringList{"setCustomerUserId", "setCurrencyCode", "setAdditionalData"}
        << R"({"email":"ann@example.com","firstName":"Ann"})" << true;
    QTest::newRow("attribution id, no traits") << "sid-7" << "" << QStringList{"setCustomerUserId"} << "" << false;
    // An empty id skips setCustomerUserId; traits that are present but empty still give
    // setAdditionalData with {}.
    QTest::newRow("empty id, empty traits") << "" << "{}" << QStringList{"setAdditionalData"} << "{}" << false;
    // clang-format on
  }

  void identify() {
    QFETCH(QString, userId);
    QFETCH(QString, traits);
    QFETCH(QStringList, attribution);
    QFETCH(QString, additionalData);
    QFETCH(bool, socialUserData);
    Fixture fixture;
    fixture.settle(appsFlyerEntry(true));
    // Drops the start call made by settle() so names() holds only what identify causes.
    fixture.vendors.appsFlyerCalls->calls.clear();

    // Calling execute on each destination directly bypasses the client, so only this event reaches
    // them.
    auto event = std::make_shared<IdentifyEvent>();
    event->userId = userId;
    if (!traits.isEmpty()) event->traits = UserTraits::fromJson(parse(traits));
    QVERIFY(runTask(fixture.appsFlyer->execute(event)).finished);
    QVERIFY(runTask(fixture.facebook->execute(event)).finished);

    QCOMPARE(fixture.vendors.appsFlyerCalls->names(), attribution);
    if (attribution.contains("setCustomerUserId"))
      QCOMPARE(fixture.vendors.appsFlyerCalls->argumentsOf("setCustomerUserId")[0], (Json{{"id", userId.toStdString()}}));
    if (attribution.contains("setCurrencyCode"))
      QCOMPARE(fixture.vendors.appsFlyerCalls->argumentsOf("setCurrencyCode")[0], (Json{{"currency", "EUR"}}));
    if (!additionalData.isEmpty())
      QCOMPARE(QString::fromStdString(fixture.vendors.appsFlyerCalls->argumentsOf("setAdditionalData")[0]["data"].dump()),
               additionalData);
    const std::vector<Json> userData = fixture.vendors.facebookCalls->argumentsOf("setUserData");
    QCOMPARE(userData.size(), std::size_t(socialUserData ? 1 : 0));
    // The expected email is built from userId, not from the traits.
    if (socialUserData) QCOMPARE(userData[0], (Json{{"email", userId.toStdString()}}));
  }

  void socialServiceStartsOnceWithTheAnonymousId() {
    Fixture fixture;
    // The first update has no attribution entry; the social service must still start only once
    // over both updates.
    fixture.settle(Json{{"Other", Json::object()}});
    fixture.settle(appsFlyerEntry(true));
    // The social service starts with the stored anonymous id and automatic event logging turned
    // off.
    QTRY_COMPARE(fixture.vendors.facebookCalls->names(), QStringList({"setUserID", "setAutoLogAppEventsEnabled"}));
    QCOMPARE(fixture.vendors.facebookCalls->argumentsOf("setUserID")[0], (Json{{"id", "anon-1"}}));
    QCOMPARE(fixture.vendors.facebookCalls->argumentsOf("setAutoLogAppEventsEnabled")[0], (Json{{"enabled", false}}));
    QVERIFY(fixture.facebook->isInitialized());
  }

  void serviceFailuresAreWarningsAndTheEventGoesOn() {
    Fixture fixture;
    // Listed call names make the recorded service refuse them, which surfaces as "logEvent
    // refused" in the warnings.
    fixture.vendors.appsFlyerCalls->failing = QStringList{"logEvent"};
    fixture.vendors.facebookCalls->failing = QStringList{"logEvent"};
    fixture.settle(appsFlyerEntry(true));
    // Created after settle() so only warnings from the tracked event are captured.
    LogCapture logs;
    fixture.track(QStringLiteral("ScanFinished"), Json::object());

    // The recorder still gets the event, so a refused service call does not stop it reaching later
    // plugins.
    QTRY_COMPARE(fixture.recorder->trackedNames(), QStringList{"ScanFinished"});
    QTRY_COMPARE(logs.inCategory("analytics.destinations").size(), 2);
    QStringList warnings;
    for (const LogCapture::Line& line : logs.inCategory("analytics.destinations")) {
      QCOMPARE(line.type, QtWarningMsg);
      warnings.append(line.text);
    }
    // One warning per destination, attribution first.
    QCOMPARE(warnings, QStringList({"AppsFlyer: logging ScanFinished failed: logEvent refused",
                                    "FacebookAppEvents: logging ScanFinished failed: logEvent refused"}));
  }

  void consentIsRememberedUntilTheAttributionServiceStarts() {
    Fixture fixture;
    // Before the start the consent is only kept, so no call is made.
    fixture.appsFlyer->setConsent(false);
    QVERIFY(fixture.vendors.appsFlyerCalls->calls.empty());
    fixture.settle(appsFlyerEntry(true));
    // At start both disable calls follow "start", carrying the consent kept earlier.
    QCOMPARE(fixture.vendors.appsFlyerCalls->names(),
             QStringList({"start", "disableAdvertisingIdentifier", "disableAdNetworkAttribution"}));
    QCOMPARE(fixture.vendors.appsFlyerCalls->argumentsOf("disableAdvertisingIdentifier")[0], (Json{{"disabled", true}}));
    QCOMPARE(fixture.vendors.appsFlyerCalls->argumentsOf("disableAdNetworkAttribution")[0], (Json{{"disabled", true}}));

    // Once started, a consent change is passed on at once; back() reads the latest call of each.
    fixture.appsFlyer->setConsent(true);
    QCOMPARE(fixture.vendors.appsFlyerCalls->argumentsOf("disableAdvertisingIdentifier").back(), (Json{{"disabled", false}}));
    QCOMPARE(fixture.vendors.appsFlyerCalls->argumentsOf("disableAdNetworkAttribution").back(), (Json{{"disabled", false}}));
  }
};

KESTRIX_CORE_TEST(TestMarketingDestinations)

}  // namespace tst_marketing_destinations

#include "tst_marketing_destinations.moc"
