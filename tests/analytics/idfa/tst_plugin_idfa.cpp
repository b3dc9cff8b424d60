/*
 * Tests the ad-tracking enrichment plugin against an in-memory platform. Each test builds a ready
 * client with the plugin and a recording destination, then sets what the fake platform answers. It
 * runs the plugin's status query or permission request and checks the returned data, the client's
 * device context, the persisted context slice and the context carried by later events. The seeded
 * native context already holds earlier ad-tracking values, so every overwrite is visible. Further
 * tests cover a plugin that was never added to a client and a platform that throws.
 */
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "analytics/event/track_event.h"
#include "analytics/idfa/plugin_idfa.h"
#include "analytics/support/client_fixture.h"
#include "analytics/support/recording_destination.h"
#include "analytics/support/run_task.h"
#include "platform/channels/platform_exception.h"
#include "runner/test_registry.h"

namespace tst_plugin_idfa {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
using kestrix::platform::PlatformException;

namespace {

using OptionalText = std::optional<QString>;

// The platform in memory: answers every query with `answer`, or fails with `failure`.
class FakeIdfaPlatform : public PluginIdfaPlatform {
 public:
  // Default-constructed data is what queries return until a test assigns it; the "nothing known"
  // row expects the same default.
  NativeIdfaData answer;
  // When set, a query throws a copy of this exception instead of answering; the call is still
  // counted.
  std::optional<PlatformException> failure;
  // Counts calls, failing ones included, so a test can prove the device was asked even when
  // nothing else changed.
  int queries = 0;

  QCoro::Task<NativeIdfaData> getTrackingAuthorizationStatus() override {
    ++queries;
    // The throw happens inside the coroutine body, so the caller meets it through the task's
    // error, which runTask exposes.
    if (failure) throw *failure;
    co_return answer;
  }
};

// A native context whose device already carries ad-tracking values of an earlier query, so
// a test sees each of them overwritten.
NativeContext contextWithEarlierAnswer() {
  NativeContext context = FakeAnalyticsPlatform::sampleContext();
  // The id differs from every row's answer, so even the authorized row, whose flag and status
  // equal these, shows a write.
  context.device.adTrackingEnabled = true;
  context.device.advertisingId = QStringLiteral("EARLIER-ID");
  context.device.trackingStatus = QStringLiteral("TrackingStatus.authorized");
  return context;
}

// A client, ready, with the plugin and a recording destination attached.
struct AttachedPlugin {
  ClientFixture fixture;
  // The platform is shared with the plugin, so a test can change its answer or failure after the
  // client is built.
  std::shared_ptr<FakeIdfaPlatform> platform = std::make_shared<FakeIdfaPlatform>();
  std::shared_ptr<PluginIdfa> plugin = std::make_shared<PluginIdfa>(platform);
  std::shared_ptr<RecordingDestination> destination =
      std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));
  std::shared_ptr<EventlineAnalytics> client;

  AttachedPlugin() {
    // Set before makeClient so the client's first context read already carries the earlier
    // ad-tracking values.
    fixture.native->answer = contextWithEarlierAnswer;
    client = fixture.makeClient();
    client->addPlugin(plugin);
    client->addPlugin(destination);
  }

  // value() is dereferenced unchecked, so call this only once the client holds a context.
  const ContextDevice& device() { return client->state().context().value()->device; }
};

}  // namespace

class TstPluginIdfa : public QObject {
  Q_OBJECT

 private slots:
  void isAnEnrichmentPlugin() {
    const PluginIdfa plugin(std::make_shared<FakeIdfaPlatform>());
    QCOMPARE(plugin.type(), PluginType::enrichment);
  }

  // Each row pairs a platform answer with what the context must hold. An absent flag reads as
  // false, and each TrackingStatus becomes "TrackingStatus." plus its name. An answer without a
  // status leaves the status absent, as the "nothing known" row shows.
  void answerGoesIntoTheContext_data() {
    QTest::addColumn<NativeIdfaData>("answer");
    QTest::addColumn<bool>("adTrackingEnabled");
    QTest::addColumn<OptionalText>("trackingStatus");

    QTest::newRow("authorized") << NativeIdfaData{true, QStringLiteral("ID"),
                                                  TrackingStatus::authorized}
                                << true << OptionalText("TrackingStatus.authorized");
    QTest::newRow("no ad-tracking value")
        << NativeIdfaData{std::nullopt, QStringLiteral("VENDOR-ID"), TrackingStatus::denied}
        << false << OptionalText("TrackingStatus.denied");
    QTest::newRow("not determined")
        << NativeIdfaData{false, QStringLiteral("VENDOR-ID"), TrackingStatus::notDetermined}
        << false << OptionalText("TrackingStatus.notDetermined");
    QTest::newRow("restricted, no identifier")
        << NativeIdfaData{false, std::nullopt, TrackingStatus::restricted} << false
        << OptionalText("TrackingStatus.restricted");
    QTest::newRow("unknown") << NativeIdfaData{false, QStringLiteral("VENDOR-ID"),
                                               TrackingStatus::unknown}
                             << false << OptionalText("TrackingStatus.unknown");
    QTest::newRow("nothing known") << NativeIdfaData{} << false << OptionalText();
  }
  void answerGoesIntoTheContext() {
    QFETCH(NativeIdfaData, answer);
    QFETCH(bool, adTrackingEnabled);
    QFETCH(OptionalText, trackingStatus);

    AttachedPlugin attached;
    // Waits until the client has attached the plugin; beforeAttachmentNoContextChanges shows a
    // detached plugin leaves the context alone.
    QTRY_VERIFY(attached.plugin->analytics());
    attached.platform->answer = answer;
    // An event written as text before the answer, so its context's text is kept.
    runTask(attached.client->track(QStringLiteral("Before")));
    QTRY_COMPARE(attached.destination->trackedNames(), QStringList{"Before"});
    // Captured now so the last check can prove this earlier event's text was not rewritten from
    // the later context.
    const std::string before = attached.destination->events.back()->toJsonString();

    const auto result = runTask(attached.plugin->getTrackingStatus());
    QVERIFY(result.finished);
    QVERIFY(!result.error);
    // The returned data carries false for an absent flag, as the "no ad-tracking value" row shows.
    QCOMPARE(result.value->adTrackingEnabled, adTrackingEnabled);

    const ContextDevice& device = attached.device();
    QCOMPARE(device.adTrackingEnabled, std::optional(adTrackingEnabled));
    // The identifier is copied as given, absence included, unlike the flag, which is never left
    // absent.
    QCOMPARE(device.advertisingId, answer.advertisingId);
    QCOMPARE(device.trackingStatus, trackingStatus);
    QCOMPARE(device.model, QStringLiteral("iPhone15,2"));  // the rest is kept

    // Persisted with the context slice ...
    QTRY_COMPARE(
        QString::fromStdString(
            attached.fixture.store->values.value(QStringLiteral("context"))["device"].dump()),
        QString::fromStdString(device.toJson().dump()));
    // ... and carried by later events.
    runTask(attached.client->track(QStringLiteral("After")));
    QTRY_COMPARE(attached.destination->trackedNames(), (QStringList{"Before", "After"}));
    // The cast relies on the wait above having made the "After" track event the last one recorded.
    const auto& event = static_cast<const TrackEvent&>(*attached.destination->events.back());
    QVERIFY(event.context);
    QCOMPARE(event.context->device, device);
    // Its text carries the answer, not the context written before it.
    const std::string after = event.toJsonString();
    // Text produced by toJsonString must equal a fresh dump, so the event carries no text cached
    // before the answer.
    QCOMPARE(QString::fromStdString(after), QString::fromStdString(event.toJson().dump()));
    const Json written = Json::parse(after);
    QCOMPARE(QString::fromStdString(written["context"]["device"].dump()),
             QString::fromStdString(device.toJson().dump()));
    // The earlier event still shows the old device, so only later events pick up the answer.
    QVERIFY(Json::parse(before)["context"]["device"] != written["context"]["device"]);
  }

  // An absent flag counts as refused: the request returns false and writes false into the context.
  void requestTrackingPermissionAnswersTheFlag_data() {
    QTest::addColumn<std::optional<bool>>("adTrackingEnabled");
    QTest::addColumn<bool>("expected");
    QTest::newRow("enabled") << std::optional(true) << true;
    QTest::newRow("disabled") << std::optional(false) << false;
    QTest::newRow("absent") << std::optional<bool>() << false;
  }
  void requestTrackingPermissionAnswersTheFlag() {
    QFETCH(std::optional<bool>, adTrackingEnabled);
    QFETCH(bool, expected);

    AttachedPlugin attached;
    QTRY_VERIFY(attached.plugin->analytics());
    // Only the flag changes; the other answer fields keep their defaults.
    attached.platform->answer.adTrackingEnabled = adTrackingEnabled;
    const auto result = runTask(attached.plugin->requestTrackingPermission());
    QVERIFY(result.finished);
    QCOMPARE(result.value, std::optional(expected));
    QCOMPARE(attached.device().adTrackingEnabled, std::optional(expected));
  }

  // A plugin that was never added to a client still queries the platform and returns its answer.
  // The client's context and the store's count of context writes stay as they were.
  void beforeAttachmentNoContextChanges() {
    ClientFixture fixture;
    fixture.native->answer = contextWithEarlierAnswer;
    auto client = fixture.makeClient();
    QTRY_VERIFY(client->state().isReady());
    // Waits for the first context persistence, so the write count below starts from a settled
    // baseline.
    QTRY_VERIFY(fixture.store->values.contains(QStringLiteral("context")));
    const Context before = *client->state().context().value();
    const int writes = fixture.store->writeCount(QStringLiteral("context"));

    auto platform = std::make_shared<FakeIdfaPlatform>();
    platform->answer = NativeIdfaData{false, QStringLiteral("VENDOR-ID"), TrackingStatus::denied};
    PluginIdfa plugin(platform);
    const auto result = runTask(plugin.getTrackingStatus());
    QVERIFY(result.finished);
    QVERIFY(!result.error);
    QCOMPARE(result.value->adTrackingEnabled, false);
    QCOMPARE(platform->queries, 1);  // the device was still asked

    // Lets any queued context update run first, so a late write would be caught by the
    // comparisons.
    drainEvents();
    QCOMPARE(*client->state().context().value(), before);
    QCOMPARE(fixture.store->writeCount(QStringLiteral("context")), writes);
  }

  void platformFailurePassesToTheCallerAndKeepsTheContext() {
    AttachedPlugin attached;
    QTRY_VERIFY(attached.plugin->analytics());
    const ContextDevice before = attached.device();
    attached.platform->failure =
        PlatformException(QStringLiteral("channel-error"),
                          QStringLiteral("Unable to establish connection on channel."));

    // The failure is set once and applies to both entry points, which run on the same attached
    // plugin.
    for (const bool viaPermission : {false, true}) {
      const std::exception_ptr failure =
          viaPermission ? runTask(attached.plugin->requestTrackingPermission()).error
                        : runTask(attached.plugin->getTrackingStatus()).error;
      QVERIFY(failure);
      try {
        // Only a PlatformException with the channel code passes; any other type fails the test.
        std::rethrow_exception(failure);
      } catch (const PlatformException& error) {
        QCOMPARE(error.code(), QStringLiteral("channel-error"));
      } catch (...) {
        QFAIL("not the platform error");
      }
    }
    // Neither failed call changed the device, so the earlier ad-tracking values survive.
    QCOMPARE(attached.device(), before);
  }
};

KESTRIX_CORE_TEST(TstPluginIdfa)

}  // namespace tst_plugin_idfa

#include "tst_plugin_idfa.moc"
