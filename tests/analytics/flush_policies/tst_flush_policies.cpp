/*
 * Tests FlushPolicyExecuter with count, startup and timer policies. The Flushing helper's action
 * counts flushes and resets every policy, so a count or timer starts again after any flush. Timer
 * tests use FakeClock, so time moves only when advance is called, and pendingTimers shows what is
 * scheduled. The executer is started before events are sent, since the startup and timer policies
 * act from start.
 */
#include <QTest>

#include "analytics/event/track_event.h"
#include "analytics/flush_policies/count_flush_policy.h"
#include "analytics/flush_policies/flush_policy_executer.h"
#include "analytics/flush_policies/startup_flush_policy.h"
#include "analytics/flush_policies/timer_flush_policy.h"
#include "platform/async/fake_clock.h"
#include "runner/test_registry.h"

namespace tst_flush_policies {

using namespace kestrix::analytics;
using std::chrono::milliseconds;

namespace {

// An executer whose flush action, like the client's, first resets every policy.
struct Flushing {
  // The action captures this and reaches back into the executer member to reset all policies after
  // counting the flush.
  explicit Flushing(std::vector<std::shared_ptr<FlushPolicy>> policies)
      : executer(std::move(policies), [this] {
          ++flushes;
          executer.reset();
        }) {}

  int flushes = 0;
  FlushPolicyExecuter executer;
};

const TrackEvent kEvent(QStringLiteral("E"));

}  // namespace

class TestFlushPolicies : public QObject {
  Q_OBJECT

 private slots:
  void startupPolicyFlushesOnceAtStart() {
    // The startup policy flushes once on start. After the reset, manualFlush finds nothing due, so
    // the count stays at 1.
    Flushing flushing(
        {std::make_shared<CountFlushPolicy>(), std::make_shared<StartupFlushPolicy>()});
    flushing.executer.start();
    QCOMPARE(flushing.flushes, 1);
    flushing.executer.manualFlush();  // nothing is due any more
    QCOMPARE(flushing.flushes, 1);
  }

  // The count policy fires on the tenth event. The reset in the action brings its count back to 0,
  // so nine more events do not flush.
  void tenthEventFlushesAndCountStartsAgain() {
    auto count = std::make_shared<CountFlushPolicy>();
    Flushing flushing({count});
    flushing.executer.start();
    for (int i = 0; i < 9; ++i) flushing.executer.notify(kEvent);
    QCOMPARE(flushing.flushes, 0);
    flushing.executer.notify(kEvent);
    QCOMPARE(flushing.flushes, 1);
    QCOMPARE(count->count(), 0);
    for (int i = 0; i < 9; ++i) flushing.executer.notify(kEvent);
    QCOMPARE(flushing.flushes, 1);
  }

  // The timer fires at 5000 ms, and its reset clears the count of 6, so six more events (12 in
  // all) stay below ten. One timer is pending again, and the next fires exactly 5000 ms after the
  // first flush.
  void timerFlushesEveryPeriodAndResetsTheCount() {
    kestrix::platform::FakeClock clock;
    auto count = std::make_shared<CountFlushPolicy>();
    Flushing flushing({count, std::make_shared<TimerFlushPolicy>(clock)});
    flushing.executer.start();
    for (int i = 0; i < 6; ++i) flushing.executer.notify(kEvent);
    clock.advance(milliseconds(5000));
    QCOMPARE(flushing.flushes, 1);
    for (int i = 0; i < 6; ++i)
      flushing.executer.notify(kEvent);  // 12 events, but split by the timer
    QCOMPARE(flushing.flushes, 1);
    QCOMPARE(clock.pendingTimers(), 1);
    clock.advance(milliseconds(4999));
    QCOMPARE(flushing.flushes, 1);
    clock.advance(milliseconds(1));
    QCOMPARE(flushing.flushes, 2);
  }

  // A count flush at 3000 ms resets the timer too, so the next timer flush comes 5000 ms after
  // that flush rather than at 5000 ms from start.
  void flushForAnotherReasonRestartsTheTimerPeriod() {
    kestrix::platform::FakeClock clock;
    Flushing flushing(
        {std::make_shared<CountFlushPolicy>(), std::make_shared<TimerFlushPolicy>(clock)});
    flushing.executer.start();
    clock.advance(milliseconds(3000));
    for (int i = 0; i < 10; ++i) flushing.executer.notify(kEvent);
    QCOMPARE(flushing.flushes, 1);
    clock.advance(milliseconds(4999));
    QCOMPARE(flushing.flushes, 1);
    clock.advance(milliseconds(1));
    QCOMPARE(flushing.flushes, 2);
  }

  // This action does not reset the policies. Before start nothing is due, so manualFlush does
  // nothing. Start makes both startup policies due and flushes once for each. A later manualFlush
  // then runs the action just once, though both are still due.
  void manualFlushRunsOnceWhateverIsDue() {
    auto first = std::make_shared<StartupFlushPolicy>();
    auto second = std::make_shared<StartupFlushPolicy>();
    int flushes = 0;
    FlushPolicyExecuter executer({first, second}, [&flushes] { ++flushes; });
    executer.manualFlush();
    QCOMPARE(flushes, 0);
    executer.start();  // both become due; this action does not reset them
    QCOMPARE(flushes, 2);
    executer.manualFlush();
    QCOMPARE(flushes, 3);
  }
};

KESTRIX_CORE_TEST(TestFlushPolicies)

}  // namespace tst_flush_policies

#include "tst_flush_policies.moc"
