#pragma once

namespace kestrix::mobile {

// The system check's state: no fields. Every emission is a new state that equals no other,
// so each one redraws everything that follows the state holder.
struct SystemCheckState {
  bool operator==(const SystemCheckState&) const { return false; }
};

}  // namespace kestrix::mobile
