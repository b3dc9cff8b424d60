#include "fakes/sarv/scan_item_state_file.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <system_error>

#include "fakes/sarv/fake_sarv_service.h"
#include "fakes/kept_state_fault.h"
#include "platform/paths/json_object_file.h"
#include "platform/paths/private_file.h"
#include "platform/paths/staged_private_file.h"

Q_LOGGING_CATEGORY(lcScanItemState, "kestrix.fakes.sarv")

namespace kestrix::fakes {

std::optional<QJsonObject> readKeptScanItems(const QString& path) {
  const QString what = QStringLiteral("the local breach-monitor file");
  std::optional<QJsonObject> kept = platform::readJsonObjectFile(path, what);
  if (kept) refuseKeptStateFault(what, path, FakeSarvService::stateFault(*kept));
  return kept;
}

void keepScanItemsIn(FakeSarvService& service, const QString& path, const std::optional<QJsonObject>& kept) {
  platform::StagedPrivateFile::removeLeftovers(path);
  if (kept) service.restoreState(*kept);
  QObject::connect(&service, &FakeSarvService::stateChanged, &service, [&service, path] {
    try {
      platform::writePrivateFile(path, QJsonDocument(service.state()).toJson(QJsonDocument::Compact));
    } catch (const std::system_error& error) {
      qCWarning(lcScanItemState).noquote() << "The local breach monitor's addresses are not kept:" << error.what();
    }
  });
}

}  // namespace kestrix::fakes
