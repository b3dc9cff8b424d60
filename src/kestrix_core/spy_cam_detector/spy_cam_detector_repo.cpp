/*
 * Finds devices on the phone's Wi-Fi /24 network and answers the detector's connectivity and
 * permission questions, each by awaiting one of the injected services. connectedDevicesIPs derives
 * the subnet from the phone's own IPv4 address and pings hosts 1 to 255. getConnectedDevicesList
 * then HTTP-probes each host that replied, one at a time, and flags those answering 200. Nothing
 * is kept between calls, and scan only announces the constant score.
 */
#include "kestrix_core/spy_cam_detector/spy_cam_detector_repo.h"

#include <QDebug>
#include <QHostAddress>
#include <stdexcept>

#include "kestrix_core/spy_cam_detector/no_wifi_address_exception.h"

namespace kestrix::core {
namespace {

// How long the sweep waits for echo replies before treating silent hosts as absent.
constexpr std::chrono::milliseconds kReplyTimeout{1000};

// The host number of a dotted IPv4 address inside its /24 network.
int hostNumberOf(const QString& address) { return int(QHostAddress(address).toIPv4Address() & 0xFF); }

}  // namespace

SpyCamDetectorRepo::SpyCamDetectorRepo(platform::Box<BaseDashboardSettings> settingsBox, Services services,
                                       platform::Clock& clock)
    : BaseDashboardRepo(std::move(settingsBox), clock), services_(services) {}

// Announces the score without running a sweep; device discovery happens only through
// getConnectedDevicesList.
QCoro::Task<> SpyCamDetectorRepo::scan() {
  updateScore();
  co_return;
}

// A sweep that cannot be made fails: only a sweep nobody answered is an empty network.
QCoro::Task<QList<platform::IcmpHost>> SpyCamDetectorRepo::connectedDevicesIPs() {
  const auto address = co_await services_.wifi.wifiIPv4();
  // The missing address is raised as an exception so the detector can tell an unreachable network
  // from an empty one.
  if (!address) throw NoWifiAddressException("WiFi not connected or IP not available");
  // Subnet24::of can throw std::invalid_argument for a non-IPv4 address, which then reaches the
  // caller through this task.
  QList<platform::IcmpHost> hosts = co_await services_.sweeper.sweep(
      platform::IcmpSweepRequest{platform::Subnet24::of(*address), 1, 255, kReplyTimeout});
  co_return hosts;
}

QCoro::Task<QList<HostWithStatus>> SpyCamDetectorRepo::getConnectedDevicesList() {
  const QList<platform::IcmpHost> hosts = co_await connectedDevicesIPs();
  QList<HostWithStatus> devices;
  for (const platform::IcmpHost& host : hosts) {
    // The subnet is rebuilt from each host's own address, so the probe targets that host's network
    // and host number.
    const auto subnet = platform::Subnet24::of(host.address);
    // Awaiting inside the loop probes hosts strictly one after another, in the sweep's order.
    const platform::ProbeOutcome outcome = co_await services_.prober.fetchStatus(subnet, host.number);
    // Only status exactly 200 marks a host as suspicious; the port recorded is the one the prober
    // used.
    devices.append(HostWithStatus{host, outcome.status == 200, services_.prober.port()});
  }
  co_return devices;
}

QCoro::Task<bool> SpyCamDetectorRepo::checkWiFiConnection() {
  const auto kinds = co_await services_.connectivity.checkConnectivity();
  co_return kinds.contains(platform::ConnectionKind::Wifi);
}

QCoro::Task<QString> SpyCamDetectorRepo::getWifiName() {
  const auto name = co_await services_.wifi.wifiName();
  // A missing name and an empty name both yield the marker constant, so the screen can ask for the
  // location permission.
  co_return name && !name->isEmpty() ? *name : kNeedsLocationPermission;
}

QCoro::Task<bool> SpyCamDetectorRepo::isLocationPermissionGranted() {
  // Awaited values are kept in variables first: GCC 12 miscompiles co_await inside a comparison.
  const platform::PermissionStatus status = co_await services_.permissions.status(platform::Permission::location);
  co_return status == platform::PermissionStatus::granted;
}

QCoro::Task<bool> SpyCamDetectorRepo::requestLocationPermission() {
  const platform::PermissionStatus status = co_await services_.permissions.request(platform::Permission::location);
  co_return status == platform::PermissionStatus::granted;
}

QCoro::Task<bool> SpyCamDetectorRepo::requestLocalNetworkPermissionIos() {
  const auto address = co_await services_.wifi.wifiIPv4();
  // Without a Wi-Fi address nothing can be probed, so true is returned and no connection is
  // attempted.
  if (!address) co_return true;
  std::optional<platform::Subnet24> subnet;
  try {
    subnet = platform::Subnet24::of(*address);
  } catch (const std::invalid_argument&) {
    qDebug("Spy cam local-network probe: the Wi-Fi address is not an IPv4 address");
    co_return false;
  }
  const platform::ProbeOutcome outcome = co_await services_.prober.tryConnect(*subnet, hostNumberOf(*address));
  // A refusal proves the attempt reached the local network stack; an open connection, a time-out
  // or any other failure counts as not granted.
  co_return outcome.failure == platform::ProbeFailure::refused;
}

}  // namespace kestrix::core
