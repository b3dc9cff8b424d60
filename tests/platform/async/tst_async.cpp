/*
 * Checks the async helpers. detach reports failures through a replaceable handler, and SharedTask
 * and SharedTaskSlot share one run among many awaiters. runInThreadPool moves work to a pool
 * thread and resumes on the caller's thread. FakeClock and SystemClock provide single-shot,
 * periodic and sleep timers, and Broadcast delivers values later to its current listeners. The
 * gated helper holds a coroutine at a CompletionSignal and counts how often it started, so a test
 * can await before and after the gate opens. Most checks use QTRY_ macros so that queued
 * resumptions get the event loop they need.
 */
#include <QSignalSpy>
#include <QTest>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <stdexcept>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include "platform/async/broadcast.h"
#include "platform/async/clock.h"
#include "platform/async/completion_signal.h"
#include "platform/async/detach.h"
#include "platform/async/fake_clock.h"
#include "platform/async/run_in_thread_pool.h"
#include "platform/async/shared_task.h"
#include "platform/async/system_clock.h"
#include "platform/storage/await_task.h"
#include "runner/test_registry.h"

namespace tst_async {

using namespace kestrix;
using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

// A task that completes when `gate` completes, counting how often it was started.
QCoro::Task<int> gated(CompletionSignal* gate, int* starts, int value, bool fail = false) {
  // Counted before suspending, so a start is recorded even while the gate is still shut.
  ++*starts;
  // Checking isCompleted first matters when the signal has already been emitted: waiting for it
  // then would never resume.
  if (!gate->isCompleted()) co_await qCoro(gate, &CompletionSignal::completed);
  // The failure comes only after the gate opens, so it reaches the caller after suspension, not at
  // creation.
  if (fail) throw std::runtime_error("gated failure");
  co_return value;
}

// Throws before any suspension, so the task has already failed when it is handed over; the
// co_return only makes the function a coroutine.
QCoro::Task<int> failingNow() {
  throw std::runtime_error("boom");
  co_return 0;
}

}  // namespace

class TestAsync : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs cleanup after each slot; resetting the handler keeps a test's lambda, which
  // captures its locals by reference, from outliving them.
  void cleanup() { setDetachedFailureHandler({}); }

  void detachReportsFailuresOfRunningAndFinishedTasks() {
    QStringList reports;
    setDetachedFailureHandler([&](std::exception_ptr error, const QString& what) {
      reports << what + ": " + describeException(error);
    });
    CompletionSignal gate;
    int starts = 0;
    // The already-failed task is reported at once, which is why the first comparison sees only
    // "sync: boom".
    detach(failingNow(), "sync");
    detach(gated(&gate, &starts, 1, true), "later");
    QCOMPARE(reports, QStringList{"sync: boom"});
    gate.complete();
    QTRY_COMPARE(reports, (QStringList{"sync: boom", "later: gated failure"}));
  }

  void sharedTaskRunsOnceForEveryAwaiter() {
    CompletionSignal gate;
    int starts = 0;
    // SharedTask owns the single gated run; starts stays at 1 however many awaiters there are.
    SharedTask<int> shared(gated(&gate, &starts, 7));
    int sum = 0;
    // Each call to await() starts at once and suspends on result(); neither can add anything
    // before the gate opens.
    auto await = [&]() -> QCoro::Task<> { sum += co_await shared.result(); };
    await();
    await();
    QCOMPARE(sum, 0);
    gate.complete();
    // Two awaiters each add 7: 7 + 7 = 14.
    QTRY_COMPARE(sum, 14);
    QCOMPARE(starts, 1);
    QVERIFY(shared.isFinished());
    // waitFor runs the event loop until the task ends; here the result is already kept, so no new
    // run starts.
    QCOMPARE(QCoro::waitFor(shared.result()), 7);  // a late awaiter gets the kept result
  }

  void everyAwaiterGetsTheWholeValue() {
    CompletionSignal gate;
    auto text = [&gate]() -> QCoro::Task<QString> {
      // Awaits the signal without checking isCompleted, which works because the gate completes
      // only after both awaiters are attached.
      co_await qCoro(&gate, &CompletionSignal::completed);
      co_return QStringLiteral("shared value");
    };
    SharedTask<QString> shared(text());
    QStringList seen;
    auto await = [&]() -> QCoro::Task<> { seen << co_await shared.result(); };
    await();
    await();
    gate.complete();
    // Both awaiters and the late one must see the full string, so the kept result cannot be handed
    // over by moving it out.
    QTRY_COMPARE(seen, (QStringList{"shared value", "shared value"}));
    QCOMPARE(QCoro::waitFor(shared.result()), QStringLiteral("shared value"));
  }

  void sharedTaskFailureReachesEveryAwaiter() {
    CompletionSignal gate;
    int starts = 0;
    SharedTask<int> shared(gated(&gate, &starts, 0, true));
    int failures = 0;
    auto await = [&]() -> QCoro::Task<> {
      try {
        co_await shared.result();
      } catch (const std::runtime_error&) {
        ++failures;
      }
    };
    await();
    await();
    gate.complete();
    // One thrown exception is rethrown to both awaiters, so each catch counts once.
    QTRY_COMPARE(failures, 2);
  }

  void sharedTaskSlotJoinsWhileRunningAndRestartsAfter() {
    // run starts the factory's task only when none is running; otherwise the caller joins the
    // running one and gets its result.
    SharedTaskSlot<int> slot;
    CompletionSignal first;
    int starts = 0;
    QList<int> results;
    auto call = [&](CompletionSignal* gate, int value) -> QCoro::Task<> {
      results << co_await slot.run([&, gate, value] { return gated(gate, &starts, value); });
    };
    call(&first, 1);
    call(&first, 2);  // joins the running one: its own value is never produced
    QVERIFY(slot.isRunning());
    first.complete();
    QTRY_COMPARE(results, (QList<int>{1, 1}));
    CompletionSignal second;
    // Completed beforehand, so the third run does not suspend at the gate at all.
    second.complete();
    call(&second, 3);
    // Two starts: one for the first run, none for the joined call, one for the third.
    QCOMPARE(starts, 2);
    QTRY_COMPARE(results, (QList<int>{1, 1, 3}));
  }

  // The work runs on another thread while the caller's thread goes on; the result, or the
  // exception, reaches the caller back on its own thread. Whether the pool has finished by the
  // time the call returns is the pool's affair: the work waits for the caller to go on instead.
  void threadPoolWorkLeavesTheCallersThread() {
    QThread* const caller = QThread::currentThread();
    QSemaphore callerWentOn;
    QThread* worker = nullptr;
    QThread* resumedOn = nullptr;
    auto call = [&]() -> QCoro::Task<int> {
      // The worker waits up to 60 s for a release that happens only after call() has returned,
      // which it can only do once the coroutine is suspended here. If the caller's thread were
      // blocked, the wait would time out and give -1 instead of 42.
      const int result = co_await runInThreadPool([&worker, &callerWentOn] {
        worker = QThread::currentThread();
        return callerWentOn.tryAcquire(1, 60'000) ? 42 : -1;
      });
      // Taken after the co_await, so it names the thread the coroutine resumed on, which must be
      // the caller's.
      resumedOn = QThread::currentThread();
      co_return result;
    };
    QCoro::Task<int> task = call();
    callerWentOn.release();
    QCOMPARE(test::awaitTask(std::move(task)), 42);
    QVERIFY(worker && worker != caller);
    QCOMPARE(resumedOn, caller);

    QThread* failedOn = nullptr;
    auto failing = [&]() -> QCoro::Task<> {
      try {
        // The exception thrown on the pool thread is caught on the caller's thread, recorded
        // there, and rethrown so thrownMessage sees its text.
        co_await runInThreadPool([]() -> int { throw std::runtime_error("derivation failed"); });
      } catch (...) {
        failedOn = QThread::currentThread();
        throw;
      }
    };
    QCOMPARE(test::thrownMessage<std::runtime_error>([&] { test::awaitTask(failing()); }), "derivation failed");
    QCOMPARE(failedOn, caller);
  }

  void fakeClockFiresDueTimersInOrder() {
    FakeClock clock;
    QStringList fired;
    QObject context;
    auto gone = std::make_unique<QObject>();
    // Timers are due at 3 s, 1 s and 2 s; one at 2 s is cancelled and another loses its context
    // before the clock moves.
    clock.singleShot(3s, &context, [&] { fired << "3s"; });
    clock.singleShot(1s, &context, [&] {
      fired << "1s";
      // Scheduled from inside a callback at 1 s, so it is due at 2 s and still fires within the
      // same 2.5 s advance.
      clock.singleShot(1s, &context, [&] { fired << "1s+1s"; });
    });
    auto cancelled = clock.singleShot(2s, &context, [&] { fired << "cancelled"; });
    clock.singleShot(2s, gone.get(), [&] { fired << "context gone"; });
    cancelled.cancel();
    gone.reset();
    const QDateTime start = clock.now();
    clock.advance(2500ms);
    // Neither 2 s timer fires: one was cancelled, and the other's context was destroyed.
    QCOMPARE(fired, (QStringList{"1s", "1s+1s"}));
    QCOMPARE(start.msecsTo(clock.now()), 2500);
    clock.advance(500ms);
    QCOMPARE(fired, (QStringList{"1s", "1s+1s", "3s"}));
    // The cancelled timer and the one whose context was destroyed no longer count as pending.
    QCOMPARE(clock.pendingTimers(), 0);
  }

  void fakeClockTicksPeriodicTimersInOrderUntilCancelled() {
    FakeClock clock;
    const Clock::MonotonicTime start = clock.monotonicNow();
    const QDateTime wallStart = clock.now();
    QStringList fired;
    const auto record = [&](const QString& what) {
      fired << what + ' ' + QString::number((clock.monotonicNow() - start) / 1ms);
    };
    QObject context;
    auto slowContext = std::make_unique<QObject>();
    int ticks = 0;
    TimerHandle second;
    // The handle is declared before the lambda so the callback can cancel its own timer, which it
    // does during the third tick.
    second = clock.periodic(1s, &context, [&] {
      record("tick");
      if (++ticks == 3) second.cancel();
    });
    clock.periodic(1500ms, slowContext.get(), [&] { record("slow"); });
    clock.singleShot(2s, &context, [&] { record("once"); });

    clock.advance(3500ms);
    // Due together, the timer started earlier goes first: a tick's next call starts at the
    // call before it.
    QCOMPARE(fired, (QStringList{"tick 1000", "slow 1500", "once 2000", "tick 2000", "slow 3000", "tick 3000"}));
    QVERIFY(!second.isActive());
    QCOMPARE(wallStart.msecsTo(clock.now()), 3500);

    // Setting the wall clock moves neither the monotonic time nor the timers.
    clock.setNow(wallStart.addDays(-1));
    // Moving the wall clock back a day leaves the monotonic span at 3500 ms.
    QCOMPARE((clock.monotonicNow() - start) / 1ms, 3500);
    fired.clear();
    clock.advance(1s);
    // Only the slow timer is still alive: the tick cancelled itself and once has fired; its next
    // run is due at 4500, within the one-second step.
    QCOMPARE(fired, QStringList{"slow 4500"});
    QCOMPARE(clock.pendingTimers(), 1);
    // Destroying the context ends its periodic timer, so ten more seconds fire nothing and leave
    // nothing pending.
    slowContext.reset();
    clock.advance(10s);
    QCOMPARE(fired, QStringList{"slow 4500"});
    QCOMPARE(clock.pendingTimers(), 0);
  }

  void periodicTimersNeedAPositiveInterval() {
    FakeClock fake;
    SystemClock system;
    QObject context;
    for (Clock* clock : std::initializer_list<Clock*>{&fake, &system}) {
      for (const auto interval : {0ms, -1ms}) {
        // Both clocks refuse a zero or negative interval with invalid_argument, rather than
        // ticking without end.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, clock->periodic(interval, &context, [] {}));
      }
    }
    // The fake clock cannot be moved backwards.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fake.advance(-1ms));
  }

  void systemClockTicksUntilCancelled() {
    SystemClock clock;
    QObject context;
    // Starts with one entry, so four entries mean three ticks.
    QList<Clock::MonotonicTime> ticks{clock.monotonicNow()};
    TimerHandle handle;
    handle = clock.periodic(1ms, &context, [&] {
      ticks << clock.monotonicNow();
      if (ticks.size() == 4) handle.cancel();
    });
    QTRY_COMPARE(ticks.size(), 4);
    // Sorted, because monotonic time never goes back between ticks.
    QVERIFY(std::is_sorted(ticks.begin(), ticks.end()));
    // Twenty real milliseconds leave room for many more 1 ms ticks, so a count still at 4 shows
    // the cancel held.
    QTest::qWait(20);
    QCOMPARE(ticks.size(), 4);
    QCOMPARE(context.findChildren<QTimer*>().size(), 0);  // a cancelled timer goes at its next tick
  }

  void sleepCompletesWhenTheClockReachesIt() {
    FakeClock clock;
    bool woke = false;
    auto sleeper = [&]() -> QCoro::Task<> {
      co_await clock.sleep(72h);
      woke = true;
    };
    sleeper();
    // 71 of 72 hours have passed; the short real wait gives the event loop a chance to run an
    // early wake-up.
    clock.advance(71h);
    QTest::qWait(5);
    QVERIFY(!woke);
    // The last hour reaches exactly 72 h, which wakes the sleeper.
    clock.advance(1h);
    QTRY_VERIFY(woke);
  }

  void broadcastDeliversLaterAndOnlyToCurrentListeners() {
    Broadcast<int> stream;
    QObject context;
    QList<int> early, late, cancelled;
    // 1 is never delivered, not even to the listeners added just below.
    stream.add(1);  // nobody listens: dropped
    stream.listen(&context, [&](const int& v) { early << v; });
    auto sub = stream.listen(&context, [&](const int& v) { cancelled << v; });
    stream.add(2);
    QVERIFY(early.isEmpty());  // never inside add()
    // Added after add(2), so it never gets 2: only listeners present when a value is added receive
    // it; QTRY for late == {3} confirms no 2 arrives.
    stream.listen(&context, [&](const int& v) { late << v; });
    sub.cancel();  // pending values of a cancelled listener are dropped
    QTRY_COMPARE(early, QList<int>{2});
    stream.add(3);
    QTRY_COMPARE(late, QList<int>{3});
    QCOMPARE(early, (QList<int>{2, 3}));
    QVERIFY(cancelled.isEmpty());
  }

  void broadcastEndsWithTheListenerContext() {
    Broadcast<int> stream;
    int calls = 0;
    auto context = std::make_unique<QObject>();
    // The listener is tied to context's lifetime.
    stream.listen(context.get(), [&](const int&) { ++calls; });
    stream.add(1);
    // Destroying the context before the event loop runs drops the queued value, so the listener
    // never runs, and it leaves the stream.
    context.reset();
    QTest::qWait(5);
    QCOMPARE(calls, 0);
    QVERIFY(!stream.hasListeners());
  }
};

KESTRIX_CORE_TEST(TestAsync)

}  // namespace tst_async

#include "tst_async.moc"
