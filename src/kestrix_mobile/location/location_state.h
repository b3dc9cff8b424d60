#pragma once

namespace kestrix::mobile {

// The virtual-location feature's state: it holds nothing yet.
struct LocationState {
  bool operator==(const LocationState&) const = default;
};

}  // namespace kestrix::mobile
