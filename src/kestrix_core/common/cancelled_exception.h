#pragma once

#include <exception>

namespace kestrix::core {

// Raised by CancellationToken::throwIfCancelled() once the token is cancelled.
class CancelledException : public std::exception {
 public:
  const char* what() const noexcept override { return "CancelledException"; }
};

}  // namespace kestrix::core
