#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/spyware_scan/ios_scan_items_data_model.h"
#include "kestrix_core/spyware_scan/scanned_application.h"

namespace kestrix::platform {
class UrlLauncher;
}

namespace kestrix::core {

// Finds which catalogue apps are installed: an app is when the URL launcher can open a URL
// made of its scheme alone ("scheme:"). Entries are looked up by bundle id, the first in
// file order winning. Lives on the UI thread; `launcher` outlives it.
class IosScanHelper {
 public:
  IosScanHelper(QList<IosScanItemsDataModel> catalogue, platform::UrlLauncher& launcher);

  // The installed catalogue apps, in catalogue order, one probe at a time; those in
  // `ignored` come back as ignoreList. Sends "scan ios" with {"apps": []} before and with
  // {"apps after": [{name, bundleId, type}...]} after (never icon bytes).
  QCoro::Task<QList<ScannedApplication>> scan(QSet<QString> ignored);
  // The result of one app classified from the catalogue (no ignore list); none when it is
  // not in the catalogue or not installed.
  QCoro::Task<std::optional<ScannedApplication>> scanSingleApp(QString bundleId);
  // Whether the app's catalogue entry exists and its scheme can be opened; sends
  // "isAppInstalled" {"isInstalled"} for apps in the catalogue.
  QCoro::Task<bool> isAppInstalled(ScannedApplication app);

  // The catalogue class of the first entry of `bundleId`: "parental" parentalControl,
  // "dangerous" dangerous (exact texts), anything else ok; none for an unknown bundle id.
  std::optional<ScanItemType> catalogueType(const QString& bundleId) const;

  const QList<IosScanItemsDataModel>& catalogue() const { return catalogue_; }

 private:
  const IosScanItemsDataModel* find(const QString& bundleId) const;
  QCoro::Task<bool> canOpen(const IosScanItemsDataModel& entry);
  QCoro::Task<std::optional<ScannedApplication>> probe(QString bundleId, QSet<QString> ignored);
  // An icon that is not valid Base64 leaves the result without one and is reported once
  // per bundle id.
  ScannedApplication createScannedApp(const IosScanItemsDataModel& entry, ScanItemType type);

  QList<IosScanItemsDataModel> catalogue_;
  platform::UrlLauncher& launcher_;
  QSet<QString> reportedIcons_;
};

}  // namespace kestrix::core
