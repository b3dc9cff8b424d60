/*
 * Exercises the EventlineAnalytics client through ClientFixture. Events tracked before the state
 * is ready are queued up to a cap, then replayed through the plugins once the native side
 * releases. Processed events get the stored user and a shared context. The tests also cover
 * identify merging stored traits, destinations receiving settings, destination failures staying
 * inside the client, init running only once, and a failed start-up leaving the client ready for a
 * later init(). Each test builds its own fixture and client, then drives the coroutines with
 * runTask, runVoidTask and drainEvents.
 */
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>
#include <stdexcept>

#include "analytics/client/inject_context.h"
#include "analytics/client/inject_user_info.h"
#include "analytics/event/identify_event.h"
#include "analytics/event/track_event.h"
#include "analytics/flush_policies/count_flush_policy.h"
#include "analytics/flush_policies/startup_flush_policy.h"
#include "analytics/support/answering_plugin.h"
#include "analytics/support/client_fixture.h"
#include "analytics/support/recording_destination.h"
#include "analytics/support/recording_log_target.h"
#include "analytics/support/run_task.h"
#include "runner/test_registry.h"

namespace tst_eventline_analytics {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;

namespace {

// The app's lifecycle, refusing to be listened to until `available` is set.
class UnavailableLifeCycle : public LifeCycle {
 public:
  // The wrapped LifeCycleImpl listens to the same broadcast of states, so once `available` is set
  // this behaves like the ordinary lifecycle.
  explicit UnavailableLifeCycle(kestrix::platform::Broadcast<kestrix::platform::AppLifecycleState>& states)
      : inner_(states) {}

  // Public so a test can flip it between two init() calls; while false, every listen() throws and
  // the client's start-up fails.
  bool available = false;

  kestrix::platform::Subscription listen(QObject* context, std::function<void(AppStatus)> onStatus) override {
    // Throwing before delegating means nothing is subscribed while unavailable.
    if (!available) throw std::runtime_error("lifecycle unavailable");
    return inner_.listen(context, std::move(onStatus));
  }

 private:
  LifeCycleImpl inner_;
};

// A destination whose track handler answers at once, keeping the names it was handed.
class AnsweringDestination : public DestinationPlugin {
 public:
  // The key is the destination's name as it appears in log messages.
  explicit AnsweringDestination(QString key) : DestinationPlugin(std::move(key)) {}

  // Names in the order trackNow saw them, after this destination's own timeline has run on the
  // event.
  QStringList tracked;

  // Returns an engaged optional holding the same event, so the destination answers without
  // suspending.
  std::optional<EventPtr> trackNow(const std::shared_ptr<TrackEvent>& event) override {
    tracked.append(event->event);
    return event;
  }
};

}  // namespace

class TestEventlineAnalytics : public QObject {
  Q_OBJECT

 private slots:
  void eventsBeforeReadinessAreHeldThenReplayedAfterThePlugins() {
    ClientFixture fixture;
    // While `hold` is set, the client does not become ready until release() is called further
    // down.
    fixture.native->hold = true;
    auto count = std::make_shared<CountFlushPolicy>();
    Configuration configuration = ClientFixture::configuration();
    configuration.flushPolicies = {count};
    auto client = fixture.makeClient(configuration);
    QVERIFY(!client->state().isReady());

    // The task finishes even though the event is only queued. Id and timestamp are set when the
    // event is created; anonymousId is only filled in by processing.
    const auto early =
        runTask(client->track(QStringLiteral("Early"), std::nullopt, Json{{"n", 1}}));
    QVERIFY(early.finished);
    QVERIFY((*early.value)->messageId && (*early.value)->timestamp);
    QVERIFY(!(*early.value)->anonymousId);  // not processed yet
    QCOMPARE(client->pendingEventCount(), std::size_t(1));

    auto destination = std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));
    client->addPlugin(destination);
    // A plugin added before readiness is not yet attached to the client.
    QVERIFY(!destination->analytics());
    fixture.native->release();
    // QTRY is needed because the replay runs asynchronously after release().
    QTRY_COMPARE(destination->trackedNames(), QStringList{"Early"});
    // The replayed event equals the one track() returned and now carries an anonymousId.
    QCOMPARE(destination->events[0], *early.value);
    QVERIFY(destination->events[0]->anonymousId);
    QCOMPARE(client->pendingEventCount(), std::size_t(0));
    QCOMPARE(count->count(), 0);  // held events are not counted

    // The before stage holds exactly two plugins: the user-info injector first, then the context
    // injector.
    const auto before = client->timeline().plugins(PluginType::before);
    QCOMPARE(before.size(), std::size_t(2));
    QVERIFY(std::dynamic_pointer_cast<InjectUserInfo>(before[0]));
    QVERIFY(std::dynamic_pointer_cast<InjectContext>(before[1]));
    QCOMPARE(client->lastPluginAdded().value(), std::shared_ptr<Plugin>(destination));
  }

  // Tracks kMaxPendingEvents + 1 events (the loop uses `<=`), one over the cap. E0 is dropped as
  // the oldest, a single warning is logged, and after release the first delivered name is E1.
  void heldEventsAreCapped() {
    LogCapture logs;
    ClientFixture fixture;
    fixture.native->hold = true;
    auto client = fixture.makeClient();
    auto destination = std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));
    client->addPlugin(destination);
    for (std::size_t i = 0; i <= EventlineAnalytics::kMaxPendingEvents; ++i) {
      client->track(QStringLiteral("E%1").arg(i));
    }
    QCOMPARE(client->pendingEventCount(), EventlineAnalytics::kMaxPendingEvents);
    QCOMPARE(logs->warnings(),
             QStringList{
                 "More than 1000 events arrived before the state was ready; dropped the oldest"});
    fixture.native->release();
    QTRY_COMPARE(destination->events.size(), EventlineAnalytics::kMaxPendingEvents);
    QCOMPARE(destination->trackedNames().constFirst(), QStringLiteral("E1"));
  }

  // Tracks with no user, then identifies, then tracks twice. The event at index 1 is the identify.
  // An explicit userId passed to track overrides the stored one for that event only: the state
  // keeps "stored-user".
  void eventsGetTheStoredUserAndTheSharedContext() {
    ClientFixture fixture;
    auto client = fixture.makeClient();
    auto destination = std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));
    client->addPlugin(destination);
    QTRY_VERIFY(client->state().isReady());
    const QString anonymousId = client->state().userInfo().value()->anonymousId;

    runTask(client->track(QStringLiteral("Anonymous")));
    runTask(client->identify(QStringLiteral("stored-user")));
    runTask(client->track(QStringLiteral("Known")));
    runTask(client->track(QStringLiteral("ByEmail"), QStringLiteral("user@example.com")));
    QCOMPARE(destination->events.size(), std::size_t(4));
    QVERIFY(!destination->events[0]->userId);
    QCOMPARE(destination->events[2]->userId, QStringLiteral("stored-user"));
    QCOMPARE(destination->events[3]->userId, QStringLiteral("user@example.com"));
    // Every event shares the same anonymousId and a context equal to the first event's.
    for (const EventPtr& event : destination->events) {
      QCOMPARE(event->anonymousId, anonymousId);
      QCOMPARE(event->context, destination->events[0]->context);
    }
    const Context& context = *destination->events[0]->context;
    QCOMPARE(context.library.name, QStringLiteral("analytics-ios"));
    QCOMPARE(context.library.version, QStringLiteral("1.0.0"));
    // 36 characters is the length of a hyphenated UUID string.
    QCOMPARE(context.instanceId->size(), 36);
    QCOMPARE(context.device.model, QStringLiteral("iPhone15,2"));
    QCOMPARE(client->state().userInfo().value()->userId, QStringLiteral("stored-user"));
  }

  // Seeds the store with a user who has traits and group traits, then identifies a new user
  // without traits. The anonymousId, user traits and group traits all survive, and the identify
  // event carries the stored traits.
  void identifyMergesTraitsAndKeepsGroupTraits() {
    ClientFixture fixture;
    UserTraits storedTraits;
    storedTraits.email = QStringLiteral("old@example.com");
    storedTraits.name = QStringLiteral("Old Name");
    GroupTraits group;
    group.name = QStringLiteral("Family");
    UserInfo stored{QStringLiteral("anon-1"), QStringLiteral("old-user"), storedTraits, group};
    // The client reads this entry at start-up, in the form UserInfo::toJson writes.
    fixture.store->values.insert(QStringLiteral("userInfo"), stored.toJson());
    auto client = fixture.makeClient();
    auto destination = std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));
    client->addPlugin(destination);
    QTRY_VERIFY(client->state().isReady());

    runTask(client->identify(QStringLiteral("new-user")));
    const UserInfo& updated = *client->state().userInfo().value();
    QCOMPARE(updated.anonymousId, QStringLiteral("anon-1"));
    QCOMPARE(updated.userId, QStringLiteral("new-user"));
    QCOMPARE(updated.userTraits, storedTraits);
    QCOMPARE(updated.groupTraits, group);
    const auto& identify = static_cast<const IdentifyEvent&>(*destination->events.at(0));
    QCOMPARE(identify.traits, storedTraits);
    // QTRY because the new user is persisted after identify's task has finished.
    QTRY_COMPARE(fixture.store->values.value(QStringLiteral("userInfo"))["userId"],
                 Json("new-user"));
  }

  // Settings given at addPlugin are keyed by the destination's key, so Recorder sees Other's token
  // under "Other". After init(), the settings fetched from the stub add a third update.
  void pluginsReceiveTheDestinationSettings() {
    ClientFixture fixture;
    auto client = fixture.makeClient();
    QTRY_VERIFY(client->state().isReady());
    client->addPlugin(std::make_shared<RecordingDestination>(QStringLiteral("Other")),
                      Json{{"token", "t"}});
    auto destination = std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));
    client->addPlugin(destination);
    QCOMPARE(destination->updates.size(), std::size_t(2));  // at addition, twice
    QCOMPARE(destination->updates[0]["Other"]["token"], Json("t"));
    QVERIFY(!runVoidTask(client->init()));
    QCOMPARE(destination->updates.size(), std::size_t(3));  // the fetched settings
  }

  // A destination set to fail does not fail the track: the task finishes with the event and no
  // error, and the other destination still receives it. The failure is logged once as a warning
  // and once as an internal error.
  void destinationFailuresStayInside() {
    LogCapture logs;
    ClientFixture fixture;
    auto client = fixture.makeClient();
    auto failing = std::make_shared<RecordingDestination>(QStringLiteral("Broken"));
    failing->failWith = QStringLiteral("service down");
    auto working = std::make_shared<RecordingDestination>(QStringLiteral("Working"));
    client->addPlugin(failing);
    client->addPlugin(working);
    QTRY_VERIFY(client->state().isReady());
    const auto outcome = runTask(client->track(QStringLiteral("E")));
    QVERIFY(outcome.finished && !outcome.error && *outcome.value);
    QCOMPARE(working->trackedNames(), QStringList{"E"});
    QCOMPARE(logs->warnings(), QStringList{"Destination Broken failed to execute: service down"});
    QCOMPARE(logs->errors(),
             QStringList{
                 "An internal error occurred: Destination Broken failed to execute: service down"});
  }

  // Each destination runs its own timeline on the event. Renaming's enrichment plugin replaces the
  // event only for its own trackNow, while the client's result and the plain destination keep "E".
  void destinationsAnsweringAtOnceStillRunTheirOwnTimeline() {
    ClientFixture fixture;
    auto client = fixture.makeClient();
    auto plain = std::make_shared<AnsweringDestination>(QStringLiteral("Plain"));
    auto renaming = std::make_shared<AnsweringDestination>(QStringLiteral("Renaming"));
    renaming->timeline().add(std::make_shared<AnsweringPlugin>(
        PluginType::enrichment,
        [](const EventPtr&) -> EventPtr { return std::make_shared<TrackEvent>("Renamed"); }));
    client->addPlugin(plain);
    client->addPlugin(renaming);
    QTRY_VERIFY(client->state().isReady());
    const auto outcome = runTask(client->track(QStringLiteral("E")));
    QCOMPARE(static_cast<const TrackEvent&>(**outcome.value).event, QStringLiteral("E"));
    QCOMPARE(plain->tracked, QStringList{"E"});
    QCOMPARE(renaming->tracked, QStringList{"Renamed"});
  }

  // flush() works before init() and reaches the destination. A second init() only warns, so
  // "Application Opened" is sent once. With the count policy, ten tracks produce exactly one more
  // flush.
  void initRunsOnceAndFlushReachesEventPlugins() {
    LogCapture logs;
    ClientFixture fixture;
    Configuration configuration = ClientFixture::configuration();
    configuration.flushPolicies = {std::make_shared<CountFlushPolicy>(),
                                   std::make_shared<StartupFlushPolicy>()};
    auto client = fixture.makeClient(configuration);
    auto destination = std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));
    client->addPlugin(destination);
    QVERIFY(!runVoidTask(client->flush()));
    QCOMPARE(destination->flushes, 1);
    QVERIFY(!runVoidTask(client->init()));
    QVERIFY(!runVoidTask(client->init()));
    QCOMPARE(logs->warnings(), QStringList{"EventlineClient already initialized"});
    QTRY_VERIFY(destination->trackedNames().contains("Application Opened"));
    // Lets any duplicate start-up run before the count is taken.
    drainEvents();
    QCOMPARE(destination->trackedNames().count("Application Opened"), 1);
    const int before = destination->flushes;
    for (int i = 0; i < 10; ++i) runTask(client->track(QStringLiteral("E")));
    QCOMPARE(destination->flushes, before + 1);
  }

  // An unreadable stored context is reported and rebuilt; the client gets ready and starts.
  void unreadableContextIsReportedAndRebuilt() {
    LogCapture logs;
    ClientFixture fixture;
    // An object lacking the context's fields, stored under the key the client loads its context
    // from.
    fixture.store->values.insert(QStringLiteral("context"), Json{{"not", "a context"}});
    auto client = fixture.makeClient();
    QTRY_VERIFY(client->state().isReady());
    QVERIFY(logs->errors().constFirst().startsWith(
        "An internal error occurred: Error loading storage: "));
    // init() still succeeds after the rebuilt context.
    QVERIFY(!runVoidTask(client->init()));
    QVERIFY(client->isInitialized());
  }

  // A failing start-up step is logged and ends the start-up there: no install or open
  // events, and the client stays uninitialised, so a later init() runs the start-up again.
  // Events go on in between.
  void failedStartUpIsLoggedAndLeavesTheClientUninitialised() {
    LogCapture logs;
    ClientFixture fixture;
    // Listens to the fixture's own broadcast of states, so the second start-up subscribes to real
    // state changes.
    auto lifecycle = std::make_shared<UnavailableLifeCycle>(fixture.lifecycleStates);
    ClientServices services = fixture.services();
    services.lifecycle = lifecycle;
    // The client is built directly instead of through makeClient so the lifecycle service can be
    // swapped.
    auto client = std::make_shared<EventlineAnalytics>(ClientFixture::configuration(), fixture.store,
                                                       std::move(services));
    auto destination = std::make_shared<RecordingDestination>(QStringLiteral("Recorder"));
    client->addPlugin(destination);

    // init()'s task ends without error even though start-up failed; the failure only shows in the
    // log.
    QVERIFY(!runVoidTask(client->init()));
    drainEvents();
    QCOMPARE(logs->errors(), QStringList{"Error initializing EventlineClient: lifecycle unavailable"});
    QVERIFY(!client->isInitialized());
    QVERIFY(destination->trackedNames().isEmpty());

    QVERIFY(runTask(client->track(QStringLiteral("Scan Started"))).finished);
    QCOMPARE(destination->trackedNames(), QStringList{"Scan Started"});

    // The second init() runs the whole start-up, so the install and open events follow the event
    // tracked in between.
    lifecycle->available = true;
    QVERIFY(!runVoidTask(client->init()));
    drainEvents();
    QVERIFY(client->isInitialized());
    QVERIFY(!logs->warnings().contains("EventlineClient already initialized"));
    QCOMPARE(destination->trackedNames(),
             (QStringList{"Scan Started", "Application Installed", "Application Opened"}));
  }
};

KESTRIX_CORE_TEST(TestEventlineAnalytics)

}  // namespace tst_eventline_analytics

#include "tst_eventline_analytics.moc"
