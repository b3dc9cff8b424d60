#pragma once

#include <memory>
#include <vector>

#include "kestrix_core/common/fake_feature_repo.h"
#include "kestrix_core/dashboard/dashboard_adapters.h"
#include "kestrix_core/dashboard/dashboard_repo.h"
#include "platform/storage/record_store.h"

// A dashboard repository over fake features, in boxes that live in memory: the breach
// monitor at `score` and the shared-login teaser at its finished score, for a signed-in user.
class DashboardFixture {
 public:
  explicit DashboardFixture(kestrix::platform::Clock& clock, double score = 40.0) : store_(clock) {
    using namespace kestrix::core;
    registerDashboardAdapters(store_);
    const auto settings = store_.openMemoryBox<BaseDashboardSettings>(QStringLiteral("repos_settings_key"));
    breaches = std::make_unique<FakeFeatureRepo>(FeatureType::sarv, settings, clock, score);
    breaches->facts = nlohmann::ordered_json{{"Breaches", 3}};
    login = std::make_unique<FakeFeatureRepo>(FeatureType::sharedLoginChecker, settings, clock, 99.966);
    dashboard = std::make_unique<DashboardRepo>(
        std::vector<BaseDashboardRepo*>{breaches.get(), login.get()}, settings,
        store_.openMemoryBox<DashboardSettings>(QString::fromLatin1(DashboardRepo::kBoxName)), [] { return true; },
        clock);
  }

 private:
  kestrix::platform::RecordStore store_;

 public:
  std::unique_ptr<FakeFeatureRepo> breaches;
  std::unique_ptr<FakeFeatureRepo> login;
  std::unique_ptr<kestrix::core::DashboardRepo> dashboard;
};
