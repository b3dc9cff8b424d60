#pragma once

#include <QList>
#include <QString>

#include "kestrix_core/common/base_dashboard_repo.h"
#include "kestrix_core/spy_cam_detector/host_with_status.h"
#include "platform/connectivity/connectivity.h"
#include "platform/connectivity/wifi_info.h"
#include "platform/local_network/http_status_prober.h"
#include "platform/local_network/icmp_sweeper.h"
#include "platform/permissions/permission_service.h"

namespace kestrix::core {

// The hidden-camera detector's repository: finds the devices on the Wi-Fi network (an ICMP
// sweep of the device's /24 network, then a plain-HTTP probe of every host that replied; a
// host whose web server answers 200 is suspicious) and answers the questions the detector
// asks before a sweep. It keeps nothing between calls; its score is constant.
class SpyCamDetectorRepo final : public BaseDashboardRepo {
  Q_OBJECT

 public:
  // What stands in the place of the network's name when the device gives none.
  static inline const QString kNeedsLocationPermission = QStringLiteral("__SPYCAM_NEEDS_LOCATION_PERMISSION__");
  static constexpr double kScore = 65.0;

  // The device services it asks; all must outlive the repository.
  struct Services {
    platform::Connectivity& connectivity;
    platform::WifiInfo& wifi;
    platform::PermissionService& permissions;
    platform::IcmpSweeper& sweeper;
    platform::HttpStatusProber& prober;
  };

  SpyCamDetectorRepo(platform::Box<BaseDashboardSettings> settingsBox, Services services,
                     platform::Clock& clock = platform::Clock::system());

  FeatureType featureType() const override { return FeatureType::spyCamDetector; }
  double getScore() const override { return kScore; }
  nlohmann::ordered_json getAdditionalChatData() const override { return nlohmann::ordered_json::object(); }
  // Announces the score; records no scan date and schedules nothing.
  QCoro::Task<> scan() override;

  // Sweeps hosts 1 to 255 of the Wi-Fi /24 network (1 s for the replies), then probes the
  // hosts that replied one after another, in the sweep's order. Empty when nobody replied
  // (as the local-network gate answers without access). Fails when the sweep cannot be made:
  // NoWifiAddressException without a Wi-Fi address, std::invalid_argument for one that is not
  // IPv4, or the device's sweep failing (platform::IcmpUnavailableException without an ICMP
  // socket, std::system_error when no echo request can be sent).
  QCoro::Task<QList<HostWithStatus>> getConnectedDevicesList();
  // Whether Wi-Fi is among the current connection kinds.
  QCoro::Task<bool> checkWiFiConnection();
  // The network's name, or kNeedsLocationPermission when the device gives none.
  QCoro::Task<QString> getWifiName();
  QCoro::Task<bool> isLocationPermissionGranted();
  // Asks for the location permission (prompting when not yet answered); true when granted.
  QCoro::Task<bool> requestLocationPermission();
  // Whether the App may reach the local network: a connection attempt to the device's own
  // address on the probe port (which makes the phone ask on first use). Refused means
  // reachable (true); a connection that opens, a time-out or any other failure means not
  // granted (false). Without a Wi-Fi address it answers true and sends nothing.
  QCoro::Task<bool> requestLocalNetworkPermissionIos();

 private:
  QCoro::Task<QList<platform::IcmpHost>> connectedDevicesIPs();

  Services services_;
};

}  // namespace kestrix::core
