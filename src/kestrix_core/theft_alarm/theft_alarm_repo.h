#pragma once

#include <QList>

#include "kestrix_core/common/base_dashboard_repo.h"
#include "kestrix_core/theft_alarm/data_models/alarm_sound.h"

namespace kestrix::core {

// The ten sounds the App ships for the alarm, in the order of the sounds page; the first is
// the sound of a new installation.
const QList<AlarmSound>& availableAlarmSounds();

// The anti-theft alarm as a dashboard feature: always at its finished score, whatever the
// alarm's state, and without facts of its own. Its state lives in the alarm's state holder.
class TheftAlarmRepo final : public BaseDashboardRepo {
  Q_OBJECT

 public:
  using BaseDashboardRepo::BaseDashboardRepo;

  FeatureType featureType() const override { return FeatureType::theftAlarm; }
  double getScore() const override { return getFinishedScore(); }
  nlohmann::ordered_json getAdditionalChatData() const override { return nlohmann::ordered_json::object(); }
};

}  // namespace kestrix::core
