/*
 * Decides whether an OS update is due for this phone. The constructor reads the model and version
 * once from the hardware provider. startScan maps the model to a support article, awaits the
 * injected fetch for that article and compares the fetched version with the device's through
 * isNewerOsVersion. The results live in members that each completed check overwrites, and
 * startScanWithEvent reports them after the scan.
 */
#include "kestrix_core/device_check/os_update_scanner.h"

#include <QPointer>

#include "kestrix_core/device/hardware_provider.h"
#include "kestrix_core/device_check/ios_support_articles.h"
#include "kestrix_core/device_check/os_version_order.h"
#include "platform/analytics/active_analytics_service.h"

namespace kestrix::core {

OsUpdateScanner::OsUpdateScanner(const HardwareProvider& hardware, LatestVersionFetch fetchLatestVersion,
                                 QObject* parent)
    : QObject(parent),
      machine_(hardware.deviceInfo().iosInfo.machine),
      currentVersion_(hardware.deviceInfo().osVersion),
      fetchLatestVersion_(std::move(fetchLatestVersion)),
      newVersion_(currentVersion_) {}

QCoro::Task<bool> OsUpdateScanner::startScan() {
  const std::optional<QString> article = IosSupportArticles::articleFor(machine_);
  if (!article) {
    platform::trackEvent(QStringLiteral("UnsupportedOsUpdateDevice"), {{"machineName", machine_.toStdString()}});
  } else {
    QPointer<OsUpdateScanner> self(this);
    const std::optional<QString> latest = co_await fetchLatestVersion_(*article);
    // The scanner went away during the fetch: the result is false, and no member is touched and
    // nothing is emitted.
    if (!self) co_return false;
    lastCheckFailed_ = !latest.has_value();
    // Example: a fetch answering nothing sets newVersion to "1.0.0" and lastCheckFailed to true,
    // and leaves needUpdateOs as it was.
    newVersion_ = latest.value_or(QString::fromLatin1(kUnknownVersion));
    // A check that could not be done is no verdict: the answer before it (and the score) stays.
    if (latest) needUpdateOs_ = isNewerOsVersion(newVersion_, currentVersion_);
  }
  // Also reached for a model outside the table, which counts as a completed check with its results
  // unchanged.
  hasChecked_ = true;
  emit status(needUpdateOs_);
  co_return needUpdateOs_;
}

QCoro::Task<> OsUpdateScanner::startScanWithEvent() {
  QPointer<OsUpdateScanner> self(this);
  co_await startScan();
  // Guards the members read below, since the scanner may have been destroyed while startScan was
  // awaited.
  if (!self) co_return;
  platform::trackEvent(QStringLiteral("OperationSystemUpdateStatus"),
                       {{"needUpdate", needUpdateOs_},
                        {"newVersion", newVersion_.toStdString()},
                        {"currentVersion", currentVersion_.toStdString()}});
}

}  // namespace kestrix::core
