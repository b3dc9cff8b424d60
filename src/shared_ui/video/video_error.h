#pragma once

#include <stdexcept>

namespace kestrix::shared_ui {

// A video that cannot be played: no source was given, or the player refused it.
class VideoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestrix::shared_ui
