#pragma once

#include <QString>

namespace kestrix::host {

// Holds the data directory for this host alone, for as long as the object lives: a lock
// (flock) on "host.lock" (mode 0600) in the directory, which the directory is first made
// for (0700) when missing. The lock goes with the process, also when it is killed. Taking it
// touches nothing else in the directory; a link at "host.lock" is never followed and a pipe
// there never waited on.
class DataDirectoryLock {
 public:
  // Throws std::runtime_error with a one-line reason that names the directory or the lock
  // file: "<dir> is in use by another host (pid N)" when another host holds it, else why the
  // directory cannot be made or the lock not taken (host.lock is not a regular file, cannot
  // be opened or locked).
  explicit DataDirectoryLock(const QString& dataDirectory);
  // Refuses as the constructor does, touching nothing, a data directory another host holds
  // or whose "host.lock" is no regular file: looked at before the control socket's path, so
  // a second host on a directory says so rather than that the first one answers on the
  // socket. Whatever else keeps the lock from being taken is left to the constructor.
  static void check(const QString& dataDirectory);
  ~DataDirectoryLock();
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace kestrix::host
