#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace kestrix::analytics {

// A persisted slice could not be loaded: "Error loading storage: " and the cause.
class ErrorLoadingStorage : public std::runtime_error {
 public:
  explicit ErrorLoadingStorage(std::exception_ptr cause);

  std::exception_ptr cause() const { return cause_; }

 private:
  std::exception_ptr cause_;
};

}  // namespace kestrix::analytics
