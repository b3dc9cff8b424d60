#pragma once

#include <QString>

namespace kestrix::fakes {

class FakeAccountBackend;

// Keeps the backend's users and sessions in the file at `path`, so accounts outlive the
// process: restores them from the file when it exists, then rewrites it (mode 0600,
// replaced atomically) on every change for as long as the backend lives. A file that
// cannot be read throws std::runtime_error naming the path; a failed write is logged.
void keepAccountsIn(FakeAccountBackend& backend, const QString& path);

}  // namespace kestrix::fakes
