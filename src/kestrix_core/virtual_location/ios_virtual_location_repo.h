#pragma once

#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_core/common/base_dashboard_repo.h"
#include "platform/storage/record_store.h"

namespace kestrix::core {

// The virtual-location feature: no tile, no page; it takes part in the total with the
// finished score and adds no facts to the dashboard's analytics. Its scan is the base's.
class IOSVirtualLocationRepo final : public BaseDashboardRepo {
  Q_OBJECT

 public:
  static constexpr char kBoxName[] = "virtual_location_settings_box";
  static constexpr char kSettingsKey[] = "virtual_location_settings";

  using BaseDashboardRepo::BaseDashboardRepo;

  // Opens the feature's own box (recreating it when it cannot be read), stores the default
  // record when there is none, then makes the repository over `settingsBox`. The feature's
  // box is not kept.
  static QCoro::Task<std::unique_ptr<IOSVirtualLocationRepo>> create(
      platform::RecordStore& store, platform::Box<BaseDashboardSettings> settingsBox,
      platform::Clock& clock = platform::Clock::system());

  FeatureType featureType() const override { return FeatureType::virtualLocation; }
  double getScore() const override { return getFinishedScore(); }
  nlohmann::ordered_json getAdditionalChatData() const override { return nlohmann::ordered_json::object(); }
  // Empty: the feature has no entry among the dashboard's facts.
  nlohmann::ordered_json getGeneralChatInfo() const override { return nlohmann::ordered_json::object(); }
};

}  // namespace kestrix::core
