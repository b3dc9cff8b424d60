#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kestrix::fakes {

class FakeSarvService;

// The scan items kept in the file at `path` (FakeSarvService::state() as JSON); nullopt when
// there is no file. Throws std::runtime_error naming the path and why when the file cannot be
// used (a folder, unreadable, not valid JSON, not one JSON object, or not as the services
// write it: refused rather than read in part).
std::optional<QJsonObject> readKeptScanItems(const QString& path);

// Keeps the service's scan items (with their verification and fixed breaches) in the file
// at `path`, so they outlive the process: removes the temporary files that writes cut short
// by a kill left beside it, restores `kept` (what readKeptScanItems() read from the file),
// then rewrites the file (mode 0600, replaced atomically) at every change, before the change
// is answered, for as long as the service lives; a change the file cannot take is undone and
// answered 500.
void keepScanItemsIn(FakeSarvService& service, const QString& path, const std::optional<QJsonObject>& kept);

}  // namespace kestrix::fakes
