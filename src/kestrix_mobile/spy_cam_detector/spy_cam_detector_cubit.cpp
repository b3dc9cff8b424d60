/*
 * Keeps the detector page's state and derives what QML shows from it. The constructor follows
 * connectivity changes. checkIsWiFiIsOn, getWiFiName and scan ask the repository and fold each
 * answer into a new state. view and devices compute the page mode and the two device groups from
 * the state on each read. possibleGrantPermission listens to the lifecycle stream until the next
 * resume, and the Q_INVOKABLE wrappers start the coroutines detached.
 */
#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_cubit.h"

#include <QDebug>
#include <QVariantMap>
#include <exception>

#include <qcoro/qcorosignal.h>

#include "kestrix_core/spy_cam_detector/no_wifi_address_exception.h"
#include "platform/async/completion_signal.h"
#include "platform/async/detach.h"

namespace kestrix::mobile {

using State = SpyCamDetectorState;

SpyCamDetectorCubit::SpyCamDetectorCubit(core::SpyCamDetectorRepo& repo, platform::Connectivity& connectivity,
                                         platform::Broadcast<platform::AppLifecycleState>& lifecycle,
                                         QObject* parent)
    : Cubit(State{}, parent), repo_(repo), lifecycle_(lifecycle) {
  // Equal states are emitted as well, so stateChanged fires even when an answer repeats the
  // current value.
  setEmitsEqualStates(true);
  // The connectivity service announces distinct changes only; until the first one (or a
  // check), the detector counts as off Wi-Fi.
  connect(&connectivity, &platform::Connectivity::changed, this,
          [this](const QList<platform::ConnectionKind>& kinds) {
            // Changes that arrive after close are ignored, so a closed cubit does not emit.
            if (isClosed()) return;
            emitState(state().copyWith({.isWiFiEnabled = kinds.contains(platform::ConnectionKind::Wifi)}));
          });
}

QString SpyCamDetectorCubit::view() const {
  const State& s = state();
  // The order decides the view: with neither access nor Wi-Fi the page shows noAccess. A failure
  // is named only when Wi-Fi is on, and an empty list with no failure means a sweep is still
  // pending.
  if (s.noLocalNetworkAccess) return QStringLiteral("noAccess");
  if (!s.isWiFiEnabled) return QStringLiteral("noWifi");
  if (s.checkFailure == State::CheckFailure::noAddress) return QStringLiteral("noAddress");
  if (s.checkFailure == State::CheckFailure::sweepFailed) return QStringLiteral("cannotCheck");
  if (s.connectedDevicesList.isEmpty()) return QStringLiteral("scanning");
  return QStringLiteral("results");
}

QVariantList SpyCamDetectorCubit::devices(bool suspicious) const {
  QVariantList group;
  for (const core::HostWithStatus& device : state().connectedDevicesList) {
    // Numbers count within the group: if the third device found is the first suspicious one, it
    // gets number 1.
    if (device.isSuspicious != suspicious) continue;
    group.append(QVariantMap{{QStringLiteral("number"), group.size() + 1},
                             {QStringLiteral("address"), device.host.address},
                             {QStringLiteral("url"), device.pageUrl().toString()}});
  }
  return group;
}

QCoro::Task<bool> SpyCamDetectorCubit::checkIsWiFiIsOn() {
  const bool on = co_await repo_.checkWiFiConnection();
  emitState(state().copyWith({.isWiFiEnabled = on}));
  co_return on;
}

QCoro::Task<QString> SpyCamDetectorCubit::getWiFiName() {
  const QString name = co_await repo_.getWifiName();
  emitState(state().copyWith({.networkName = name}));
  co_return name;
}

QCoro::Task<> SpyCamDetectorCubit::scan() {
  QList<core::HostWithStatus> devices;
  try {
    devices = co_await repo_.getConnectedDevicesList();
  } catch (const std::exception& failure) {
    qWarning().noquote() << QStringLiteral("Spy cam sweep: the network cannot be checked: %1")
                                .arg(QString::fromUtf8(failure.what()));
    // The view names the cause only when it is the phone's own address; any other reads as a
    // network that could not be checked.
    const bool noAddress = dynamic_cast<const core::NoWifiAddressException*>(&failure) != nullptr;
    emitState(state().copyWith(
        {.checkFailure = noAddress ? State::CheckFailure::noAddress : State::CheckFailure::sweepFailed}));
    co_return;
  }
  // An empty sweep result is taken as blocked local-network access, not as an empty network; a
  // later non-empty sweep clears the flag.
  if (devices.isEmpty()) {
    emitState(state().copyWith({.noLocalNetworkAccess = true}));
  } else {
    emitState(state().copyWith({.connectedDevicesList = devices, .noLocalNetworkAccess = false}));
  }
}

QCoro::Task<> SpyCamDetectorCubit::possibleGrantPermission() {
  platform::CompletionSignal resumed;
  platform::Subscription subscription =
      lifecycle_.listen(&resumed, [this, &resumed](const platform::AppLifecycleState& lifecycleState) {
        // Only the first resume counts; any later event before cancel is ignored.
        if (lifecycleState != platform::AppLifecycleState::resumed || resumed.isCompleted()) return;
        emitState(state().copyWith({.noLocalNetworkAccess = false}));
        qDebug("AppLifecycleState.resumed");
        resumed.complete();
      });
  co_await qCoro(&resumed, &platform::CompletionSignal::completed);
  subscription.cancel();
}

void SpyCamDetectorCubit::requestWiFiName() { detach(getWiFiName(), QStringLiteral("spy cam Wi-Fi name")); }

void SpyCamDetectorCubit::startScan() { detach(scan(), QStringLiteral("spy cam sweep")); }

void SpyCamDetectorCubit::resetDevicesList() {
  // Clearing the failure as well returns the view to scanning, provided Wi-Fi and access are in
  // order.
  emitState(state().copyWith(
      {.connectedDevicesList = QList<core::HostWithStatus>{}, .checkFailure = State::CheckFailure::none}));
}

}  // namespace kestrix::mobile
