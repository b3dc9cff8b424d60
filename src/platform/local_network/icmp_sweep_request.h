#pragma once

#include <chrono>

#include "platform/local_network/subnet24.h"

namespace kestrix::platform {

// One sweep: an echo request to each host `firstHost` to `lastHost` of `subnet`, all sent at
// once, and `timeout` to wait for the replies after the last one was sent.
struct IcmpSweepRequest {
  Subnet24 subnet;
  int firstHost = 1;
  int lastHost = 255;
  std::chrono::milliseconds timeout{1000};
};

}  // namespace kestrix::platform
