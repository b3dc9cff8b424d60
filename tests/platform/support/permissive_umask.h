#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace kestrix::testing {

// Makes the process umask permissive (000) while it lives, so the modes of the files and
// folders made meanwhile, also by child processes started then, come from the code that
// makes them.
class PermissiveUmask {
 public:
  PermissiveUmask() : previous_(::umask(0)) {}
  ~PermissiveUmask() { ::umask(previous_); }
  PermissiveUmask(const PermissiveUmask&) = delete;
  PermissiveUmask& operator=(const PermissiveUmask&) = delete;

  // The permission bits of `path` (not following a link at it); 0 when it cannot be read.
  static mode_t modeOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return 0;
    return status.st_mode & 07777;
  }

 private:
  mode_t previous_;
};

}  // namespace kestrix::testing
