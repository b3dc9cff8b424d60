#pragma once

#include <optional>

#include "platform/local_network/probe_failure.h"

namespace kestrix::platform {

// What a probe of one local host learnt: the status of the host's HTTP answer, or why there
// was none. A connection attempt that opened has neither.
struct ProbeOutcome {
  std::optional<int> status;
  std::optional<ProbeFailure> failure;

  bool operator==(const ProbeOutcome&) const = default;
};

}  // namespace kestrix::platform
