#pragma once

#include <stdexcept>

namespace kestrix::analytics {

// The platform has no documents directory for the analytics state files.
class PlatformNotSupportedError : public std::runtime_error {
 public:
  PlatformNotSupportedError() : std::runtime_error("PlatformNotSupportedError") {}
};

}  // namespace kestrix::analytics
