/*
 * Exercises the state holders. A Cubit emits states directly, a Bloc turns events into states
 * through a coroutine, and a HydratedCubit restores its state from a SnapshotStore and writes each
 * change back. Each local holder keeps a one-field Counter with a JSON form. SnapshotBox opens the
 * snapshot store over a RecordStore box, and valueAfterRestart reopens a directory to read what a
 * new run would find. The tests cover skipping equal states, refusal after close, overlapping
 * events, persistence across a restart, snapshots refused by a full disk, and unreadable snapshots
 * being reported and overwritten.
 */
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <stdexcept>

#include <qcoro/qcorosignal.h>

#include "platform/async/completion_signal.h"
#include "platform/state/bloc.h"
#include "platform/state/box_snapshot_store.h"
#include "platform/state/cubit.h"
#include "platform/state/hydrated.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "platform/storage/await_task.h"
#include "platform/storage/record_store.h"
#include "platform/storage/storage_error.h"
#include "platform/support/file_size_limit.h"
#include "platform/support/recorded_failures.h"
#include "runner/test_registry.h"

namespace tst_state_holders {

using namespace kestrix::platform;
using kestrix::platform::test::awaitTask;
using kestrix::platform::test::thrownMessage;
using kestrix::testing::FileSizeLimit;

namespace {

struct Counter {
  int value = 0;
  bool operator==(const Counter&) const = default;

  QJsonObject toJson() const { return {{"value", value}}; }
  // Throws when "value" is missing or not a number; its message reaches the restore report
  // unchanged, as the "wrong field type" row expects.
  static Counter fromJson(const QJsonObject& json) {
    if (!json.value("value").isDouble()) throw std::runtime_error("value is not a number");
    return {json.value("value").toInt()};
  }
};

class CounterCubit : public Cubit<Counter> {
 public:
  CounterCubit() : Cubit<Counter>(Counter{}) {}
  // emitState drops a state equal to the current one unless setEmitsEqualStates(true) has been
  // called.
  void set(int v) { emitState({v}); }
  void setEveryEmissionCounts() { setEmitsEqualStates(true); }
};

// gate makes onEvent wait until the signal completes; fail makes it throw after any wait, which
// sends the exception to onError.
struct Step {
  int by = 0;
  CompletionSignal* gate = nullptr;
  bool fail = false;
};

class CounterBloc : public Bloc<Step, Counter> {
 public:
  CounterBloc() : Bloc<Step, Counter>(Counter{}) {}
  QList<QString> errors;

 protected:
  QCoro::Task<> onEvent(Step step) override {
    // isCompleted is checked first because waiting on the completed signal would hang on a signal
    // that has already fired.
    if (step.gate && !step.gate->isCompleted()) co_await qCoro(step.gate, &CompletionSignal::completed);
    if (step.fail) throw std::runtime_error("step failed");
    // state() is read after the wait, so a delayed step adds to whatever other events produced
    // meanwhile: the gated +10 lands on 1 and gives 11.
    emitState({state().value + step.by});
  }
  // Keeps the message of each exception derived from std::exception, so tests can compare the
  // failures the Bloc reported.
  void onError(std::exception_ptr error) override {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      errors << e.what();
    }
  }
};

class StoredCounter : public HydratedCubit<Counter> {
 public:
  explicit StoredCounter(SnapshotStore* store) : HydratedCubit<Counter>("StoredCounter", Counter{}, store) {}
  void set(int v) { emitState({v}); }
  // The tests show that the new state appears only after its snapshot is stored; if the store
  // throws, the task rethrows and the holder keeps its old state.
  QCoro::Task<> setOnceStored(int v) {
    return emitOnceStored([v](const Counter&) { return Counter{v}; });
  }
};

// The App's snapshot store over the hydrated box in `directory`, as one run of the App has it.
struct SnapshotBox {
  explicit SnapshotBox(const QString& directory) {
    records.init(directory);
    // init must run before openBox; awaitTask rethrows any failure to open. The store is an
    // optional only because it can be built once the box exists.
    store.emplace(awaitTask(records.openBox<QString>(BoxSnapshotStore::kBoxName)));
  }
  // The disk is full for the box: its log cannot grow.
  FileSizeLimit full() const { return FileSizeLimit::atSizeOf(records.directory() + "/hydrated_box.box"); }

  RecordStore records;
  std::optional<BoxSnapshotStore> store;
};

// The value a new run of the App finds stored in `directory`.
int valueAfterRestart(const QString& directory) {
  SnapshotBox next(directory);
  // The holder's constructor restores from the store, so its state is the last snapshot that
  // reached the disk of the earlier run.
  return StoredCounter(&*next.store).state().value;
}

}  // namespace

class TestStateHolders : public QObject {
  Q_OBJECT

 private slots:
  void cubitSkipsEqualStatesUnlessEveryEmissionCounts() {
    CounterCubit cubit;
    QSignalSpy changes(&cubit, &StateHolder::stateChanged);
    cubit.set(1);
    cubit.set(1);
    // The first set(1) changes 0 to 1; the second equals the current state and is skipped, so one
    // signal is counted.
    QCOMPARE(changes.count(), 1);
    cubit.setEveryEmissionCounts();
    cubit.set(1);
    // With every emission counting, the same value 1 now fires a second signal.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(cubit.state().value, 1);
  }

  void closedHolderRefusesStatesAndEvents() {
    CounterCubit cubit;
    cubit.close();
    // Once closed, both kinds of holder throw std::logic_error instead of taking a state or an
    // event.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, cubit.set(2));
    CounterBloc bloc;
    bloc.close();
    QVERIFY_THROWS_EXCEPTION(std::logic_error, bloc.add({1}));
  }

  void blocHandlesEventsConcurrentlyAndReportsFailures() {
    CounterBloc bloc;
    CompletionSignal slow;
    bloc.add({10, &slow});
    bloc.add({1});  // not held up by the slow event
    // The +1 step ran while the +10 step was still waiting on its gate, so only 1 has been added.
    QCOMPARE(bloc.state().value, 1);
    bloc.add({0, nullptr, true});
    QCOMPARE(bloc.errors, QList<QString>{"step failed"});
    slow.complete();
    // Resuming after the gate goes through the event loop, so the check retries until the state
    // reaches 1 + 10 = 11.
    QTRY_COMPARE(bloc.state().value, 11);
  }

  void hydratedRestoresAndWritesEveryChange() {
    InMemorySnapshotStore store;
    {
      StoredCounter counter(&store);
      QCOMPARE(counter.state().value, 0);
      counter.set(5);
    }
    QCOMPARE(store.read("StoredCounter").value_or(""), QStringLiteral(R"({"value":5})"));
    StoredCounter restored(&store);
    QCOMPARE(restored.state().value, 5);
  }

  void snapshotsSurviveARestartInTheHydratedBox() {
    QTemporaryDir dir;
    {
      RecordStore records;
      records.init(dir.path());
      BoxSnapshotStore store(QCoro::waitFor(records.openBox<QString>(BoxSnapshotStore::kBoxName)));
      StoredCounter counter(&store);
      counter.set(3);
      counter.set(4);
    }
    RecordStore records;
    records.init(dir.path());
    QVERIFY(records.boxExists("hydrated_box"));
    BoxSnapshotStore store(QCoro::waitFor(records.openBox<QString>(BoxSnapshotStore::kBoxName)));
    StoredCounter counter(&store);
    // Of the two writes, 3 and then 4, the later one is what the restarted holder finds.
    QCOMPARE(counter.state().value, 4);
  }

  // A snapshot the full disk refused is reported, read as the holder holds it, and written
  // at the store's next chance: the next write of any holder, or the end of the App. A change
  // that must be stored before it shows is refused whole meanwhile: the holder keeps its state
  // (the one held back) and the refused snapshot is never written, then or later.
  void aRefusedSnapshotIsWrittenAtTheNextChance_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("the next write") << "write";
    QTest::newRow("the end of the App") << "end";
    QTest::newRow("a refused change, then the end") << "refuse";
  }
  void aRefusedSnapshotIsWrittenAtTheNextChance() {
    QFETCH(QString, then);
    QTemporaryDir dir;
    {
      SnapshotBox box(dir.path());
      StoredCounter counter(&*box.store);
      counter.set(1);
      {
        // The size limit lasts until the end of this scope. Writes after that point can grow the
        // box again.
        const FileSizeLimit full = box.full();
        // Collects the failure lines reported while it is alive, so only failures from inside this
        // scope are counted.
        kestrix::testing::RecordedFailures failures;
        counter.set(2);
        QCOMPARE(failures.lines().size(), 1);
        QVERIFY2(failures.lines().first().startsWith("snapshot write of StoredCounter: Cannot write to box 'hydrated_box'"),
                 qPrintable(failures.lines().first()));
        if (then == "refuse") {
          // The store refuses the snapshot of 3, so the task throws and the holder stays at 2. The
          // restart check at the end then shows that 3 never reached the disk.
          const QString refused = thrownMessage<StorageError>([&] { awaitTask(counter.setOnceStored(3)); });
          QVERIFY2(refused.startsWith("Cannot write to box 'hydrated_box'"), qPrintable(refused));
          QCOMPARE(counter.state().value, 2);
        }
        // read gives back the held-back snapshot of 2 rather than the last one that was written.
        QCOMPARE(box.store->read("StoredCounter").value_or(""), QStringLiteral(R"({"value":2})"));
      }
      if (then == "write") {
        // The write of an unrelated holder is the "next chance" that also flushes the kept
        // StoredCounter snapshot.
        awaitTask(box.store->write("OtherHolder", "{}"));
      } else {
        awaitTask(box.store->writeKept());
      }
    }
    // In all three rows the restart finds 2: the refused snapshot was written later, and the
    // refused change to 3 was not.
    QCOMPARE(valueAfterRestart(dir.path()), 2);
  }

  void unreadableSnapshotIsReportedAndReplaced_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("problem");
    QTest::newRow("not json") << "{value" << "Unreadable snapshot: unterminated object";
    QTest::newRow("not an object") << "[1]" << "Unreadable snapshot: not a JSON object";
    // This message is Counter::fromJson's own and has no "Unreadable snapshot" prefix, so an error
    // thrown while parsing the state is passed on as thrown.
    QTest::newRow("wrong field type") << R"({"value":"five"})" << "value is not a number";
  }

  // The initial state is kept and written over the unreadable snapshot.
  void unreadableSnapshotIsReportedAndReplaced() {
    QFETCH(QString, stored);
    QFETCH(QString, problem);
    InMemorySnapshotStore store;
    QCoro::waitFor(store.write("StoredCounter", stored));
    kestrix::testing::RecordedFailures failures;
    StoredCounter counter(&store);
    QCOMPARE(counter.state().value, 0);
    // Each row gives exactly one failure line, which is the problem prefixed with the holder's
    // name.
    QCOMPARE(failures.lines(), QStringList{"snapshot restore of StoredCounter: " + problem});
    QCOMPARE(store.read("StoredCounter").value_or(""), QStringLiteral(R"({"value":0})"));
  }
};

KESTRIX_CORE_TEST(TestStateHolders)

}  // namespace tst_state_holders

#include "tst_state_holders.moc"
