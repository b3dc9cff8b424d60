#pragma once

#include <stdexcept>

namespace kestrix::core {

// A check of the device or of the account that could not be done (no answer, no network,
// signed out). Its cause has been reported where the check failed, so whoever awaited the
// check reports it no more: the App's handler of detached failures passes it over, and the
// scan of all features takes it as the feature's answer ("couldn't be checked").
class CheckNotDoneException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestrix::core
