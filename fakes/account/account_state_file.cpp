#include "fakes/account/account_state_file.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <system_error>

#include "fakes/account/fake_account_backend.h"
#include "fakes/kept_state_fault.h"
#include "platform/paths/json_object_file.h"
#include "platform/paths/private_file.h"
#include "platform/paths/staged_private_file.h"

Q_LOGGING_CATEGORY(lcAccountState, "kestrix.fakes.account")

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
  QObject::connect(&backend, &FakeAccountBackend::stateChanged, &backend, [&backend, path] {
    try {
      platform::writePrivateFile(path, QJsonDocument(backend.state()).toJson(QJsonDocument::Compact));
    } catch (const std::system_error& error) {
      qCWarning(lcAccountState).noquote() << "The local accounts are not kept:" << error.what();
    }
  });
}

}  // namespace kestrix::fakes
