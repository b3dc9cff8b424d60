/*
 * Joins the simulated phone and the App through a local messenger pair: the App's binding and its
 * device-lock client use the app side, the SimulatedDevice the host side, both under the same
 * channel prefix. The test drives the device's lock, unlock and foreground commands and reads back
 * the App's lock answers and lifecycle states.
 */
#include <QQmlEngine>
#include <QTest>

#include "host/simulated_device.h"
#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/device_lock/channel_device_lock.h"
#include "platform/engine/engine_binding.h"
#include "platform/lifecycle/lifecycle_observer.h"
#include "platform/secure_store/in_memory_secure_store.h"
#include "runner/test_registry.h"

namespace tst_simulated_device {

using namespace kestrix::platform;
using kestrix::host::SimulatedDevice;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");
using LockAnswer = std::optional<std::optional<bool>>;

// Records each lifecycle state by name, in the order they arrive.
class LifecycleLog final : public LifecycleObserver {
 public:
  void didChangeAppLifecycleState(AppLifecycleState state) override { states << lifecycleStateName(state); }
  QStringList states;
};

}  // namespace

// The simulated phone answers the App's device-lock channel from the lock state that the
// control commands "lock" and "unlock" set, and moves the App to the background when asked.
class TestSimulatedDevice : public QObject {
  Q_OBJECT

  QQmlEngine engine_;
  LocalMessengerPair messengers_;
  InMemorySecureStore secureStore_;

 private slots:
  void theAppSeesTheLockAndSendsItselfToTheBackground() {
    EngineBinding binding({&engine_, &messengers_.appSide(), &secureStore_, QStringLiteral("/tmp"), [](const QUrl&) {}});
    LifecycleLog lifecycle;
    binding.addObserver(&lifecycle);
    SimulatedDevice device(messengers_.hostSide(), binding, kPrefix, QString(), QString());
    ChannelDeviceLock app(binding.messenger(), kPrefix);

    QCOMPARE(runTask(app.isLocked()).value, LockAnswer(false));
    device.lock();
    QCOMPARE(runTask(app.isLocked()).value, LockAnswer(true));
    device.unlock();
    QCOMPARE(runTask(app.isLocked()).value, LockAnswer(false));
    // A lock and unlock together took the App through these three states.
    QCOMPARE(lifecycle.states, (QStringList{"inactive", "paused", "resumed"}));

    QVERIFY(runTask(completed(app.sendToBackground())).value);
    QCOMPARE(binding.lifecycleState(), AppLifecycleState::paused);
    // Being in the background is not reported as locked.
    QCOMPARE(runTask(app.isLocked()).value, LockAnswer(false));
    device.bringToForeground();
    QCOMPARE(lifecycle.states, (QStringList{"inactive", "paused", "resumed", "inactive", "paused", "resumed"}));
    // lifecycle is declared after binding and is destroyed first, so it is removed before the
    // binding could reach it.
    binding.removeObserver(&lifecycle);
  }
};

KESTRIX_GUI_TEST(TestSimulatedDevice)

}  // namespace tst_simulated_device

#include "tst_simulated_device.moc"
