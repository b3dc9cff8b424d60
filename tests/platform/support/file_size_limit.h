#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <QFileInfo>
#include <QString>
#include <csignal>

namespace kestrix::testing {

// A full disk, as the file layer meets it: while the object lives, a write that would make a
// file of process `pid` (0: this one) larger than `bytes` fails with EFBIG, and one that crosses
// the limit is cut short there. SIGXFSZ, which would end the process instead, is ignored here
// for good, and so in every child started from now on (a host the test starts inherits it).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes, pid_t pid = 0) : pid_(pid) {
    std::signal(SIGXFSZ, SIG_IGN);
    ::prlimit(pid_, RLIMIT_FSIZE, nullptr, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::prlimit(pid_, RLIMIT_FSIZE, &limit, nullptr);
  }
  ~FileSizeLimit() { ::prlimit(pid_, RLIMIT_FSIZE, &saved_, nullptr); }
  // The disk is full for the file at `path`, of this process: the file cannot grow.
  static FileSizeLimit atSizeOf(const QString& path) { return FileSizeLimit(rlim_t(QFileInfo(path).size())); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  pid_t pid_;
  rlimit saved_{};
};

}  // namespace kestrix::testing
