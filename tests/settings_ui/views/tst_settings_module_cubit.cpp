// The settings module's state holder: the account record it mirrors, deletion and restore
// with their progress and errors, the one notice per new error, and closing.

#include <QSignalSpy>
#include <QSignalSpy>
#include <QTest>

#include "platform/async/fake_clock.h"
#include "platform/storage/await_task.h"
#include "runner/test_registry.h"
#include "settings_ui/views/cubit/settings_cubit.h"
#include "settings_ui/support/settings_account_repository.h"

namespace tst_settings_module_cubit {

using namespace kestrix;
using namespace kestrix::settings_ui;
using kestrix::platform::test::awaitTask;
using test::SettingsAccountRepository;
using Deletion = SettingsAccountRepository::Deletion;

namespace {

// The same two texts are handed to every cubit, so the expected errors can be compared by value.
const SettingsCubit::ErrorTexts kErrors{"Failed to delete account", "Failed to restore account"};

}  // namespace

// Each test function gets a fresh repository and builds its own cubit over it.
class SettingsCubitTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SettingsAccountRepository> repository_;
  // The restore delay runs on this fake clock, so a test advances time by hand.
  platform::FakeClock clock_;

  std::unique_ptr<SettingsCubit> makeCubit(SettingsCubit::Callbacks callbacks = {}) {
    return std::make_unique<SettingsCubit>(*repository_, std::move(callbacks), kErrors, clock_);
  }

 private slots:
  // A new repository per test function keeps the stored record, the deletion outcome and the
  // log-out count from leaking into the next one.
  void init() { repository_ = std::make_unique<SettingsAccountRepository>(); }

  void followsTheAccountRecord() {
    repository_->signIn(test::accountOf("ann@example.com"));
    // No stream event has been published yet, so these checks rest on the record the cubit reads
    // when it is made.
    auto cubit = makeCubit();
    // The stored record is there before any stream event.
    QVERIFY(cubit->isSignedIn());
    QCOMPARE(cubit->email(), "ann@example.com");
    QVERIFY(!cubit->isMarkedForDeletion());

    repository_->publish(test::accountOf("ann@example.com", true));
    // Stream events reach the cubit asynchronously, hence the polling check.
    QTRY_VERIFY(cubit->isMarkedForDeletion());

    repository_->publish(std::nullopt);
    QTRY_VERIFY(!cubit->isSignedIn());
    // Once signed out, the whole state equals a default SettingsState.
    QCOMPARE(cubit->state(), SettingsState{});
  }

  void deletion_data() {
    QTest::addColumn<int>("deletion");
    QTest::addColumn<bool>("signedInAfter");
    QTest::addColumn<QString>("error");
    // Only a confirmed deletion signs out; the two other outcomes leave the account signed in with
    // the delete error set.
    QTest::newRow("confirmed") << int(Deletion::confirmed) << false << QString();
    QTest::newRow("not confirmed: still signed in") << int(Deletion::notConfirmed) << true << kErrors.deleteAccount;
    QTest::newRow("fails") << int(Deletion::fails) << true << kErrors.deleteAccount;
  }
  void deletion() {
    QFETCH(int, deletion);
    QFETCH(bool, signedInAfter);
    QFETCH(QString, error);
    repository_->signIn(test::accountOf("ann@example.com"));
    repository_->deletion = Deletion(deletion);
    auto cubit = makeCubit();
    QList<bool> progress;
    // Records isProgress at every state change: the first change must show progress and the last
    // must end it.
    connect(cubit.get(), &SettingsCubit::stateChanged, this, [&] { progress.append(cubit->isProgress()); });
    QSignalSpy raised(cubit.get(), &SettingsCubit::errorRaised);

    // awaitTask waits for the cubit's coroutine to finish, whether it ended through a result or a
    // caught failure.
    awaitTask(cubit->deleteAccount());

    QCOMPARE(progress.front(), true);
    QCOMPARE(progress.back(), false);
    QCOMPARE(cubit->isSignedIn(), signedInAfter);
    QCOMPARE(cubit->error(), error);
    // errorRaised fires once for an error and never on success.
    QCOMPARE(raised.size(), error.isEmpty() ? 0 : 1);
  }

  // A new error is announced once, however many states carry it; after the container
  // cleared it, the next failure is announced again.
  void eachNewErrorIsAnnouncedOnce() {
    repository_->signIn(test::accountOf("ann@example.com"));
    repository_->deletion = Deletion::fails;
    auto cubit = makeCubit();
    QSignalSpy raised(cubit.get(), &SettingsCubit::errorRaised);

    awaitTask(cubit->deleteAccount());
    // This state still carries the earlier error, and it must not raise a second notice.
    repository_->publish(test::accountOf("ann@example.com", true));  // a later state, error still set
    QTRY_VERIFY(cubit->isMarkedForDeletion());
    QCOMPARE(cubit->error(), kErrors.deleteAccount);
    QCOMPARE(raised.size(), 1);

    // Clearing the error resets it, so the same failure counts as new on the next attempt.
    cubit->clearError();
    QCOMPARE(cubit->error(), QString());
    awaitTask(cubit->deleteAccount());
    QCOMPARE(raised.size(), 2);
    QCOMPARE(raised.back().front().toString(), kErrors.deleteAccount);
  }

  // Restoring has no backend operation: two seconds of progress, then the restore error.
  void restoreShowsProgressForTwoSecondsThenFails() {
    repository_->signIn(test::accountOf("ann@example.com", true));
    auto cubit = makeCubit();
    std::optional<bool> restored;
    auto run = [&]() -> QCoro::Task<> { restored = co_await cubit->restoreAccount(); };
    // The coroutine starts at once and suspends on the clock, so progress is set before the next
    // line.
    auto task = run();

    QVERIFY(cubit->isProgress());
    // At 1999 ms progress still holds; the extra 1 ms below reaches the two seconds.
    clock_.advance(std::chrono::milliseconds(1999));
    QCoreApplication::processEvents();
    QVERIFY(cubit->isProgress());
    QVERIFY(!restored);

    clock_.advance(std::chrono::milliseconds(1));
    QTRY_VERIFY(restored.has_value());
    QCOMPARE(*restored, false);
    QVERIFY(!cubit->isProgress());
    QCOMPARE(cubit->error(), kErrors.restoreAccount);
    QVERIFY(cubit->isMarkedForDeletion());
  }

  void theMenuRequestsGoToTheAppsCallbacks() {
    int logins = 0;
    int languages = 0;
    // The callbacks are in the order login, then language selection.
    auto cubit = makeCubit({[&] { ++logins; }, [&] { ++languages; }});
    cubit->login();
    cubit->selectLanguage();
    cubit->selectLanguage();
    QCOMPARE(logins, 1);
    QCOMPARE(languages, 2);
  }

  void afterCloseNothingChangesTheState() {
    repository_->signIn(test::accountOf("ann@example.com"));
    auto cubit = makeCubit();
    QSignalSpy changed(cubit.get(), &SettingsCubit::stateChanged);
    cubit->close();
    // Neither this publish nor the failing deletion may reach the closed cubit.
    repository_->publish(std::nullopt);
    repository_->deletion = Deletion::fails;
    awaitTask(cubit->deleteAccount());  // a page still holding it: no emission, no throw
    // Lets queued deliveries run before the emissions are counted.
    QTest::qWait(0);
    QCOMPARE(changed.size(), 0);
    // Still signed in, because the sign-out published after close was ignored.
    QVERIFY(cubit->isSignedIn());
  }
};

KESTRIX_CORE_TEST(SettingsCubitTest)

}  // namespace tst_settings_module_cubit

#include "tst_settings_module_cubit.moc"
