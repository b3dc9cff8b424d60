#pragma once

namespace kestrix::core {

// The virtual-location record (type 12) under "virtual_location_settings" in the box
// "virtual_location_settings_box": two flags, both false in the only record ever written;
// nothing reads them.
struct VirtualLocationSettings {
  bool first = false;
  bool second = false;

  bool operator==(const VirtualLocationSettings&) const = default;
};

}  // namespace kestrix::core
