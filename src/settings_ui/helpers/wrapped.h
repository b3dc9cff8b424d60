#pragma once

namespace kestrix::settings_ui {

// One value handed to a state's copyWith: a given Wrapped sets its field to `value`, also
// to none; no Wrapped keeps the field.
template <typename T>
struct Wrapped {
  T value;
};

}  // namespace kestrix::settings_ui
