#pragma once

#include <stdexcept>

namespace kestrix::host {

// Another host holds the data directory: "<dir> is in use by another host (pid N)".
class DataDirectoryInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestrix::host
