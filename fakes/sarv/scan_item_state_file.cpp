/*
 * Ties a FakeSarvService to its state file. readKeptScanItems() refuses any file that stateFault()
 * faults. keepScanItemsIn() restores what was read before it installs the writer.
 */
#include "fakes/sarv/scan_item_state_file.h"

#include "fakes/kept_state_fault.h"
#include "fakes/kept_state_writer.h"
#include "fakes/sarv/fake_sarv_service.h"
#include "platform/paths/json_object_file.h"
#include "platform/paths/staged_private_file.h"

namespace kestrix::fakes {

std::optional<QJsonObject> readKeptScanItems(const QString& path) {
  const QString what = QStringLiteral("the local breach-monitor file");
  std::optional<QJsonObject> kept = platform::readJsonObjectFile(path, what);
  if (kept) refuseKeptStateFault(what, path, FakeSarvService::stateFault(*kept));
  return kept;
}

void keepScanItemsIn(FakeSarvService& service, const QString& path, const std::optional<QJsonObject>& kept) {
  // Leftover temporaries are cleared before the first write, so none linger beside the file.
  platform::StagedPrivateFile::removeLeftovers(path);
  if (kept) service.restoreState(*kept);
  service.keepStateWith(keptStateWriter(path, QStringLiteral("The local breach monitor's addresses")));
}

}  // namespace kestrix::fakes
