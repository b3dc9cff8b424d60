#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <optional>

#include "tessaly/tracking_authorization_status.h"

namespace kestrix::tessaly {

// The simulated device behind SimulatedTrackingServices.
struct TrackingDeviceProfile {
  // The authorisation status before the first request.
  TrackingAuthorizationStatus trackingStatus = TrackingAuthorizationStatus::notDetermined;
  // What the user answers when prompted: authorized or denied.
  TrackingAuthorizationStatus promptAnswer = TrackingAuthorizationStatus::denied;
  // The device's advertising identifier; none by default.
  std::optional<QUuid> advertisingIdentifier;
  // The vendor identifier is derived from this product and the machine's identity.
  QString productIdentifier = QStringLiteral("kestrix");
  QString machineIdPath = QStringLiteral("/etc/machine-id");

  // Reads the keys "trackingStatus" and "promptAnswer" ("notDetermined", "restricted",
  // "denied", "authorized"), "advertisingIdentifier" (UUID text, the all-zero one included),
  // "productIdentifier" and "machineIdPath" (a file that holds a machine id, or none: see
  // readMachineId); absent keys keep their defaults. Throws std::invalid_argument naming the
  // key of a value it cannot use.
  static TrackingDeviceProfile fromJson(const QJsonObject& json);
};

}  // namespace kestrix::tessaly
