#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "kestrix_core/spy_cam_detector/host_with_status.h"

namespace kestrix::mobile {

// What the hidden-camera detector's screens show. Immutable; copyWith replaces the fields
// given. States are never compared: every emission is a new state.
struct SpyCamDetectorState {
  // Why the last sweep could not be made: the phone had no address on the network, or
  // something else stopped it (no ICMP socket, no echo request sent, an address not IPv4).
  enum class CheckFailure { none, noAddress, sweepFailed };

  // The last connectivity answer included Wi-Fi.
  bool isWiFiEnabled = false;
  // The network's name, or SpyCamDetectorRepo::kNeedsLocationPermission.
  QString networkName;
  // The devices of the last sweep that found any, in sweep order.
  QList<core::HostWithStatus> connectedDevicesList;
  // The last sweep found nobody (taken for missing local-network access).
  bool noLocalNetworkAccess = false;
  // Whether, and why, the last sweep could not be made.
  CheckFailure checkFailure = CheckFailure::none;

  struct Changes {
    std::optional<bool> isWiFiEnabled;
    std::optional<QString> networkName;
    std::optional<QList<core::HostWithStatus>> connectedDevicesList;
    std::optional<bool> noLocalNetworkAccess;
    std::optional<CheckFailure> checkFailure;
  };
  SpyCamDetectorState copyWith(Changes changes) const {
    return {changes.isWiFiEnabled.value_or(isWiFiEnabled), changes.networkName.value_or(networkName),
            changes.connectedDevicesList.value_or(connectedDevicesList),
            changes.noLocalNetworkAccess.value_or(noLocalNetworkAccess),
            changes.checkFailure.value_or(checkFailure)};
  }

  bool operator==(const SpyCamDetectorState&) const = default;
};

}  // namespace kestrix::mobile
