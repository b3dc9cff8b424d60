/*
 * Checks the engine binding and the shared application state observer that carry app lifecycle
 * changes. The binding is built from a Setup of engine, app-side messenger, secure store, path and
 * show callback. It notifies registered observers in order, allows one live instance at a time,
 * and hands runApp's URL to that callback. The state observer is a single object that broadcasts
 * each state to the stream listeners present at that moment.
 */
#include <QQmlEngine>
#include <QTest>

#include "platform/channels/local_messenger_pair.h"
#include "platform/engine/engine_binding.h"
#include "platform/lifecycle/application_state_observer.h"
#include "platform/secure_store/in_memory_secure_store.h"
#include "runner/test_registry.h"

namespace tst_lifecycle {

using namespace kestrix::platform;

namespace {

class RecordingObserver final : public LifecycleObserver {
 public:
  RecordingObserver(QStringList& log, QString name) : log_(log), name_(std::move(name)) {}
  // Each call appends "name:state" to the shared log, so the log shows both the order and which
  // observer heard what.
  void didChangeAppLifecycleState(AppLifecycleState state) override { log_ << name_ + ":" + lifecycleStateName(state); }

 private:
  // Borrowed: the log must outlive the observer.
  QStringList& log_;
  QString name_;
};

}  // namespace

class TestLifecycle : public QObject {
  Q_OBJECT

  QQmlEngine engine_;
  LocalMessengerPair messengers_;
  InMemorySecureStore secureStore_;
  QList<QUrl> shown_;

  // The show callback records each URL in shown_ in place of displaying it.
  EngineBinding::Setup setup() {
    return {&engine_, &messengers_.appSide(), &secureStore_, QStringLiteral("/tmp"),
            [this](const QUrl& url) { shown_ << url; }};
  }

 private slots:
  void bindingTellsObserversInRegistrationOrder() {
    EngineBinding binding(setup());
    QStringList log;
    RecordingObserver first(log, "first"), second(log, "second");
    binding.addObserver(&first);
    binding.addObserver(&second);
    binding.addObserver(&first);  // registering twice changes nothing
    binding.handleAppLifecycleStateChanged(AppLifecycleState::inactive);
    binding.removeObserver(&first);
    binding.handleAppLifecycleStateChanged(AppLifecycleState::paused);
    // first was removed before paused, so only second hears that state.
    QCOMPARE(log, (QStringList{"first:inactive", "second:inactive", "second:paused"}));
    QCOMPARE(binding.lifecycleState(), AppLifecycleState::paused);
  }

  void bindingIsOneAndRunsTheApp() {
    QVERIFY(!EngineBinding::exists());
    {
      EngineBinding binding(setup());
      QCOMPARE(&EngineBinding::instance(), &binding);
      // A second live binding is refused while this one exists.
      QVERIFY_THROWS_EXCEPTION(std::logic_error, EngineBinding second(setup()));
      binding.runApp(QUrl("qrc:/Main.qml"));
      QVERIFY(binding.hasRunApp());
      QCOMPARE(shown_, QList<QUrl>{QUrl("qrc:/Main.qml")});
    }
    // Once the binding is destroyed, instance() throws again.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, EngineBinding::instance());
  }

  void observerBroadcastsEveryStateOnlyToPresentListeners() {
    ApplicationStateObserver& observer = applicationStateObserver();
    QCOMPARE(&observer, &applicationStateObserver());
    observer.didChangeAppLifecycleState(AppLifecycleState::inactive);  // nobody listens: lost
    QObject context;
    QList<AppLifecycleState> heard;
    auto subscription = observer.stream().listen(&context, [&](const AppLifecycleState& s) { heard << s; });
    observer.didChangeAppLifecycleState(AppLifecycleState::resumed);
    observer.didChangeAppLifecycleState(AppLifecycleState::resumed);  // not deduplicated
    // QTRY_COMPARE spins the event loop until the list matches or times out, so delivery need not
    // happen inside didChangeAppLifecycleState itself.
    QTRY_COMPARE(heard, (QList<AppLifecycleState>{AppLifecycleState::resumed, AppLifecycleState::resumed}));
    subscription.cancel();
  }
};

KESTRIX_CORE_TEST(TestLifecycle)

}  // namespace tst_lifecycle

#include "tst_lifecycle.moc"
