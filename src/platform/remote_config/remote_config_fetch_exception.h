#pragma once

#include <stdexcept>
#include <string>

namespace kestrix::platform {

// The remote values could not be fetched.
class RemoteConfigFetchException : public std::runtime_error {
 public:
  explicit RemoteConfigFetchException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kestrix::platform
