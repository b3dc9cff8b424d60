#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// The device's facts about the Wi-Fi network it is connected to. Both are absent while the
// device is not on Wi-Fi, and each may be absent on Wi-Fi too (a name needs the location
// permission on some devices). Used on the UI thread only.
class WifiInfo {
 public:
  virtual ~WifiInfo() = default;

  // The device's IPv4 address on the Wi-Fi interface, in dotted form ("192.168.1.23").
  virtual QCoro::Task<std::optional<QString>> wifiIPv4() = 0;
  // The Wi-Fi network's name (SSID).
  virtual QCoro::Task<std::optional<QString>> wifiName() = 0;
};

}  // namespace kestrix::platform
