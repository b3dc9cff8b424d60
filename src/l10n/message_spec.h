#pragma once

#include <span>
#include <string_view>

namespace kestrix::l10n {

// One message of a catalogue schema: its key, the names of its arguments in call order
// (empty for plain texts) and whether it chooses a form by its count (its one argument).
// Generated per catalogue family from the family's template file.
struct MessageSpec {
  std::string_view key;
  std::span<const std::string_view> args;
  bool plural = false;
};

}  // namespace kestrix::l10n
