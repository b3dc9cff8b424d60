#pragma once

#include <stdexcept>
#include <string>

namespace kestrix::core {

// The phone has no address on the Wi-Fi network (not connected, or given none), so there is no
// network to sweep.
class NoWifiAddressException : public std::runtime_error {
 public:
  explicit NoWifiAddressException(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace kestrix::core
