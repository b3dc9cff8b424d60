/*
 * Tests how the client fetches its integration settings against a fake settings server over real
 * HTTP. Each answer row decides whether the fetched integrations or the configuration's defaults
 * reach the client state and a destination plugin. It also decides which error and warning are
 * logged. A held HTTP client and the fixture's fake clock show that start-up waits 2000 ms, goes
 * on with the defaults, then swaps in fetched settings when they arrive. A last test checks how
 * the settings URL is built from the host.
 */
#include <QTest>

#include "analytics/support/client_fixture.h"
#include "analytics/support/held_http_client.h"
#include "analytics/support/recording_destination.h"
#include "analytics/support/recording_log_target.h"
#include "analytics/support/run_task.h"
#include "fakes/analytics_settings/fake_analytics_settings_server.h"
#include "platform/http/network_http_client.h"
#include "runner/test_registry.h"

namespace tst_settings_fetch {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
using kestrix::fakes::FakeAnalyticsSettingsServer;
using kestrix::fakes::FakeHttpResponse;
using namespace std::chrono_literals;

namespace {

// Logged when the defaults are used after a failed fetch; the tests check for it or against it.
const QString kFallbackWarning =
    QStringLiteral("Could not receive settings from Eventline. Will use the default settings.");

// A zero delay means the server answers at once; only the "never answers" row sets a positive one.
FakeHttpResponse response(int status, QByteArray body, std::chrono::milliseconds delay = {}) {
  FakeHttpResponse answer;
  answer.status = status;
  answer.body = std::move(body);
  answer.delay = delay;
  return answer;
}

}  // namespace

// The settings fetch against the fake settings server over real HTTP on 127.0.0.1.
class TestSettingsFetch : public QObject {
  Q_OBJECT

 private slots:
  // Statuses 200 and 300 are accepted and 404 and 500 are not, which logs the response code. An
  // empty, malformed or integration-less body and a timeout all log "Unknown network error:". A
  // body without middlewareSettings is still accepted.
  void answersGiveSettingsOrTheDefaults_data() {
    const QByteArray document =
        QByteArray::fromStdString(FakeAnalyticsSettingsServer::sampleDocument().dump());
    QTest::addColumn<FakeHttpResponse>("answer");
    QTest::addColumn<bool>("usesDocument");
    QTest::addColumn<QString>("error");
    QTest::newRow("200") << response(200, document) << true << QString();
    QTest::newRow("300 is accepted") << response(300, document) << true << QString();
    QTest::newRow("no middleware settings")
        << response(200, R"({"integrations":{"Only":{}}})") << true << QString();
    QTest::newRow("404") << response(404, "missing") << false
                         << "An internal error occurred: Unexpected HTTP response code: 404";
    QTest::newRow("500") << response(500, document) << false
                         << "An internal error occurred: Unexpected HTTP response code: 500";
    QTest::newRow("empty body") << response(200, "") << false << "Unknown network error: ";
    QTest::newRow("malformed JSON")
        << response(200, R"({"integrations": {)") << false << "Unknown network error: ";
    QTest::newRow("no integrations")
        << response(200, R"({"middlewareSettings": {}})") << false << "Unknown network error: ";
    QTest::newRow("never answers")
        << response(200, document, std::chrono::minutes(10)) << false << "Unknown network error: ";
  }

  void answersGiveSettingsOrTheDefaults() {
    QFETCH(FakeHttpResponse, answer);
    QFETCH(bool, usesDocument);
    QFETCH(QString, error);
    LogCapture logs;
    ClientFixture fixture;
    const QString writeKey = ClientFixture::configuration().writeKey;
    FakeAnalyticsSettingsServer server(writeKey);
    server.setResponse(answer);
    // Replaces the fixture's HTTP client with a real network one, so the request reaches the local
    // server.
    fixture.http = std::make_shared<kestrix::platform::NetworkHttpClient>();
    Configuration configuration = ClientFixture::configuration();
    // Only the server's host plus /v1; the fetch appends projects/<key>/settings, as the URL test
    // below shows.
    configuration.settingsHost = server.settingsHost() + QStringLiteral("/v1");
    ClientServices services = fixture.services();
    // Short only where the server never answers, so a slow machine does not time out the others.
    services.timeouts.settingsFetch = std::chrono::milliseconds(answer.delay.count() > 0 ? 50 : 10000);
    EventlineAnalytics client(configuration, fixture.store, services);
    auto destination = std::make_shared<RecordingDestination>(QStringLiteral("AppsFlyer"));
    client.addPlugin(destination);

    // init completes without error even when the fetch fails, because failures fall back to the
    // defaults.
    QVERIFY(!runVoidTask(client.init()));
    QVERIFY(client.isInitialized());

    // The body's integrations object when the row is accepted, otherwise the configuration's
    // defaults.
    const Json expected = usesDocument ? Json::parse(answer.body.toStdString())["integrations"]
                                       : configuration.defaultIntegrationSettings;
    QCOMPARE(QString::fromStdString(client.state().integrations().value()->dump()),
             QString::fromStdString(expected.dump()));
    // The destination must have been handed the same settings the client state holds.
    QVERIFY(!destination->updates.empty());
    QCOMPARE(QString::fromStdString(destination->updates.back().dump()),
             QString::fromStdString(expected.dump()));
    if (usesDocument) {
      QVERIFY(logs->errors().isEmpty());
      QVERIFY(!logs->warnings().contains(kFallbackWarning));
    } else {
      QCOMPARE(logs->errors().size(), 1);
      QVERIFY2(logs->errors()[0].contains(error), qPrintable(logs->errors()[0]));
      QVERIFY(logs->warnings().contains(kFallbackWarning));
    }
    // No log line may contain the write key, whether the fetch worked or failed.
    for (const LogMessage& line : logs->messages())
      QVERIFY2(!line.message.contains(writeKey), qPrintable(line.message));

    // One request per init, failing rows included.
    QCOMPARE(server.requestCount(), 1);
    const auto request = server.requests().constFirst();
    QCOMPARE(request.headers.value(u"Content-Type"),
             QStringLiteral("application/json; charset=utf-8"));
    QCOMPARE(request.headers.value(u"User-Agent"), QStringLiteral("analytics-flutter/1.0.0"));
  }

  // A silent settings server holds start-up back only for the settings wait: the client
  // starts with the built-in settings, and the fetched ones replace them on arrival.
  void startUpWaitsForSettingsOnlyBriefly() {
    LogCapture logs;
    ClientFixture fixture;
    auto server = std::make_shared<HeldHttpClient>();
    fixture.http = server;
    const Configuration configuration = ClientFixture::configuration();
    EventlineAnalytics client(configuration, fixture.store, fixture.services());
    auto destination = std::make_shared<RecordingDestination>(QStringLiteral("AppsFlyer"));
    client.addPlugin(destination);
    const auto integrations = [&client] {
      return QString::fromStdString(client.state().integrations().value()->dump());
    };

    // init is started but not awaited, so the test can step the fake clock while it waits.
    QCoro::Task<> starting = client.init();
    // The clock moves only after the request is in flight, so the wait is measured from a started
    // fetch.
    QTRY_COMPARE(server->requestCount, 1);
    // 1999 ms is one short of the 2000 ms wait, so init is still pending; the extra 1 ms then ends
    // it.
    fixture.clock.advance(1999ms);
    drainEvents();
    QVERIFY(!client.isInitialized());
    fixture.clock.advance(1ms);
    QVERIFY(!runVoidTask(std::move(starting)));

    QVERIFY(client.isInitialized());
    const QString defaults = QString::fromStdString(configuration.defaultIntegrationSettings.dump());
    QCOMPARE(integrations(), defaults);
    QCOMPARE(QString::fromStdString(destination->updates.back().dump()), defaults);
    QVERIFY(logs->warnings().contains(QStringLiteral(
        "No settings from Eventline within 2000 ms. Will use the default settings until they arrive.")));

    // The held answer now arrives after start-up, and the fetched integrations replace the
    // defaults in the state and at the destination.
    server->release();
    const QString fetched = QStringLiteral(R"({"Fetched":{}})");
    QTRY_COMPARE(integrations(), fetched);
    QCOMPARE(QString::fromStdString(destination->updates.back().dump()), fetched);
    // A late answer logs no error.
    QVERIFY(logs->errors().isEmpty());
  }

  void settingsUrlIsHttpsUnlessTheHostSaysOtherwise() {
    const HTTPClient plain(nullptr, QStringLiteral("settings.example/v1"));
    QCOMPARE(plain.settingsUrl(QStringLiteral("KEY")).toString(),
             QStringLiteral("https://settings.example/v1/projects/KEY/settings"));
    const HTTPClient local(nullptr, QStringLiteral("http://127.0.0.1:8080/v1"));
    QCOMPARE(local.settingsUrl(QStringLiteral("KEY")).toString(),
             QStringLiteral("http://127.0.0.1:8080/v1/projects/KEY/settings"));
  }
};

KESTRIX_CORE_TEST(TestSettingsFetch)

}  // namespace tst_settings_fetch

#include "tst_settings_fetch.moc"
