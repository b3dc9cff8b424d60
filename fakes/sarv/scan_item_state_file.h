#pragma once

#include <QString>

namespace kestrix::fakes {

class FakeSarvService;

// Keeps the service's scan items (with their verification and fixed breaches) in the file
// at `path`, so they outlive the process: restores them from the file when it exists, then
// rewrites it (mode 0600, replaced atomically) on every change for as long as the service
// lives. A file that cannot be read throws std::runtime_error naming the path; a failed
// write is logged.
void keepScanItemsIn(FakeSarvService& service, const QString& path);

}  // namespace kestrix::fakes
