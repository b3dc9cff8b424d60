#pragma once

#include <QString>

#include "host/data_directory_in_use.h"

namespace kestrix::host {

// Holds the data directory for this host alone, for as long as the object lives: a lock
// (flock) on "host.lock" (mode 0600) in the directory, which the directory is first made
// for (0700) when missing. The lock goes with the process, also when it is killed. Taking it
// touches nothing else in the directory.
class DataDirectoryLock {
 public:
  // Throws DataDirectoryInUse when another host holds it, and std::system_error when the
  // directory or the lock file cannot be made.
  explicit DataDirectoryLock(const QString& dataDirectory);
  ~DataDirectoryLock();
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace kestrix::host
