/*
 * Reads and vets the kept accounts file, then ties a backend to it. readKeptAccounts() has to run
 * first, so a bad file throws before anything is restored. keepAccountsIn() then puts back what
 * was read and has every later change written to the file.
 */
#include "fakes/account/account_state_file.h"

#include "fakes/account/fake_account_backend.h"
#include "fakes/kept_state_fault.h"
#include "fakes/kept_state_writer.h"
#include "platform/paths/json_object_file.h"
#include "platform/paths/staged_private_file.h"

namespace kestrix::fakes {

std::optional<QJsonObject> readKeptAccounts(const QString& path) {
  const QString what = QStringLiteral("the local accounts file");
  std::optional<QJsonObject> kept = platform::readJsonObjectFile(path, what);
  if (kept) refuseKeptStateFault(what, path, FakeAccountBackend::stateFault(*kept));
  return kept;
}

void keepAccountsIn(FakeAccountBackend& backend, const QString& path, const std::optional<QJsonObject>& kept) {
  platform::StagedPrivateFile::removeLeftovers(path);
  if (kept) backend.restoreState(*kept);
  backend.keepStateWith(keptStateWriter(path, QStringLiteral("The local accounts")));
}

}  // namespace kestrix::fakes
