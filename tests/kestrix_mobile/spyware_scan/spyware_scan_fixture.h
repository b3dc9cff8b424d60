/*
 * Builds, in one constructor, everything a spyware-scan test needs. It opens an in-memory
 * RecordStore on the test's clock and creates the scan repository over the given catalogue. The
 * repository gets a scan helper that is handed the recording URL launcher seeded with the
 * `installed` schemes. It also builds a dashboard over that repository alone, the cubit over the
 * repository, and the area model over the cubit and dashboard. Tests reach every piece through the
 * public members and change the launcher's schemes between calls.
 */
#pragma once

#include <QSet>
#include <memory>

#include "kestrix_core/dashboard/dashboard_adapters.h"
#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_core/spyware_scan/applications_scan_repo.h"
#include "kestrix_core/spyware_scan/spyware_scan_adapters.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_area_model.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_cubit.h"
#include "platform/storage/record_store.h"
#include "platform/url_launcher/recording_url_launcher.h"

// The hidden-app scan over `catalogue` in boxes that live in memory, a phone on which the
// URL schemes `installed` open, a dashboard over the scan alone, the state holder and the
// tile's model.
class SpywareScanFixture {
 public:
  SpywareScanFixture(kestrix::platform::Clock& clock, QList<kestrix::core::IosScanItemsDataModel> catalogue,
                     QSet<QString> installed = {})
      : store_(clock), launcher(std::move(installed)) {
    using namespace kestrix::core;
    // Adapters are registered before any box is opened, so the store knows each record type it
    // will hold.
    registerDashboardAdapters(store_);
    registerSpywareScanAdapters(store_);
    // The same settings box goes to both the repository and the dashboard, so both read and write
    // one set of settings.
    const auto settings = store_.openMemoryBox<BaseDashboardSettings>(QStringLiteral("repos_settings_key"));
    repo = std::make_unique<ApplicationsScanRepo>(
        store_.openMemoryBox<ScannedApplication>(QString::fromLatin1(ApplicationsScanRepo::kResultsBox)),
        store_.openMemoryBox<SpywareScanSettings>(QString::fromLatin1(ApplicationsScanRepo::kSettingsBox)),
        std::make_unique<IosScanHelper>(std::move(catalogue), launcher), settings, clock);
    dashboard = std::make_unique<DashboardRepo>(
        std::vector<BaseDashboardRepo*>{repo.get()}, settings,
        store_.openMemoryBox<DashboardSettings>(QString::fromLatin1(DashboardRepo::kBoxName)), [] { return true; },
        clock);
    // Built after the repository and dashboard they take by reference.
    cubit = std::make_unique<kestrix::mobile::SpywareScanCubit>(*repo);
    area = std::make_unique<kestrix::mobile::SpywareScanAreaModel>(*cubit, *dashboard);
  }

 private:
  // Declared before the public members, so it is built first and destroyed last, after the
  // repository and dashboard whose boxes it opened.
  kestrix::platform::RecordStore store_;

 public:
  // Public so tests can change which schemes open, make it fail, and read its queries.
  kestrix::platform::RecordingUrlLauncher launcher;
  std::unique_ptr<kestrix::core::ApplicationsScanRepo> repo;
  std::unique_ptr<kestrix::core::DashboardRepo> dashboard;
  std::unique_ptr<kestrix::mobile::SpywareScanCubit> cubit;
  std::unique_ptr<kestrix::mobile::SpywareScanAreaModel> area;
};
