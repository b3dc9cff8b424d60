/*
 * Decides which catalogue apps are installed by asking the URL launcher whether each entry's bare
 * scheme can be opened, and turns each hit into a ScannedApplication. Every query resolves a
 * bundle id through find, and probing runs probe, canOpen and createScannedApp in turn. The only
 * mutable state is the set of bundle ids whose bad icons were already reported, so repeated scans
 * report each one at most once.
 */
#include "kestrix_core/spyware_scan/ios_scan_helper.h"

#include <QUrl>
#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/url_launcher/url_launcher.h"

namespace kestrix::core {

namespace {

// Exact, case-sensitive match: "Parental" or an empty type falls through to ok.
ScanItemType classify(const QString& type) {
  if (type == QLatin1String("parental")) return ScanItemType::parentalControl;
  if (type == QLatin1String("dangerous")) return ScanItemType::dangerous;
  return ScanItemType::ok;
}

// Keeps only the name, bundle id and type text for analytics, e.g. {name, bundleId,
// "ScanItemType.ok"}; icons and risks stay out.
nlohmann::ordered_json describe(const QList<ScannedApplication>& apps) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ScannedApplication& app : apps) {
    list.push_back({{"name", app.name.toStdString()},
                    {"bundleId", app.bundleId.toStdString()},
                    {"type", scanItemTypeToString(app.type).toStdString()}});
  }
  return list;
}

}  // namespace

IosScanHelper::IosScanHelper(QList<IosScanItemsDataModel> catalogue, platform::UrlLauncher& launcher)
    : catalogue_(std::move(catalogue)), launcher_(launcher) {}

QCoro::Task<QList<ScannedApplication>> IosScanHelper::scan(QSet<QString> ignored) {
  QList<ScannedApplication> results;
  platform::trackEvent(QStringLiteral("scan ios"), {{"apps", describe(results)}});
  for (qsizetype i = 0; i < catalogue_.size(); ++i) {
    // Copied: the catalogue is not touched while probing, but a probe awaits.
    const QString bundleId = catalogue_.at(i).bundleId;
    // Entries that are not installed yield none and are left out, so results keep catalogue order
    // but can be shorter than the catalogue.
    if (auto result = co_await probe(bundleId, ignored)) results.append(std::move(*result));
  }
  platform::trackEvent(QStringLiteral("scan ios"), {{"apps after", describe(results)}});
  co_return results;
}

QCoro::Task<std::optional<ScannedApplication>> IosScanHelper::scanSingleApp(QString bundleId) {
  co_return co_await probe(std::move(bundleId), {});
}

QCoro::Task<bool> IosScanHelper::isAppInstalled(ScannedApplication app) {
  const IosScanItemsDataModel* entry = find(app.bundleId);
  // An unknown bundle id returns false without sending the analytics event.
  if (!entry) co_return false;
  const bool installed = co_await canOpen(*entry);
  platform::trackEvent(QStringLiteral("isAppInstalled"), {{"isInstalled", installed}});
  co_return installed;
}

std::optional<ScanItemType> IosScanHelper::catalogueType(const QString& bundleId) const {
  const IosScanItemsDataModel* entry = find(bundleId);
  if (!entry) return std::nullopt;
  return classify(entry->type);
}

const IosScanItemsDataModel* IosScanHelper::find(const QString& bundleId) const {
  // Linear search; with duplicate bundle ids the earliest entry wins.
  for (const IosScanItemsDataModel& entry : catalogue_) {
    if (entry.bundleId == bundleId) return &entry;
  }
  return nullptr;
}

QCoro::Task<bool> IosScanHelper::canOpen(const IosScanItemsDataModel& entry) {
  QUrl probeUrl;
  // Only the scheme is set, so an entry with scheme "foo" is probed as "foo:".
  probeUrl.setScheme(entry.urlScheme);
  co_return co_await launcher_.canOpen(probeUrl);
}

QCoro::Task<std::optional<ScannedApplication>> IosScanHelper::probe(QString bundleId, QSet<QString> ignored) {
  const IosScanItemsDataModel* entry = find(bundleId);
  if (!entry) co_return std::nullopt;
  // Copied before the await, so the classification below does not rely on a pointer into
  // catalogue_ while the coroutine is suspended.
  const IosScanItemsDataModel found = *entry;
  if (!co_await canOpen(found)) co_return std::nullopt;
  // The ignore list is checked first: an ignored dangerous app comes back as ignoreList.
  co_return createScannedApp(found, ignored.contains(bundleId) ? ScanItemType::ignoreList : classify(found.type));
}

ScannedApplication IosScanHelper::createScannedApp(const IosScanItemsDataModel& entry, ScanItemType type) {
  ScannedApplication app;
  app.name = entry.name;
  app.bundleId = entry.bundleId;
  // Strict decoding: any character outside the Base64 alphabet fails the whole icon instead of
  // being skipped.
  auto icon = QByteArray::fromBase64Encoding(entry.imageBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (icon) {
    app.icon = std::move(*icon);
  } else if (!reportedIcons_.contains(entry.bundleId)) {
    reportedIcons_.insert(entry.bundleId);
    captureException(std::make_exception_ptr(
        std::invalid_argument("The catalogue icon of " + entry.bundleId.toStdString() + " is not valid Base64")));
  }
  app.type = type;
  app.description = entry.description;
  // The risk id is dropped, and the risk name becomes the title.
  for (const IosRiskItem& risk : entry.risksList) app.risks.append({risk.name, risk.description});
  return app;
}

}  // namespace kestrix::core
