/*
 * Tests SecureStore implementations against one shared contract and their own failure paths.
 * InMemorySecureStore can be armed to fail one operation once. PendingSecureStore waits for a task
 * to choose the real store, can start that choice only when a call needs it, and passes a failed
 * choice on to every call. KeychainSecureStore runs the contract where a backend works and must
 * fail where none does. sync and failureOf turn coroutines into plain results or error text.
 */
#include <QTest>
#include <QUuid>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include <qcoro/qcorosignal.h>

#include "platform/async/completion_signal.h"
#include "platform/async/fake_clock.h"
#include "platform/secure_store/in_memory_secure_store.h"
#include "platform/secure_store/keychain_availability.h"
#include "platform/secure_store/keychain_secure_store.h"
#include "platform/secure_store/pending_secure_store.h"
#include "platform/secure_store/secure_store_exception.h"
#include "runner/test_registry.h"

namespace tst_secure_store {

using namespace kestrix::platform;
using namespace std::chrono_literals;
using Operation = InMemorySecureStore::Operation;

namespace {

// Runs `task` to its end and answers its value; its exception is raised here, which fails
// the test function unless the caller expects it.
template <typename T>
T sync(QCoro::Task<T> task) {
  std::exception_ptr error;
  // optional<void> cannot exist, so a void task records true once it has finished.
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
  QCoro::waitFor([](QCoro::Task<T> task, auto& value, std::exception_ptr& error) -> QCoro::Task<> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
        value = true;
      } else {
        value = co_await std::move(task);
      }
    } catch (...) {
      error = std::current_exception();
    }
  }(std::move(task), value, error));
  // Rethrown after waitFor returns, so the exception reaches the test function rather than the
  // event loop.
  if (error) std::rethrow_exception(error);
  if constexpr (!std::is_void_v<T>) return std::move(*value);
}

// The text of the SecureStoreException that `task` raises, empty when it succeeds.
template <typename T>
QString failureOf(QCoro::Task<T> task) {
  // Only SecureStoreException becomes text; any other exception still escapes to the test.
  try {
    sync(std::move(task));
  } catch (const SecureStoreException& error) {
    return QString::fromStdString(error.what());
  }
  return {};
}

// The contract every SecureStore keeps, checked on a fresh key.
void checkStoreSemantics(SecureStore& store, const QString& key) {
  // Precondition: the key must not exist yet, which is why callers pass fresh keys.
  QVERIFY(!sync(store.containsKey(key)));
  QCOMPARE(sync(store.read(key)), std::nullopt);

  sync(store.write(key, QStringLiteral("first")));
  // The second write must replace the first, not be refused.
  sync(store.write(key, QStringLiteral("second")));
  QVERIFY(sync(store.containsKey(key)));
  QCOMPARE(sync(store.read(key)), QStringLiteral("second"));

  sync(store.write(key, QString()));
  QVERIFY(sync(store.containsKey(key)));  // an empty value is still a value
  QCOMPARE(sync(store.read(key)), QString());

  sync(store.remove(key));
  QVERIFY(!sync(store.containsKey(key)));
  sync(store.remove(key));  // removing an absent key is no failure
}

}  // namespace

class TestSecureStore : public QObject {
  Q_OBJECT

 private slots:
  void inMemoryKeepsStoreSemantics() {
    InMemorySecureStore store;
    checkStoreSemantics(store, QStringLiteral("sensitives_account_info_box_key"));
  }

  void inMemoryFailsArmedOperationOnce_data() {
    QTest::addColumn<Operation>("operation");
    QTest::newRow("containsKey") << Operation::ContainsKey;
    QTest::newRow("read") << Operation::Read;
    QTest::newRow("write") << Operation::Write;
    QTest::newRow("remove") << Operation::Remove;
  }
  void inMemoryFailsArmedOperationOnce() {
    QFETCH(Operation, operation);
    const QString key = QStringLiteral("box_key");
    InMemorySecureStore store;
    // Written before arming, so the test can show that the failed operation left the value
    // untouched.
    sync(store.write(key, QStringLiteral("kept-secret")));
    auto run = [&]() -> QCoro::Task<> {
      switch (operation) {
        case Operation::ContainsKey: co_await store.containsKey(key); break;
        case Operation::Read: co_await store.read(key); break;
        case Operation::Write: co_await store.write(key, QStringLiteral("new-secret")); break;
        case Operation::Remove: co_await store.remove(key); break;
      }
    };

    // Arms one failure for the chosen operation only; the next run of that operation raises
    // SecureStoreException.
    store.failNext(operation);
    const QString failure = failureOf(run());

    QVERIFY(failure.contains(key));
    // The error names the key but neither the stored secret nor the new one, since both contain
    // "secret".
    QVERIFY(!failure.contains("secret"));
    QCOMPARE(sync(store.read(key)), QStringLiteral("kept-secret"));  // unchanged
    QCOMPARE(failureOf(run()), QString());  // used up
  }

  // Calls made while the store is being chosen wait for it, then go to the chosen one.
  void pendingStoreWaitsForTheChosenStore() {
    FakeClock clock;
    auto chosen = std::make_shared<InMemorySecureStore>();
    // The choice waits five seconds on the fake clock, so it finishes only when the test advances
    // that clock.
    PendingSecureStore store([](FakeClock& clock, std::shared_ptr<SecureStore> chosen)
                                 -> QCoro::Task<std::shared_ptr<SecureStore>> {
      co_await clock.sleep(5s);  // the keyring probe
      co_return chosen;
    }(clock, chosen));
    bool written = false;
    auto writing = [](PendingSecureStore& store, bool& written) -> QCoro::Task<> {
      co_await store.write(QStringLiteral("box_key"), QStringLiteral("secret"));
      written = true;
    }(store, written);

    // The write starts and blocks on the unfinished choice; nothing reaches the chosen store yet.
    QCoreApplication::processEvents();
    QVERIFY(!written);
    QVERIFY(!sync(chosen->containsKey(QStringLiteral("box_key"))));

    // Advancing the clock finishes the choice, and the waiting write then goes to the chosen
    // store.
    clock.advance(5s);
    sync(std::move(writing));
    QVERIFY(written);
    QCOMPARE(sync(chosen->read(QStringLiteral("box_key"))), QStringLiteral("secret"));
    checkStoreSemantics(store, QStringLiteral("other_key"));
  }

  // A choice put off until later starts as soon as a call needs the store.
  void pendingStoreStartsAPutOffChoiceOnTheFirstCall() {
    CompletionSignal gate;
    auto chosen = std::make_shared<InMemorySecureStore>();
    int needed = 0;
    // The second argument runs when a call needs the store; here it completes the gate the choice
    // waits on.
    PendingSecureStore store(
        [](CompletionSignal& gate, std::shared_ptr<SecureStore> chosen) -> QCoro::Task<std::shared_ptr<SecureStore>> {
          if (!gate.isCompleted()) co_await qCoro(&gate, &CompletionSignal::completed);
          co_return chosen;
        }(gate, chosen),
        [&] {
          ++needed;
          gate.complete();
        });
    QCoreApplication::processEvents();
    // Building the store and running the event loop do not start a put-off choice.
    QCOMPARE(needed, 0);
    sync(store.write(QStringLiteral("box_key"), QStringLiteral("secret")));
    QCOMPARE(sync(chosen->read(QStringLiteral("box_key"))), QStringLiteral("secret"));
    QCOMPARE(sync(store.read(QStringLiteral("box_key"))), QStringLiteral("secret"));
    // The callback ran for each of the two calls through the pending store, so it must handle
    // being called again after the gate has already completed.
    QCOMPARE(needed, 2);
  }

  void pendingStoreFailsEveryCallWhenNoStoreIsChosen() {
    PendingSecureStore store([]() -> QCoro::Task<std::shared_ptr<SecureStore>> {
      throw SecureStoreException(QStringLiteral("no keyring"));
      // Never reached, but it makes the lambda a coroutine, so the throw is kept in the task
      // instead of leaving the call.
      co_return std::shared_ptr<SecureStore>();
    }());
    // Each call fails with the text of the choice's own exception.
    QCOMPARE(failureOf(store.read(QStringLiteral("box_key"))), QStringLiteral("no keyring"));
    QCOMPARE(failureOf(store.write(QStringLiteral("box_key"), QStringLiteral("v"))), QStringLiteral("no keyring"));
  }

  void keychainKeepsStoreSemanticsWhereAvailable() {
    const QString service = QStringLiteral("kestrix-tests");
    // Probes the real keychain with a two-second limit and skips where no backend answers.
    if (!sync(isKeychainAvailable(service, 2s))) QSKIP("no working keychain backend here");
    KeychainSecureStore store(service);
    // A fresh random key meets the contract's precondition even if earlier runs left keys in the
    // real keychain.
    checkStoreSemantics(store, QUuid::createUuid().toString(QUuid::WithoutBraces));
  }

  // Without a backend a read must fail, not look like an absent key (which would make the
  // caller replace a key it can no longer see).
  void keychainWithoutBackendFailsInsteadOfAnsweringAbsent() {
    const QString service = QStringLiteral("kestrix-tests");
    if (sync(isKeychainAvailable(service, 2s))) QSKIP("a keychain backend works here");
    KeychainSecureStore store(service);

    // Each operation must raise a SecureStoreException with some text; an empty string here would
    // mean the call succeeded.
    QVERIFY(!failureOf(store.read(QStringLiteral("some_key"))).isEmpty());
    QVERIFY(!failureOf(store.containsKey(QStringLiteral("some_key"))).isEmpty());
    QVERIFY(!failureOf(store.write(QStringLiteral("some_key"), QStringLiteral("v"))).isEmpty());
  }
};

KESTRIX_CORE_TEST(TestSecureStore)

}  // namespace tst_secure_store

#include "tst_secure_store.moc"
