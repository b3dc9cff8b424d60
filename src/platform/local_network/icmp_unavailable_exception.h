#pragma once

#include <stdexcept>
#include <string>

namespace kestrix::platform {

// Neither a datagram nor a raw ICMP socket could be opened; the text names both refusals.
class IcmpUnavailableException : public std::runtime_error {
 public:
  explicit IcmpUnavailableException(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace kestrix::platform
