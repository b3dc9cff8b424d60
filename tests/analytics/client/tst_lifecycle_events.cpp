/*
 * Checks the lifecycle events the client sends. At start-up it compares the stored app version
 * with the current 2.1.0 (build 210): with nothing stored it sends Installed, with another version
 * Updated, then Opened in every case, and it writes the refreshed context back. After start-up,
 * app lifecycle states sent through the fixture's broadcast produce Backgrounded and Opened, and a
 * return to the foreground fetches settings again. Deep links are reported without query or
 * fragment. The StartedClient helper pairs a client with a recording destination, and its start()
 * runs init() and drains the event loop.
 */
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>

#include "analytics/support/client_fixture.h"
#include "analytics/support/recording_destination.h"
#include "analytics/support/recording_log_target.h"
#include "analytics/support/run_task.h"
#include "runner/test_registry.h"

namespace tst_lifecycle_events {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
using kestrix::platform::AppLifecycleState;

namespace {

// Stands for a context left by an earlier run. The advertising id lets a test check that a refresh
// keeps stored device fields.
Json storedContext(const QString& version, const QString& build) {
  Context context;
  context.app.version = version;
  context.app.build = build;
  context.device.advertisingId = QStringLiteral("stored-ad-id");
  return context.toJson();
}

// A client over `fixture` with a recording destination, started with init().
struct StartedClient {
  // The destination is added at construction, before init(), so it sees the start-up events.
  explicit StartedClient(ClientFixture& fixture,
                         Configuration configuration = ClientFixture::configuration())
      : client(fixture.makeClient(std::move(configuration))),
        destination(std::make_shared<RecordingDestination>(QStringLiteral("Recorder"))) {
    client->addPlugin(destination);
  }

  // True only when init()'s task has no error and the client reports itself initialised.
  // drainEvents runs afterwards so queued start-up work is delivered.
  bool start() {
    const bool ok = !runVoidTask(client->init()) && client->isInitialized();
    drainEvents();
    return ok;
  }

  std::shared_ptr<EventlineAnalytics> client;
  std::shared_ptr<RecordingDestination> destination;
};

}  // namespace

class TestLifecycleEvents : public QObject {
  Q_OBJECT

 private slots:
  // Rows give the stored version and build, the device token, and the expected events with their
  // properties. Example: 2.0.0/200 stored gives Updated with previous_version "2.0.0" and
  // previous_build "200", then Opened. 2.1.0/209 gives only Opened, so a change of build alone is
  // no update, and both property columns are then Opened's.
  void startUpReportsInstallUpdateAndOpen_data() {
    QTest::addColumn<QString>("storedVersion");
    QTest::addColumn<QString>("storedBuild");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("firstProperties");
    QTest::addColumn<QString>("openedProperties");
    // At start-up Opened always has from_background false; %1 is filled with the expected token,
    // empty when none.
    const QString opened =
        R"({"from_background":false,"version":"2.1.0","build":"210","token":"%1"})";
    QTest::newRow("first start") << QString() << QString() << QString()
                                 << QStringList{"Application Installed", "Application Opened"}
                                 << R"({"version":"2.1.0","build":"210"})" << opened.arg("");
    QTest::newRow("update")
        << "2.0.0"
        << "200"
        << "push-123" << QStringList{"Application Updated", "Application Opened"}
        << R"({"version":"2.1.0","build":"210","previous_version":"2.0.0","previous_build":"200"})"
        << opened.arg("push-123");
    QTest::newRow("build-only change") << "2.1.0"
                                       << "209" << QString() << QStringList{"Application Opened"}
                                       << opened.arg("") << opened.arg("");
  }

  void startUpReportsInstallUpdateAndOpen() {
    QFETCH(QString, storedVersion);
    QFETCH(QString, storedBuild);
    QFETCH(QString, token);
    QFETCH(QStringList, events);
    QFETCH(QString, firstProperties);
    QFETCH(QString, openedProperties);
    ClientFixture fixture;
    // An empty stored version means nothing is stored, as on a first start.
    if (!storedVersion.isEmpty()) {
      fixture.store->values.insert(QStringLiteral("context"),
                                   storedContext(storedVersion, storedBuild));
    }
    if (!token.isEmpty()) fixture.deviceToken = token;
    StartedClient started(fixture);
    QVERIFY(started.start());
    QTRY_COMPARE(started.destination->trackedNames(), events);
    QCOMPARE(started.destination->propertiesOf(events.first()), firstProperties);
    QCOMPARE(started.destination->propertiesOf(QStringLiteral("Application Opened")),
             openedProperties);

    // QTRY because the context is written back asynchronously, with the current version replacing
    // the stored one.
    QTRY_COMPARE(fixture.store->values.value(QStringLiteral("context"))["app"]["version"],
                 Json("2.1.0"));
    const Json written = fixture.store->values.value(QStringLiteral("context"));
    if (!token.isEmpty()) QCOMPARE(written["device"]["token"], Json(token.toStdString()));
    // The advertisingId from the stored context survives the refresh.
    if (!storedVersion.isEmpty())
      QCOMPARE(written["device"]["advertisingId"], Json("stored-ad-id"));
    // Expected to be initial when no context was stored, refresh otherwise.
    QCOMPARE(started.client->lastContextUpdate().value(),
             storedVersion.isEmpty() ? ContextUpdateType::initial : ContextUpdateType::refresh);
  }

  // A failing token lookup does not stop start-up: Opened is still sent with an empty token, and
  // one error is logged.
  void unreadablePushTokenIsLoggedAndLeftEmpty() {
    LogCapture logs;
    ClientFixture fixture;
    ClientServices services = fixture.services();
    // The co_return makes the lambda a coroutine, so the throw is carried in the returned task
    // instead of escaping the call.
    services.deviceToken = []() -> QCoro::Task<std::optional<QString>> {
      throw std::runtime_error("no messaging");
      co_return std::nullopt;
    };
    EventlineAnalytics client(ClientFixture::configuration(), fixture.store, services);
    auto destination = std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));
    client.addPlugin(destination);
    QVERIFY(!runVoidTask(client.init()));
    QTRY_VERIFY(destination->trackedNames().contains("Application Opened"));
    QVERIFY(
        destination->propertiesOf(QStringLiteral("Application Opened")).endsWith(R"("token":""})"));
    QCOMPARE(logs->errors(), QStringList{"Error getting device token: no messaging"});
  }

  // Rows give the states sent after start-up and the expected events and settings fetches.
  // Example: paused then resumed gives Backgrounded, Opened and one fetch. inactive followed by
  // paused reports only the pause, and resumed while already in the foreground reports nothing.
  void lifecycleChangesAreReported_data() {
    QTest::addColumn<QList<AppLifecycleState>>("states");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("fetches");
    using S = AppLifecycleState;
    const QString backgrounded = QStringLiteral("Application Backgrounded");
    const QString opened = QStringLiteral("Application Opened");
    QTest::newRow("background") << QList<S>{S::paused} << QStringList{backgrounded} << 0;
    QTest::newRow("background and back")
        << QList<S>{S::paused, S::resumed} << QStringList{backgrounded, opened} << 1;
    QTest::newRow("inactive then paused")
        << QList<S>{S::inactive, S::paused} << QStringList{backgrounded} << 0;
    QTest::newRow("starts in the foreground") << QList<S>{S::resumed} << QStringList{} << 0;
    QTest::newRow("hidden and detached") << QList<S>{S::hidden, S::detached} << QStringList{} << 0;
    QTest::newRow("twice") << QList<S>{S::paused, S::resumed, S::inactive, S::paused, S::resumed}
                           << QStringList{backgrounded, opened, backgrounded, opened} << 2;
  }

  void lifecycleChangesAreReported() {
    QFETCH(QList<AppLifecycleState>, states);
    QFETCH(QStringList, events);
    QFETCH(int, fetches);
    ClientFixture fixture;
    StartedClient started(fixture);
    QVERIFY(started.start());
    QTRY_VERIFY(started.destination->trackedNames().contains("Application Opened"));
    // Drops the start-up events so only the reactions to the states are compared.
    started.destination->events.clear();
    // Settings fetches are counted as requests reaching the stub HTTP client after start-up.
    const qsizetype fetchesBefore = fixture.stubHttp->requests.size();
    for (AppLifecycleState state : states) {
      fixture.lifecycleStates.add(state);
      // Draining after each state lets the client handle one state before the next arrives.
      drainEvents();
    }
    QTRY_COMPARE(started.destination->trackedNames(), events);
    QTRY_COMPARE(fixture.stubHttp->requests.size() - fetchesBefore, fetches);
    // An Opened caused by returning to the foreground has empty properties, unlike the start-up
    // one.
    if (events.contains("Application Opened")) {
      QCOMPARE(started.destination->propertiesOf(QStringLiteral("Application Opened")),
               QStringLiteral("{}"));
    }
  }

  void changesBeforeStartUpAreNotSeen() {
    ClientFixture fixture;
    StartedClient started(fixture);
    // Sent before init(); the client only starts listening during start-up.
    fixture.lifecycleStates.add(AppLifecycleState::paused);
    drainEvents();
    QVERIFY(started.start());
    QTRY_VERIFY(started.destination->trackedNames().contains("Application Opened"));
    QVERIFY(!started.destination->trackedNames().contains("Application Backgrounded"));
  }

  // Query and fragment are cut off: in "a#b?c" the "?" lies inside the fragment, so the url ends
  // at "a". An empty url drops the link silently, while a missing url field or an error item gives
  // one warning.
  void deepLinksAreReportedWithoutQueryOrFragment_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("warned");
    QTest::newRow("query and fragment")
        << R"({"referringApplication":"mail","url":"kestrix://open/page?token=abc#frag"})"
        << "kestrix://open/page" << false;
    QTest::newRow("fragment only")
        << R"({"referringApplication":"mail","url":"https://kestrix.app/a#b?c"})"
        << "https://kestrix.app/a" << false;
    QTest::newRow("plain") << R"({"referringApplication":"","url":"kestrix://home"})"
                           << "kestrix://home" << false;
    QTest::newRow("empty url") << R"({"referringApplication":"mail","url":""})" << QString()
                               << false;
    QTest::newRow("no url") << R"({"referringApplication":"mail"})" << QString() << true;
    QTest::newRow("error") << QString() << QString() << true;
  }

  void deepLinksAreReportedWithoutQueryOrFragment() {
    QFETCH(QString, item);
    QFETCH(QString, url);
    QFETCH(bool, warned);
    LogCapture logs;
    ClientFixture fixture;
    StartedClient started(fixture);
    // init() is never called here: the link listener is set up once the state is ready.
    QTRY_VERIFY(started.client->state().isReady());
    QCOMPARE(fixture.native->linkListeners, 1);
    if (item.isEmpty()) {
      // An empty item column selects an error item with no payload.
      fixture.native->links.add(LinkStreamItem{nullptr, QStringLiteral("host failure")});
    } else {
      fixture.native->links.add(LinkStreamItem{Json::parse(item.toStdString()), std::nullopt});
    }
    drainEvents();
    if (url.isEmpty()) {
      // With no start-up run there are no lifecycle events, so any event here would come from the
      // link.
      QVERIFY(started.destination->events.empty());
    } else {
      QTRY_COMPARE(started.destination->trackedNames(), QStringList{"Deep Link Opened"});
      const Json properties =
          Json::parse(started.destination->propertiesOf("Deep Link Opened").toStdString());
      QCOMPARE(properties["url"], Json(url.toStdString()));
      QCOMPARE(properties["referringApplication"],
               Json::parse(item.toStdString())["referringApplication"]);
    }
    QCOMPARE(logs->warnings().size(), warned ? 1 : 0);
    if (warned) QVERIFY(logs->warnings()[0].startsWith("Could not read a deep link: "));
  }

  void switchedOffOptionsReportNothing() {
    ClientFixture fixture;
    Configuration configuration = ClientFixture::configuration();
    configuration.trackApplicationLifecycleEvents = false;
    configuration.trackDeepLinks = false;
    // Device id collection is switched on while the two reporting options are off.
    configuration.collectDeviceId = true;
    StartedClient started(fixture, configuration);
    QVERIFY(started.start());
    fixture.lifecycleStates.add(AppLifecycleState::paused);
    drainEvents();
    QVERIFY(started.destination->events.empty());
    QCOMPARE(fixture.native->linkListeners, 0);
    // The context is still refreshed although nothing is reported.
    QTRY_VERIFY(fixture.store->values.contains(QStringLiteral("context")));  // still refreshed
    QCOMPARE(fixture.native->flags, (std::vector<bool>{true, true}));
  }
};

KESTRIX_CORE_TEST(TestLifecycleEvents)

}  // namespace tst_lifecycle_events

#include "tst_lifecycle_events.moc"
