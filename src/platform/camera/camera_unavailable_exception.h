#pragma once

#include <stdexcept>
#include <string>

namespace kestrix::platform {

// The device lacks the camera asked for (no camera at all, or none facing that way). The
// host answers it as the error code kCode.
class CameraUnavailableException : public std::runtime_error {
 public:
  static constexpr const char* kCode = "unavailable";

  explicit CameraUnavailableException(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace kestrix::platform
