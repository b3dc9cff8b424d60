#pragma once

#include "kestrix_core/common/base_dashboard_repo.h"

namespace kestrix::core {

// The shared-login checker, not yet a working feature: its score is always the finished
// score and it has no facts.
class SharedLoginCatcherRepo final : public BaseDashboardRepo {
  Q_OBJECT

 public:
  using BaseDashboardRepo::BaseDashboardRepo;

  FeatureType featureType() const override { return FeatureType::sharedLoginChecker; }
  double getScore() const override { return getFinishedScore(); }
  nlohmann::ordered_json getAdditionalChatData() const override {
    return nlohmann::ordered_json::object();
  }
};

}  // namespace kestrix::core
