#pragma once

namespace kestrix::mobile {

// The guides' state: no data of its own (the repository holds the areas and the progress);
// each new state tells the screens to rebuild.
struct AreasState {
  bool operator==(const AreasState&) const = default;
};

}  // namespace kestrix::mobile
