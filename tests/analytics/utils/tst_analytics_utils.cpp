/*
 * Tests for ObservableValue, ConcurrencyQueue and the logging helpers. The ObservableValue tests
 * check that a listener is called once when it is added, with the current value. They also check
 * that it is called again only when the value really changes, and that it is called even for a
 * change made inside a listener. The queue tests start operations through gatedOperation, which
 * can be held on a CompletionSignal, and watch them through collect. This shows the order in which
 * operations run and which caller gets an operation's failure.
 */
#include <QTest>

#include <qcoro/qcorosignal.h>

#include "analytics/support/recording_log_target.h"
#include "analytics/support/run_task.h"
#include "analytics/utils/analytics_log.h"
#include "analytics/utils/concurrency_queue.h"
#include "analytics/utils/error_loading_storage.h"
#include "analytics/utils/observable_value.h"
#include "platform/async/completion_signal.h"
#include "runner/test_registry.h"

namespace tst_analytics_utils {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
using kestrix::platform::CompletionSignal;

namespace {

// Records its start, then waits for `gate` unless it is null or already completed. It then records
// its finish and either throws or returns `result`. The trace shows whether a later operation
// started before this one finished.
QCoro::Task<int> gatedOperation(CompletionSignal* gate, QStringList* trace, QString name,
                                int result, bool fail = false) {
  trace->append(name + QStringLiteral(" started"));
  if (gate && !gate->isCompleted()) co_await qCoro(gate, &CompletionSignal::completed);
  trace->append(name + QStringLiteral(" finished"));
  if (fail) throw std::runtime_error("operation failed");
  co_return result;
}

// Awaits `task` and stores its value in `result`, or the text of a std::exception in `error`.
// Tests can start it without awaiting and read the outcome later.
QCoro::Task<> collect(QCoro::Task<int> task, std::optional<int>* result, QString* error) {
  try {
    const int value = co_await std::move(task);
    *result = value;
  } catch (const std::exception& e) {
    *error = QString::fromUtf8(e.what());
  }
}

}  // namespace

class TestAnalyticsUtils : public QObject {
  Q_OBJECT

 private slots:
  void observableValueTellsOfRealChangesOnly() {
    ObservableValue<int> value(1);
    QList<int> first;
    QList<int> second;
    // addListener calls the new listener at once with the current value, which is where the
    // leading 1 in both lists comes from. The returned function removes that listener.
    auto removeFirst = value.addListener([&first](int v) { first.append(v); });
    value.setValue(1);  // same value: nobody is told
    value.addListener([&second](int v) { second.append(v); });
    value.setValue(2);
    removeFirst();
    // A second removal must change nothing: the other listener stays, and the count is 1.
    removeFirst();
    value.setValue(3);
    QCOMPARE(first, (QList<int>{1, 2}));
    QCOMPARE(second, (QList<int>{1, 2, 3}));
    QCOMPARE(value.listenerCount(), 1);
  }

  void observablePointersCompareByIdentity() {
    auto map = std::make_shared<int>(5);
    ObservableValue<std::shared_ptr<int>> value(map);
    int told = 0;
    value.addListener([&told](const std::shared_ptr<int>&) { ++told; });
    *map = 6;
    value.setValue(map);
    // The 1 is the call made when the listener was added. Setting the same pointer after changing
    // its target counts as no change, while a new pointer with equal content does.
    QCOMPARE(told, 1);
    value.setValue(std::make_shared<int>(6));
    QCOMPARE(told, 2);
  }

  void listenerMaySetTheValueWhileBeingTold() {
    ObservableValue<bool> due(false);
    QList<bool> seen;
    due.addListener([&](bool v) {
      seen.append(v);
      if (v) due.setValue(false);  // a flush resets the policy from within its listener
    });
    due.setValue(true);
    // false is the call made when the listener was added, true comes from the set, and the last
    // false from the nested set inside the listener, which is still delivered.
    QCOMPARE(seen, (QList<bool>{false, true, false}));
    QCOMPARE(due.value(), false);
  }

  void queueRunsOperationsOneAfterAnother() {
    ConcurrencyQueue<int> queue;
    CompletionSignal gate;
    QStringList trace;
    std::optional<int> firstResult;
    std::optional<int> secondResult;
    QString firstError;
    QString secondError;
    collect(queue.enqueue([&] { return gatedOperation(&gate, &trace, "first", 1); }), &firstResult,
            &firstError);
    collect(queue.enqueue([&] { return gatedOperation(nullptr, &trace, "second", 2); }),
            &secondResult, &secondError);
    // Both operations are queued, but only the first has started: it waits on the gate and the
    // queue holds the second back.
    drainEvents();
    QCOMPARE(trace, QStringList{"first started"});
    QVERIFY(queue.isBusy());
    gate.complete();
    // The second result can only arrive after the gate lets the first operation finish.
    QTRY_COMPARE(secondResult, std::optional<int>(2));
    QCOMPARE(firstResult, std::optional<int>(1));
    QCOMPARE(trace,
             (QStringList{"first started", "first finished", "second started", "second finished"}));
    QVERIFY(!queue.isBusy());
  }

  void failingOperationFailsOnlyItsCaller() {
    ConcurrencyQueue<int> queue;
    CompletionSignal gate;
    QStringList trace;
    std::optional<int> firstResult;
    std::optional<int> secondResult;
    QString firstError;
    QString secondError;
    collect(queue.enqueue([&] { return gatedOperation(&gate, &trace, "first", 1, true); }),
            &firstResult, &firstError);
    collect(queue.enqueue([&] { return gatedOperation(nullptr, &trace, "second", 2); }),
            &secondResult, &secondError);
    // The first operation throws once released. Only its own collect gets the error, and the queue
    // still runs the second.
    gate.complete();
    QTRY_COMPARE(secondResult, std::optional<int>(2));
    QCOMPARE(firstError, QStringLiteral("operation failed"));
    QVERIFY(!firstResult);
    QVERIFY(secondError.isEmpty());
  }

  void logLinesByKind() {
    LogCapture logs;
    // With debug output off, a plain log call is not recorded, so only the warning and the error
    // are counted.
    log(QStringLiteral("hidden"));
    log(QStringLiteral("careful"), LogFilterKind::warning);
    reportInternalError(
        ErrorLoadingStorage(std::make_exception_ptr(std::runtime_error("bad file"))));
    QCOMPARE(logs->messages().size(), std::size_t(2));
    QCOMPARE(logs->warnings(), QStringList{"careful"});
    QCOMPARE(logs->errors(),
             QStringList{"An internal error occurred: Error loading storage: bad file"});
    // Debug lines are kept only while debug output is enabled. The setting is switched back off
    // straight after so it does not stay on past this test.
    LogFactory::setDebugEnabled(true);
    log(QStringLiteral("shown"));
    LogFactory::setDebugEnabled(false);
    QCOMPARE(logs->lines(LogFilterKind::debug), QStringList{"shown"});
    QCOMPARE(logFilterKindText(LogFilterKind::error), QStringLiteral("ERROR"));
    QCOMPARE(logFilterKindText(LogFilterKind::warning), QStringLiteral("Warning"));
    QCOMPARE(logFilterKindText(LogFilterKind::debug), QStringLiteral("Debug"));
  }
};

KESTRIX_CORE_TEST(TestAnalyticsUtils)

}  // namespace tst_analytics_utils

#include "tst_analytics_utils.moc"
