/*
 * Tests the UserAttribution singleton against a fixture store and fake services. Each test
 * initializes it with remote flags parsed from short text and an install-source query, stores the
 * three sources (appsflyer, geoMatching, identifyUser) directly into its data box as JSON maps,
 * then checks what the getters, attribute() and setAppsflyerAttr() answer, store, request, track
 * and report. cleanup() closes the singleton before the fixture is destroyed, so the next test
 * starts with it uninitialized. Reports and analytics arrive asynchronously in some paths, so
 * those checks poll with QTRY_ macros.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "account_fixture.h"
#include "kestrix_core/account/data_models/user_attribution/json_variant.h"
#include "kestrix_core/account/data_models/user_attribution/user_attribution.h"
#include "runner/test_registry.h"

namespace tst_user_attribution {

using namespace kestrix;
using namespace kestrix::core;
using test::awaitTask;
using Json = nlohmann::ordered_json;

namespace {

// "gm", "identify", "resolveIdentify" separated by commas; "unset" for no configuration.
std::optional<AccountRemoteFlags> flagsFrom(const QString& text) {
  // The literal "unset" means no remote configuration at all (nullopt). An empty text is
  // different: it yields a configuration whose three flags are all false.
  if (text == "unset") return std::nullopt;
  // Example: "gm,identify" gives canUseGMService and canUseIdentifyService true and
  // canResolveIdentifyService false. Names that are not recognised are ignored.
  const QStringList names = text.split(',', Qt::SkipEmptyParts);
  return AccountRemoteFlags{.canUseGMService = names.contains("gm"),
                            .canUseIdentifyService = names.contains("identify"),
                            .canResolveIdentifyService = names.contains("resolveIdentify")};
}

// Install-source queries handed to initialize(). storeInstall is the default; debugInstall is what
// makes receivedEventDescribesTheState see isProduction false.
QCoro::Task<InstallSource> storeInstall() { co_return InstallSource::store; }
QCoro::Task<InstallSource> debugInstall() { co_return InstallSource::debug; }
// The throw becomes the task's failure rather than escaping the call, because the co_return makes
// this body a coroutine.
QCoro::Task<InstallSource> failingInstallQuery() {
  throw std::runtime_error("no install source");
  co_return InstallSource::store;
}

// Turns an absent answer into "none" so data rows can compare optionals as plain text. An empty
// string stays empty, so it is told apart from absence.
QString text(const std::optional<QString>& value) { return value.value_or(QStringLiteral("none")); }

}  // namespace

class TestUserAttribution : public QObject {
  Q_OBJECT

  std::unique_ptr<test::AccountFixture> fixture_;

  // Awaits initialization to completion, so every read in the test happens after the singleton is
  // set up. The flags text goes through flagsFrom.
  void initialize(const QString& flags, InstallSourceQuery source = storeInstall) {
    awaitTask(UserAttribution::initialize(*fixture_->store, flagsFrom(flags), std::move(source)));
  }
  // Stores a source directly, as data from an earlier version would be.
  void storeSource(const QString& name, const QByteArray& json) {
    // An empty JSON text means the source is absent, so no record is written. "{}" still writes an
    // empty map, which the "empty geo-matching" row relies on.
    if (json.isEmpty()) return;
    // Opens the box under the same name the singleton uses, so the record is read as if an earlier
    // start had stored it.
    auto box = awaitTask(fixture_->store->openBox<QVariantMap>(UserAttribution::kDataBoxName));
    awaitTask(box.put(name, jsonToVariant(Json::parse(json.toStdString())).toMap()));
  }
  // Opens the box anew on each read. It returns nullopt until attribute() has stored the record,
  // which is what the QTRY_VERIFY calls poll for.
  std::optional<QVariantMap> stored(const QString& name) {
    return awaitTask(fixture_->store->openBox<QVariantMap>(UserAttribution::kDataBoxName)).get(name);
  }
  // Requests the fake identification server received on its identify path. It is used to check
  // that attribute() asks at most once.
  QList<fakes::RecordedHttpRequest> identifyRequests() {
    return fixture_->services.accounts().server().requests("/identify/fp/identify");
  }

 private slots:
  void init() { fixture_ = std::make_unique<test::AccountFixture>(); }
  void cleanup() {
    // Closes the singleton before the fixture that owns the store goes away. Without this, the
    // next test would find it already initialized, and readingBeforeInitializeFails would break.
    UserAttribution::close();
    fixture_.reset();
  }

  void readingBeforeInitializeFails() {
    // Both getSid() and attribute() throw std::logic_error until initialize() has run.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, UserAttribution::getSid());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, UserAttribution::attribute());
  }

  // Each row stores up to three sources and expects sid, media source, iteration and organic
  // status, with "none" meaning no value. The rows show the precedence: non-organic appsflyer data
  // wins even when identification is stored; geo-matching under gm wins over identification;
  // identification needs the identify flag, except that its iteration is used under
  // resolveIdentify alone.
  void answersFromTheSources_data() {
    QTest::addColumn<QByteArray>("appsflyer");
    QTest::addColumn<QByteArray>("geoMatching");
    QTest::addColumn<QByteArray>("identifyUser");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("sid");
    QTest::addColumn<QString>("mediaSource");
    QTest::addColumn<QString>("iteration");
    QTest::addColumn<bool>("organic");
    // The number of AttributionValueNotText reports the row expects.
    QTest::addColumn<int>("unusable");  // values that are not text where text belongs
    const QByteArray identified = R"({"userData":{"distinctId":"d-1"},"originUrlParams":{"utm-source":"is","iteration":"ii"}})";
    const QByteArray geo = R"({"userData":{"distinctId":"g-1"},"originUrlParams":{"utm-source":"gs","iteration":"gi"}})";
    // With only an empty appsflyer map, every value is absent and the user counts as organic.
    QTest::newRow("nothing known") << QByteArray("{}") << QByteArray() << QByteArray() << "" << "none" << "none" << "none" << true << 0;
    QTest::newRow("non-organic, no flags") << QByteArray(R"({"af_status":"Non-organic","sid":"s-af","media_source":"fb","iteration":"i-af"})")
        << QByteArray() << identified << "unset" << "s-af" << "fb" << "i-af" << false << 0;
    QTest::newRow("identification without its flag") << QByteArray() << QByteArray() << identified << "" << "none" << "none" << "none" << true << 0;
    QTest::newRow("identification with its flag") << QByteArray() << QByteArray() << identified << "identify" << "d-1" << "is" << "none" << false << 0;
    QTest::newRow("identification iteration under resolve flag") << QByteArray() << QByteArray() << identified << "resolveIdentify" << "none" << "none" << "ii" << true << 0;
    QTest::newRow("geo-matching with its flag") << QByteArray() << geo << identified << "gm" << "g-1" << "gs" << "gi" << false << 0;
    QTest::newRow("empty geo-matching") << QByteArray() << QByteArray("{}") << QByteArray() << "gm" << "none" << "none" << "none" << true << 0;
    // An empty campaign counts as missing, so the iteration falls through to af_ad. The next row
    // shows that a non-empty campaign takes precedence.
    QTest::newRow("af_ad after empty campaign") << QByteArray(R"({"campaign":"","af_ad":"ad-7"})") << QByteArray() << QByteArray() << "" << "none" << "none" << "ad-7" << true << 0;
    QTest::newRow("campaign before af_ad") << QByteArray(R"({"campaign":"c-1","af_ad":"ad-7"})") << QByteArray() << QByteArray() << "" << "none" << "none" << "c-1" << true << 0;
    // sid 5, af_status true and iteration ["x"] are all non-text, giving three reports. Since they
    // count as absent, the answers fall back to identification under its flag, which is
    // non-organic.
    QTest::newRow("non-text values count as absent") << QByteArray(R"({"sid":5,"af_status":true,"iteration":["x"]})") << QByteArray() << identified << "identify" << "d-1" << "is" << "none" << false << 3;
  }
  void answersFromTheSources() {
    QFETCH(QByteArray, appsflyer);
    QFETCH(QByteArray, geoMatching);
    QFETCH(QByteArray, identifyUser);
    QFETCH(QString, flags);
    QFETCH(QString, sid);
    QFETCH(QString, mediaSource);
    QFETCH(QString, iteration);
    QFETCH(bool, organic);
    QFETCH(int, unusable);
    // Initialization runs before the sources are stored. The expected answers therefore show that
    // the getters read the box at call time.
    initialize(flags);
    storeSource("appsflyer", appsflyer);
    storeSource("geoMatching", geoMatching);
    storeSource("identifyUser", identifyUser);
    // The second round of reads makes the report count below meaningful. It also checks that the
    // answers stay the same.
    for (int call = 0; call < 2; ++call) {
      QCOMPARE(text(UserAttribution::getSid()), sid);
      QCOMPARE(text(UserAttribution::getMediaSource()), mediaSource);
      QCOMPARE(text(UserAttribution::getIteration()), iteration);
      QCOMPARE(UserAttribution::isOrganic(), organic);
    }
    // Each unusable value is reported once, however often it is read.
    QTRY_COMPARE(fixture_->reportedEvents().count("AttributionValueNotText"), unusable);
  }

  // Rows cover three cases. With no remote configuration, the service is asked and its
  // identification is stored. With only identify set, nothing is requested and an empty record is
  // stored. With resolveIdentify but no identification, the service is asked and an empty record
  // is stored.
  void attributeAsksTheIdentificationService_data() {
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("identified");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("no remote configuration") << "unset" << true << 1 << QVariantMap{{"userData", QVariantMap{{"distinctId", "d-1"}}}};
    QTest::newRow("resolving switched off") << "identify" << true << 0 << QVariantMap();
    QTest::newRow("not identified") << "resolveIdentify" << false << 1 << QVariantMap();
  }
  void attributeAsksTheIdentificationService() {
    QFETCH(QString, flags);
    QFETCH(bool, identified);
    QFETCH(int, requests);
    QFETCH(QVariantMap, expected);
    // Only when identified does the fake service hold an identification to return.
    if (identified) {
      fixture_->services.identify().setIdentification(QJsonObject{{"userData", QJsonObject{{"distinctId", "d-1"}}}});
    }
    initialize(flags);
    // attribute() is not awaited. Its work finishes later, hence the polling for both stored
    // records.
    UserAttribution::attribute();
    QTRY_VERIFY(stored("identifyUser") && stored("referrer"));
    QCOMPARE(*stored("identifyUser"), expected);
    // The referrer record is stored as an empty map in every row.
    QCOMPARE(*stored("referrer"), QVariantMap());
    QCOMPARE(identifyRequests().size(), requests);
    if (requests > 0) {
      // The request body carries the fake device data as JSON, sent with a JSON content type.
      QCOMPARE(identifyRequests().first().body,
               QByteArray(R"({"os_name":"iOS","os_version":"17.5.1","device_model":"iPhone14,2"})"));
      QCOMPARE(identifyRequests().first().headers.value(u"Content-Type"), QStringLiteral("application/json"));
    }
    const auto* notIdentified = fixture_->lastTracked("UserNotIdentified");
    // UserNotIdentified is tracked only when a request was made and came back without
    // identification. It carries the same device data as the request.
    QCOMPARE(notIdentified != nullptr, requests > 0 && !identified);
    if (notIdentified) {
      QCOMPARE(QString::fromStdString(notIdentified->properties["deviceData"].dump()),
               QStringLiteral(R"({"os_name":"iOS","os_version":"17.5.1","device_model":"iPhone14,2"})"));
    }
    // Each row expects exactly two OnAttributionReceived events after one attribute() call.
    QCOMPARE(fixture_->trackedCount("OnAttributionReceived"), 2);
  }

  // The install is reported once, when the three sources are stored; afterwards
  // attribute() does nothing and new conversion data reports nothing more.
  void installIsReportedOnce_data() {
    // conversion is the appsflyer data to set. event is the install event expected, campaign the
    // expected campaign property as JSON ("" for none), and identified a sid that, when non-empty,
    // expects one analytics identification.
    QTest::addColumn<QByteArray>("conversion");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("campaign");
    QTest::addColumn<QString>("identified");
    QTest::newRow("organic") << QByteArray(R"({"af_status":"Organic"})") << "Organic Install" << "" << "";
    QTest::newRow("attributed") << QByteArray(R"({"af_status":"Non-organic","media_source":"fb","campaign":"spring","sid":"s-1"})")
                                << "Install Attributed" << R"({"source":"fb","name":"spring"})" << "s-1";
  }
  void installIsReportedOnce() {
    QFETCH(QByteArray, conversion);
    QFETCH(QString, event);
    QFETCH(QString, campaign);
    QFETCH(QString, identified);
    // resolveIdentify plus an empty geo-matching record lets attribute() store identifyUser and
    // referrer. That leaves appsflyer as the only source still missing, so the install is not yet
    // reported.
    initialize("resolveIdentify");
    storeSource("geoMatching", "{}");
    UserAttribution::attribute();
    QTRY_VERIFY(stored("identifyUser") && stored("referrer"));
    QVERIFY(!UserAttribution::isInstallReported());

    // Storing the conversion data completes the sources, so the install is reported within this
    // awaited call.
    awaitTask(UserAttribution::setAppsflyerAttr(Json::parse(conversion.toStdString())));
    QVERIFY(UserAttribution::isInstallReported());
    const auto* report = fixture_->lastTracked(event);
    QVERIFY(report);
    QCOMPARE(QString::fromStdString(report->properties["provider"].get<std::string>()), QStringLiteral("AppsFlyer"));
    // A missing campaign property dumps as null, which is what the organic row expects.
    QCOMPARE(QString::fromStdString(report->properties.value("campaign", Json()).dump()),
             campaign.isEmpty() ? QStringLiteral("null") : campaign);
    // The attributed row, which has a sid, identifies the user to analytics once; the organic row
    // identifies no one.
    QCOMPARE(fixture_->analytics->identifications().size(), identified.isEmpty() ? 0u : 1u);

    UserAttribution::attribute();
    awaitTask(UserAttribution::setAppsflyerAttr(Json::parse(conversion.toStdString())));
    // After the second round, the identify request count is still 1 and the install event count is
    // 1. OnAttributionReceived reaches 4 across both rounds.
    QCOMPARE(identifyRequests().size(), 1);
    QCOMPARE(fixture_->trackedCount(event), 1);
    QCOMPARE(fixture_->trackedCount("OnAttributionReceived"), 4);
  }

  void receivedEventDescribesTheState() {
    // debugInstall shows up as isProduction false. Unset flags appear as nulls, with
    // remoteConfigSettedUp false.
    initialize("unset", debugInstall);
    awaitTask(UserAttribution::setAppsflyerAttr(Json::parse(R"({"sid":"s-1"})")));
    const auto* received = fixture_->lastTracked("OnAttributionReceived");
    QVERIFY(received);
    // Compared as dumped text, so the key order of the ordered JSON is part of the check. The
    // missing geo and identify sources appear as null, with their IsEmpty flags true.
    QCOMPARE(QString::fromStdString(received->properties.dump()),
             QStringLiteral(R"({"isProduction":false,"attributionVersion":"1.0.0","afAttrIsEmpty":false,)"
                            R"("gmAttrIsEmpty":true,"identifyAttrIsEmpty":true,"sid":"s-1","remoteConfigSettedUp":false,)"
                            R"("canUseIdentifyService":null,"canUseGMServiceKey":null,"canResolveGMService":null,)"
                            R"("canResolveIdentifyService":null,"afAttr":{"sid":"s-1"},"gmAttr":null,"identifyUserAttr":null})"));
  }

  // A damaged attribution box costs its content, not the start-up.
  void damagedBoxIsRecreated() {
    // The first start stores a sid so the box file exists. close() and openStore() then release it
    // before the file is overwritten.
    initialize("");
    awaitTask(UserAttribution::setAppsflyerAttr(Json::parse(R"({"sid":"s-1"})")));
    UserAttribution::close();
    fixture_->openStore();
    QFile file(QDir(fixture_->directory.path()).filePath(UserAttribution::kDataBoxName + ".box"));
    // Truncating and writing 64 bytes of 0x7f leaves a file that cannot be opened as a box.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(64, '\x7f'));
    file.close();

    // The second initialize() must still complete. The box comes back empty, so there is no sid,
    // and one report names the box.
    initialize("");
    QVERIFY(!UserAttribution::getSid());
    QTRY_COMPARE(fixture_->reportedEvents(), QStringList{"Failed open box " + UserAttribution::kDataBoxName});
  }

  void failedInstallQueryIsReported() {
    // A throwing install-source query does not make initialize() fail. It is reported as
    // InstallReferrerFailed and leaves the install unreported.
    initialize("", failingInstallQuery);
    QTRY_COMPARE(fixture_->reportedEvents(), QStringList{"InstallReferrerFailed"});
    QVERIFY(!UserAttribution::isInstallReported());
  }

  // Rows trace the e-mail order. A valid sid_user comes first; an invalid one falls to
  // sid_user_base64, which counts only under gm. Base64 that fails to decode is reported and falls
  // on to the identification e-mail under identify. Non-text values give no e-mail, and only the
  // sid_user case is reported.
  void emailFromTheSources_data() {
    QTest::addColumn<QByteArray>("appsflyer");
    QTest::addColumn<QByteArray>("identifyUser");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QStringList>("reports");
    // The row holds the Base64 form of a known address, built here so the expected e-mail is plain
    // text.
    const QByteArray encoded = QByteArray("b64@mail.co").toBase64();
    QTest::newRow("sid_user") << QByteArray(R"({"sid_user":"a@mail.co"})") << QByteArray() << "" << "a@mail.co" << QStringList();
    QTest::newRow("invalid sid_user, Base64 under gm")
        << QByteArray("{\"sid_user\":\"not-an-email\",\"sid_user_base64\":\"" + encoded + "\"}") << QByteArray() << "gm"
        << "b64@mail.co" << QStringList();
    QTest::newRow("Base64 without gm") << QByteArray("{\"sid_user_base64\":\"" + encoded + "\"}") << QByteArray() << ""
        << "none" << QStringList();
    QTest::newRow("broken Base64, then identification")
        << QByteArray(R"({"sid_user_base64":"%%%"})") << QByteArray(R"({"userData":{"email":"id@mail.co"}})")
        << "gm,identify" << "id@mail.co" << QStringList{"GetEmailFromSidUserBase64Failed"};
    QTest::newRow("identification e-mail not text") << QByteArray() << QByteArray(R"({"userData":{"email":42}})")
        << "identify" << "none" << QStringList();
    QTest::newRow("sid_user not text") << QByteArray(R"({"sid_user":7})") << QByteArray() << ""
        << "none" << QStringList{"GetEmailFromSidUserFailed"};
  }
  void emailFromTheSources() {
    QFETCH(QByteArray, appsflyer);
    QFETCH(QByteArray, identifyUser);
    QFETCH(QString, flags);
    QFETCH(QString, email);
    QFETCH(QStringList, reports);
    initialize(flags);
    storeSource("appsflyer", appsflyer);
    storeSource("identifyUser", identifyUser);
    QCOMPARE(text(UserAttribution::getEmail()), email);
    // Two reads, while the expected report list holds each failure once.
    QCOMPARE(text(UserAttribution::getEmail()), email);
    QTRY_COMPARE(fixture_->reportedEvents(), reports);
    // No crash report message may contain an @, so no address reaches the reports.
    for (const auto& event : fixture_->crashes->events()) QVERIFY(!event.event.message.contains("@"));
  }
};

KESTRIX_CORE_TEST(TestUserAttribution)

}  // namespace tst_user_attribution

#include "tst_user_attribution.moc"
