#pragma once

#include <exception>
#include <functional>
#include <variant>

#include "tessaly/native_idfa_data.h"

namespace kestrix::tessaly {

// What the tracking-authorisation channel's handler calls.
class NativeIdfaApi {
 public:
  // The record, or the failure (a platform::PlatformException or any other exception).
  using Result = std::variant<NativeIdfaData, std::exception_ptr>;
  // Call it exactly once, from any thread.
  using Completion = std::function<void(Result result)>;

  virtual ~NativeIdfaApi() = default;

  virtual void getTrackingAuthorizationStatus(Completion completion) = 0;
};

}  // namespace kestrix::tessaly
