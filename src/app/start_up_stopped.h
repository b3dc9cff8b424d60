#pragma once

#include <exception>

namespace kestrix::app {

// Thrown by a start-up step that finds the App torn down under it (the host closing while
// the App starts): the guarded run ends quietly, without a report.
class StartUpStopped : public std::exception {
 public:
  const char* what() const noexcept override { return "The App was torn down during start-up"; }
};

}  // namespace kestrix::app
