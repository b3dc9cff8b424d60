/*
 * Tests the Timeline, which runs an event through the before, enrichment, destination and after
 * stages. A null result in before or enrichment stops the event. Destinations get the enriched
 * event but their results do not replace it, and the after stage does not wait for slow
 * destinations. A throwing plugin is logged and the event goes on unchanged. The before stage
 * handles one event at a time. The helpers build LambdaPlugin coroutines that record, drop, fail
 * or wait on a gate, and AnsweringPlugin variants that answer without suspending; with those,
 * process() returns a task that is already ready.
 */
#include <QTest>

#include <qcoro/qcorosignal.h>

#include "analytics/client/timeline.h"
#include "analytics/event/track_event.h"
#include "analytics/support/answering_plugin.h"
#include "analytics/support/lambda_plugin.h"
#include "analytics/support/recording_log_target.h"
#include "analytics/support/run_task.h"
#include "platform/async/completion_signal.h"
#include "runner/test_registry.h"

namespace tst_timeline {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
using kestrix::platform::CompletionSignal;

namespace {

using Trace = std::shared_ptr<QStringList>;

// Records that it saw the event (by its name) and passes it on.
std::shared_ptr<Plugin> recorder(PluginType type, Trace trace, const QString& tag) {
  // The cast assumes every event passed in is a TrackEvent.
  return std::make_shared<LambdaPlugin>(
      type, [trace, tag](EventPtr event) -> QCoro::Task<EventPtr> {
        trace->append(tag + QLatin1Char(':') + static_cast<TrackEvent&>(*event).event);
        co_return event;
      });
}

// An empty EventPtr is the result that drops the event.
std::shared_ptr<Plugin> dropper(PluginType type) {
  return std::make_shared<LambdaPlugin>(
      type, [](EventPtr) -> QCoro::Task<EventPtr> { co_return EventPtr{}; });
}

std::shared_ptr<Plugin> failer(PluginType type) {
  return std::make_shared<LambdaPlugin>(type, [](EventPtr) -> QCoro::Task<EventPtr> {
    // The co_return below makes this a coroutine, so the exception surfaces when the task is
    // awaited.
    throw std::runtime_error("boom");
    co_return EventPtr{};
  });
}

// Waits for `gate` before passing the event on.
std::shared_ptr<Plugin> gated(PluginType type, CompletionSignal* gate, Trace trace,
                              const QString& tag) {
  return std::make_shared<LambdaPlugin>(
      type, [gate, trace, tag](EventPtr event) -> QCoro::Task<EventPtr> {
        trace->append(tag + QStringLiteral(" started:") + static_cast<TrackEvent&>(*event).event);
        // Skips the wait once the gate is completed, so events arriving after complete() pass
        // straight through.
        if (!gate->isCompleted()) co_await qCoro(gate, &CompletionSignal::completed);
        trace->append(tag + QStringLiteral(" done:") + static_cast<TrackEvent&>(*event).event);
        co_return event;
      });
}

EventPtr trackEvent(const QString& name) { return std::make_shared<TrackEvent>(name); }

QString nameOf(const EventPtr& event) { return static_cast<const TrackEvent&>(*event).event; }

// Plugins that answer at once: one recording the event and passing it on, one answering
// `result` instead, one failing.
std::shared_ptr<Plugin> recorderNow(PluginType type, Trace trace, const QString& tag) {
  // The callback returns directly, so the plugin answers without suspending.
  return std::make_shared<AnsweringPlugin>(type, [trace, tag](const EventPtr& event) {
    trace->append(tag + QLatin1Char(':') + nameOf(event));
    return event;
  });
}

std::shared_ptr<Plugin> answeringNow(PluginType type, EventPtr result) {
  return std::make_shared<AnsweringPlugin>(type, [result](const EventPtr&) { return result; });
}

std::shared_ptr<Plugin> failerNow(PluginType type) {
  // The explicit return type is needed: a lambda body that only throws would otherwise deduce
  // void.
  return std::make_shared<AnsweringPlugin>(type, [](const EventPtr&) -> EventPtr {
    throw std::runtime_error("boom");
  });
}

}  // namespace

class TestTimeline : public QObject {
  Q_OBJECT

 private slots:
  void droppedEventsReachNoDestination_data() {
    QTest::addColumn<PluginType>("stage");
    QTest::newRow("before") << PluginType::before;
    QTest::newRow("enrichment") << PluginType::enrichment;
  }

  // The recorder added after the dropper in the same stage does not see the event either, and
  // process() yields null.
  void droppedEventsReachNoDestination() {
    QFETCH(PluginType, stage);
    Timeline timeline;
    auto trace = std::make_shared<QStringList>();
    timeline.add(dropper(stage));
    timeline.add(recorder(stage, trace, "same stage"));
    timeline.add(recorder(PluginType::destination, trace, "destination"));
    timeline.add(recorder(PluginType::after, trace, "after"));
    const auto outcome = runTask(timeline.process(trackEvent("E")));
    QVERIFY(outcome.finished);
    QVERIFY(!*outcome.value);
    QVERIFY(trace->isEmpty());
  }

  // Enrichment replaces the event, and both destinations get the replacement. The after stage runs
  // while the slow destination is still waiting, so three entries exist before the gate opens; the
  // fourth is the slow destination's "done".
  void afterStageSeesTheEnrichmentResultWhileDestinationsRun() {
    Timeline timeline;
    auto trace = std::make_shared<QStringList>();
    CompletionSignal gate;
    const EventPtr replacement = trackEvent("Enriched");
    timeline.add(std::make_shared<LambdaPlugin>(
        PluginType::enrichment,
        [replacement](EventPtr) -> QCoro::Task<EventPtr> { co_return replacement; }));
    timeline.add(gated(PluginType::destination, &gate, trace, "slow destination"));
    timeline.add(recorder(PluginType::destination, trace, "fast destination"));
    timeline.add(recorder(PluginType::after, trace, "after"));
    const auto outcome = runTask(timeline.process(trackEvent("Original")));
    QVERIFY(outcome.finished);
    // The result is the enrichment's event; destinations do not change it.
    QCOMPARE(*outcome.value, replacement);
    QCOMPARE(*trace, (QStringList{"slow destination started:Enriched", "fast destination:Enriched",
                                  "after:Enriched"}));
    gate.complete();
    QTRY_COMPARE(trace->size(), 4);
  }

  // The failing plugin's event passes unchanged to the next plugin in the same stage, and the log
  // names the stage.
  void failingPluginLeavesTheEventAndTheNextOneRuns() {
    LogCapture logs;
    Timeline timeline;
    auto trace = std::make_shared<QStringList>();
    timeline.add(failer(PluginType::before));
    timeline.add(recorder(PluginType::before, trace, "next"));
    const EventPtr event = trackEvent("E");
    const auto outcome = runTask(timeline.process(event));
    QCOMPARE(*outcome.value, event);
    QCOMPARE(*trace, QStringList{"next:E"});
    QCOMPARE(
        logs->errors(),
        QStringList{"An internal error occurred: Plugin of stage before failed to execute: boom"});
  }

  void beforeStageRunsOneEventAtATime() {
    Timeline timeline;
    auto trace = std::make_shared<QStringList>();
    CompletionSignal gate;
    timeline.add(gated(PluginType::before, &gate, trace, "before"));
    timeline.add(recorder(PluginType::destination, trace, "destination"));
    std::vector<EventPtr> done;
    // Takes everything as parameters: a coroutine lambda's captures live in the lambda object,
    // which is gone once the call returns, while parameters are kept in the coroutine frame.
    auto run = [](Timeline& line, EventPtr event, std::vector<EventPtr>& out) -> QCoro::Task<> {
      QCoro::Task<EventPtr> running = line.process(std::move(event));
      EventPtr result = co_await std::move(running);
      out.push_back(std::move(result));
    };
    run(timeline, trackEvent("First"), done);
    run(timeline, trackEvent("Second"), done);
    drainEvents();
    // Second has not entered the before stage while First is held there.
    QCOMPARE(*trace, QStringList{"before started:First"});
    gate.complete();
    QTRY_COMPARE(done.size(), std::size_t(2));
    // The whole path of First, destination included, comes before Second starts.
    QCOMPARE(*trace,
             (QStringList{"before started:First", "before done:First", "destination:First",
                          "before started:Second", "before done:Second", "destination:Second"}));
  }

  // With plugins that answer at once, the task is ready when process() returns. The stage rules
  // still hold: the before stage sees "Original", later stages see the enrichment result, and the
  // second destination's "Ignored" is discarded.
  void pluginsAnsweringAtOnceKeepTheStageRules() {
    Timeline timeline;
    auto trace = std::make_shared<QStringList>();
    const EventPtr replacement = trackEvent("Enriched");
    timeline.add(recorderNow(PluginType::before, trace, "before"));
    timeline.add(answeringNow(PluginType::enrichment, replacement));
    timeline.add(recorderNow(PluginType::destination, trace, "destination"));
    timeline.add(answeringNow(PluginType::destination, trackEvent("Ignored")));
    timeline.add(recorderNow(PluginType::after, trace, "after"));
    QCoro::Task<EventPtr> running = timeline.process(trackEvent("Original"));
    QVERIFY(running.isReady());
    const auto outcome = runTask(std::move(running));
    QCOMPARE(*outcome.value, replacement);
    QCOMPARE(*trace,
             (QStringList{"before:Original", "destination:Enriched", "after:Enriched"}));
  }

  void droppedAtOnceReachNoDestination_data() {
    QTest::addColumn<PluginType>("stage");
    QTest::newRow("before") << PluginType::before;
    QTest::newRow("enrichment") << PluginType::enrichment;
  }

  void droppedAtOnceReachNoDestination() {
    QFETCH(PluginType, stage);
    Timeline timeline;
    auto trace = std::make_shared<QStringList>();
    // Drops only events named "Dropped".
    timeline.add(std::make_shared<AnsweringPlugin>(stage, [](const EventPtr& event) {
      return nameOf(event) == QLatin1String("Dropped") ? nullptr : event;
    }));
    timeline.add(recorderNow(stage, trace, "same stage"));
    timeline.add(recorderNow(PluginType::destination, trace, "destination"));
    timeline.add(recorderNow(PluginType::after, trace, "after"));
    const auto outcome = runTask(timeline.process(trackEvent("Dropped")));
    QVERIFY(!*outcome.value);
    QVERIFY(trace->isEmpty());
    // The first stage is free again for the next event.
    QVERIFY(timeline.process(trackEvent("Next")).isReady());
    QCOMPARE(*trace, (QStringList{"same stage:Next", "destination:Next", "after:Next"}));
  }

  void failuresAtOnceAreReportedAndTheEventGoesOn_data() {
    QTest::addColumn<PluginType>("stage");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("before") << PluginType::before
                            << QStringList{"An internal error occurred: Plugin of stage before "
                                           "failed to execute: boom"}
                            << QStringList{};
    // A failing destination without a key is named "(unnamed)" and, unlike a before plugin, also
    // logs a warning.
    QTest::newRow("destination")
        << PluginType::destination
        << QStringList{"An internal error occurred: Destination (unnamed) failed to execute: boom"}
        << QStringList{"Destination (unnamed) failed to execute: boom"};
  }

  void failuresAtOnceAreReportedAndTheEventGoesOn() {
    QFETCH(PluginType, stage);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, warnings);
    LogCapture logs;
    Timeline timeline;
    auto trace = std::make_shared<QStringList>();
    timeline.add(failerNow(stage));
    timeline.add(recorderNow(stage, trace, "next"));
    timeline.add(recorderNow(PluginType::after, trace, "after"));
    const EventPtr event = trackEvent("E");
    const auto outcome = runTask(timeline.process(event));
    QCOMPARE(*outcome.value, event);
    // The next plugin in the same stage and the after stage still see the original event.
    QCOMPARE(*trace, (QStringList{"next:E", "after:E"}));
    QCOMPARE(logs->errors(), errors);
    QCOMPARE(logs->warnings(), warnings);
  }

  // A plugin that waits in the middle of the before stage keeps the stage for its event, the
  // plugins after it answering at once included; a later stage that waits does not.
  void firstStageIsHeldUntilTheBeforeStageEnds_data() {
    QTest::addColumn<PluginType>("waitingStage");
    QTest::addColumn<QStringList>("whileWaiting");
    QTest::newRow("before") << PluginType::before << QStringList{"waiting started:First"};
    QTest::newRow("enrichment")
        << PluginType::enrichment
        << QStringList{"at once:First", "waiting started:First", "at once:Second",
                       "waiting started:Second"};
  }

  // With the waiting plugin in the before stage, Second cannot start until the gate opens. With it
  // in enrichment, both events pass the before stage and wait in enrichment side by side.
  void firstStageIsHeldUntilTheBeforeStageEnds() {
    QFETCH(PluginType, waitingStage);
    QFETCH(QStringList, whileWaiting);
    Timeline timeline;
    auto trace = std::make_shared<QStringList>();
    CompletionSignal gate;
    if (waitingStage == PluginType::before) {
      timeline.add(gated(PluginType::before, &gate, trace, "waiting"));
      timeline.add(recorderNow(PluginType::before, trace, "at once"));
    } else {
      timeline.add(recorderNow(PluginType::before, trace, "at once"));
      timeline.add(gated(waitingStage, &gate, trace, "waiting"));
    }
    timeline.add(recorderNow(PluginType::destination, trace, "destination"));
    QCoro::Task<EventPtr> first = timeline.process(trackEvent("First"));
    QCoro::Task<EventPtr> second = timeline.process(trackEvent("Second"));
    drainEvents();
    QCOMPARE(*trace, whileWaiting);
    gate.complete();
    // Both tasks finish once the gate is open, and each keeps its own event.
    QCOMPARE(nameOf(*runTask(std::move(first)).value), QStringLiteral("First"));
    QCOMPARE(nameOf(*runTask(std::move(second)).value), QStringLiteral("Second"));
    QCOMPARE(trace->count("destination:First") + trace->count("destination:Second"), 2);
    // Events enter the before stage in the order process() was called.
    QVERIFY(trace->indexOf("at once:First") < trace->indexOf("at once:Second"));
  }

  // apply() visits plugins by stage order whatever order they were added in. None of these plugins
  // handles flush, so getPluginsWithFlush finds none.
  void applyVisitsStagesInOrder() {
    Timeline timeline;
    auto trace = std::make_shared<QStringList>();
    timeline.add(recorder(PluginType::after, trace, "a"));
    timeline.add(recorder(PluginType::before, trace, "b"));
    timeline.add(recorder(PluginType::destination, trace, "d"));
    QList<PluginType> seen;
    timeline.apply([&seen](Plugin& plugin) { seen.append(plugin.type()); });
    QCOMPARE(seen,
             (QList<PluginType>{PluginType::before, PluginType::destination, PluginType::after}));
    QVERIFY(getPluginsWithFlush(timeline).empty());
  }
};

KESTRIX_CORE_TEST(TestTimeline)

}  // namespace tst_timeline

#include "tst_timeline.moc"
