/*
 * Checks CountryResolver over a real network client talking to a local fake geolocation server.
 * Each case builds a resolver from a base URL, key and time-out. The cases check the decoded
 * location and the single request the server saw. On any failure the resolver must give the
 * default record and write one log line without the key. Country questions are answered from the
 * country code. Each resolver makes only one lookup, even after that lookup failed.
 */
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTest>

#include "fakes/geo/fake_geo_server.h"
#include "kestrix_core/common/log_capture.h"
#include "kestrix_core/device/country_resolver.h"
#include "platform/http/network_http_client.h"
#include "runner/test_registry.h"

namespace tst_country_resolver {

using namespace kestrix::core;
using kestrix::fakes::FakeGeoServer;
using kestrix::fakes::FakeHttpResponse;
using namespace std::chrono_literals;

namespace {

const QString kKey = QStringLiteral("Qm3vHx8KpT2nWc5R");

// Defaults to the key the fake server is built with and a 15 s time-out. Cases pass another key to
// make the lookup fail, or a short time-out to cut a silent server short.
std::unique_ptr<CountryResolver> resolverFor(const QUrl& baseUrl, const QString& key = kKey,
                                             std::chrono::milliseconds timeout = 15s) {
  GeoServiceSettings settings{.baseUrl = baseUrl, .serviceKey = key, .timeout = timeout};
  return std::make_unique<CountryResolver>(std::make_shared<MaxMindNetworkDataResolver>(
      std::make_shared<kestrix::platform::NetworkHttpClient>(), settings));
}

// Listens on a free port chosen by the system, then releases it when probe is destroyed on return,
// leaving a URL where nothing listens.
QUrl closedPortUrl() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
}

QJsonObject userInfoWith(const QString& countryCode) {
  QJsonObject info = FakeGeoServer::defaultUserInfo();
  info.insert("country_code", countryCode);
  return info;
}

}  // namespace

class TestCountryResolver : public QObject {
  Q_OBJECT

 private slots:
  void lookupAsksTheServiceOnce() {
    FakeGeoServer server(kKey);
    QJsonObject answer = FakeGeoServer::defaultUserInfo();
    // Latitude is changed to 52 to show the value comes from the server's answer.
    answer.insert("latitude", 52);
    server.setUserInfo(answer);
    const auto resolver = resolverFor(server.baseUrl());

    const UserInfo info = QCoro::waitFor(resolver->resolveUserLocation());
    QCOMPARE(info.countryCode, "US");
    QCOMPARE(info.city, "New York");
    QCOMPARE(info.latitude, 52.0);
    QCOMPARE(info.longitude, -74.006);

    const auto lookups = server.lookups();
    QCOMPARE(lookups.size(), 1);
    const auto& request = lookups.first();
    QCOMPARE(request.method, "GET");
    // The lookup sends no query string and no body.
    QCOMPARE(request.rawQuery, "");
    QCOMPARE(request.body, "");
    QCOMPARE(request.headers.value(u"Content-Type"), "application/json");
    QCOMPARE(request.headers.value(u"Authorization"),
             "Basic dcb98e8deab9f6b034411220d900f67e16e2eb0c");
  }

  void failedLookupsGiveTheDefaultRecord_data() {
    QTest::addColumn<int>("status");  // 0: no answer override
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("clientKey");
    QTest::addColumn<bool>("unreachable");
    const QByteArray noIp = R"({"country": "Germany", "country_code": "DE", "city": "Berlin",
                                "latitude": 52.5, "longitude": 13.4})";
    QTest::newRow("server error") << 500 << QByteArray("oops") << kKey << false;
    QTest::newRow("not found") << 404 << QByteArray() << kKey << false;
    QTest::newRow("array body") << 200 << QByteArray("[]") << kKey << false;
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << kKey << false;
    // A 200 answer without an ip field still counts as a failed lookup.
    QTest::newRow("no ip") << 200 << noIp << kKey << false;
    // No override here: the only thing that differs is the client key.
    QTest::newRow("wrong key") << 0 << QByteArray() << "other-key" << false;
    QTest::newRow("unreachable") << 0 << QByteArray() << kKey << true;
  }
  void failedLookupsGiveTheDefaultRecord() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, clientKey);
    QFETCH(bool, unreachable);
    FakeGeoServer server(kKey);
    if (status != 0) server.setOverride(FakeHttpResponse{.status = status, .body = body});
    const auto resolver = resolverFor(unreachable ? closedPortUrl() : server.baseUrl(), clientKey);

    LogCapture log;
    QCOMPARE(QCoro::waitFor(resolver->resolveUserLocation()), UserInfo::defaultUserInfo());
    QVERIFY(!QCoro::waitFor(resolver->isUserInUsa()));
    // Whatever the cause, exactly one line appears in the HardwareProvider category, and it must
    // not contain the client key.
    const auto lines = log.inCategory("HardwareProvider");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().text.startsWith("Error getting user location info: "),
             qPrintable(lines.first().text));
    QVERIFY(!lines.first().text.contains(clientKey));
  }

  void countryQuestions_data() {
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<bool>("usa");
    QTest::addColumn<bool>("selected");
    // US, CA and AU count as selected here; only US counts as the USA.
    QTest::newRow("US") << "US" << true << true;
    QTest::newRow("CA") << "CA" << false << true;
    QTest::newRow("AU") << "AU" << false << true;
    // The match is case-sensitive: a lower-case us counts as neither.
    QTest::newRow("lower-case us") << "us" << false << false;
    QTest::newRow("GB") << "GB" << false << false;
    QTest::newRow("empty") << "" << false << false;
  }
  void countryQuestions() {
    QFETCH(QString, countryCode);
    FakeGeoServer server(kKey);
    server.setUserInfo(userInfoWith(countryCode));
    const auto resolver = resolverFor(server.baseUrl());
    QTEST(QCoro::waitFor(resolver->isUserInUsa()), "usa");
    QTEST(QCoro::waitFor(resolver->isUserInSelectedCounties()), "selected");
    // Both questions are answered from a single lookup.
    QCOMPARE(server.lookups().size(), 1);
  }

  void oneLookupPerProcessEvenAfterAFailure() {
    FakeGeoServer server(kKey);
    server.setOverride(FakeHttpResponse{.status = 503});
    const auto resolver = resolverFor(server.baseUrl());

    // Both calls start before either is awaited, and they share the one failed lookup.
    auto first = resolver->resolveUserLocation();
    auto second = resolver->isUserInSelectedCounties();
    QCOMPARE(QCoro::waitFor(std::move(first)), UserInfo::defaultUserInfo());
    QCOMPARE(QCoro::waitFor(std::move(second)), false);

    server.setOverride(std::nullopt);  // the service is back
    // With the service back, the resolver still answers from the failed lookup: isUserInUsa stays
    // false and the server has still seen one lookup.
    QCOMPARE(QCoro::waitFor(resolver->isUserInUsa()), false);
    QCOMPARE(server.lookups().size(), 1);
  }

  void silentServiceEndsInTheDefaultAfterTheTimeOut() {
    FakeGeoServer server(kKey);
    // The answer would be valid, but it only comes after 60 s, far beyond the 100 ms time-out.
    server.setOverride(FakeHttpResponse{
        .status = 200,
        .body = QJsonDocument(FakeGeoServer::defaultUserInfo()).toJson(),
        .delay = 60s});
    const auto resolver = resolverFor(server.baseUrl(), kKey, 100ms);

    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(QCoro::waitFor(resolver->resolveUserLocation()), UserInfo::defaultUserInfo());
    // Finishing within 10 s shows that the time-out, not the delayed answer, ended the wait.
    QVERIFY(elapsed.elapsed() < 10000);
  }
};

KESTRIX_CORE_TEST(TestCountryResolver)

}  // namespace tst_country_resolver

#include "tst_country_resolver.moc"
