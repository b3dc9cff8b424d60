#pragma once

#include "platform/analytics_vendors/vendor_call.h"

namespace kestrix::platform {

// Where the local stand-ins of the outside analytics services send each call: a file the
// person running the app can read (VendorCallLog), or a recording in tests.
class VendorCallSink {
 public:
  virtual ~VendorCallSink() = default;

  // Takes the call; throws when it cannot, and the service call fails with it.
  virtual void take(const VendorCall& call) = 0;
};

}  // namespace kestrix::platform
