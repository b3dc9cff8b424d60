/*
 * Pure functions that turn the scan's results into the results page: an order, the sections, their
 * header keys and the bottom buttons. Nothing is kept between calls.
 */
#include "kestrix_mobile/spyware_scan/scan_results_grouping.h"

#include <algorithm>
#include <tuple>

namespace kestrix::mobile {

using core::ScanItemType;
using core::ScannedApplication;

ScannedApps getOrderedApps(ScannedApps apps) {
  // false sorts before true, so each leading flag puts its class first. Dangerous gives (false,
  // true, true, n), parental control (true, false, true, n), suspicious (true, true, false, n) and
  // the rest (true, true, true, n); after that, fewer permissions come first.
  const auto key = [](const ScannedApplication& app) {
    return std::make_tuple(app.type != ScanItemType::dangerous, app.type != ScanItemType::parentalControl,
                           app.type != ScanItemType::suspicious, app.permissions.size());
  };
  std::stable_sort(apps.begin(), apps.end(), [&key](const ScannedApplication& a, const ScannedApplication& b) {
    const auto ka = key(a);
    const auto kb = key(b);
    if (ka != kb) return ka < kb;
    // Equal keys fall back to the name, so the sort's stability only matters for results with
    // equal names.
    return a.name < b.name;  // by UTF-16 code unit
  });
  return apps;
}

QList<ScanSection> getGroupedApps(const ScannedApps& apps) {
  QList<ScanSection> sections = {{ScanResultType::dangerous, {}},
                                 {ScanResultType::suspicious, {}},
                                 {ScanResultType::ignoreList, {}}};
  for (const ScannedApplication& app : apps) {
    switch (app.type) {
      case ScanItemType::dangerous:
      case ScanItemType::parentalControl:
        // Dangerous and parental-control results share the first section. Ok results go to no
        // section.
        sections[0].apps.append(app);
        break;
      case ScanItemType::suspicious:
        sections[1].apps.append(app);
        break;
      case ScanItemType::ignoreList:
        sections[2].apps.append(app);
        break;
      case ScanItemType::ok:
        break;
    }
  }
  // The sections are built in display order and the empty ones are dropped afterwards, so the
  // order survives the removal.
  sections.removeIf([](const ScanSection& section) { return section.apps.isEmpty(); });
  for (ScanSection& section : sections) {
    section.apps = getOrderedApps(section.apps);
    // This second, stable sort keeps getOrderedApps' order among equal counts. For example, a
    // dangerous app with one category and a parental one with three end up as parental first, then
    // dangerous.
    std::stable_sort(section.apps.begin(), section.apps.end(), [](const ScannedApplication& a, const ScannedApplication& b) {
      return a.getPermissionTypes().size() > b.getPermissionTypes().size();
    });
  }
  return sections;
}

std::pair<QString, QString> getTexts(ScanResultType type) {
  switch (type) {
    case ScanResultType::dangerous:
      return {QStringLiteral("spywareScanHiddenAppsHeader"), QStringLiteral("spywareScanHiddenAppsSubheader")};
    case ScanResultType::suspicious:
      return {QStringLiteral("spywareScanSuspiciousPermissionsHeader"),
              QStringLiteral("spywareScanSuspiciousPermissionsSubheader")};
    case ScanResultType::ignoreList:
      break;
  }
  // The ignore-list keys also answer for any value the switch does not return for.
  return {QStringLiteral("spywareScanReviewedPermissionsHeader"), QStringLiteral("spywareScanReviewedPermissionsSubheader")};
}

ScanBottomActions bottomActions(const ScannedApps& apps) {
  const auto ignoredOrOrdinary = [](const ScannedApplication& app) {
    return app.type == ScanItemType::ignoreList || app.type == ScanItemType::ok;
  };
  // rescanOnly needs at least one ignored result. A list of ok results only is clean and fails the
  // first test, and an empty list gives none.
  if (!showsCleanResult(apps) && std::all_of(apps.begin(), apps.end(), ignoredOrOrdinary)) {
    return ScanBottomActions::rescanOnly;
  }
  if (std::any_of(apps.begin(), apps.end(), [](const auto& app) { return app.isDangerousOrSuspicious(); })) {
    return ScanBottomActions::fixAndRescan;
  }
  return ScanBottomActions::none;
}

bool showsCleanResult(const ScannedApps& apps) {
  return std::all_of(apps.begin(), apps.end(), [](const ScannedApplication& app) { return app.type == ScanItemType::ok; });
}

}  // namespace kestrix::mobile
