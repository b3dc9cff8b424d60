#include "kestrix_mobile/theft_alarm/theft_alarm_feature.h"

#include "platform/analytics/active_analytics_service.h"
#include "shared_ui/js_bridge/pending_action.h"

namespace kestrix::mobile {

TheftAlarmFeature::TheftAlarmFeature(TheftAlarmCubit& cubit, TheftAlarmTrigger& trigger, core::DashboardRepo& dashboard,
                                     platform::AudioPlayerFactory& audioPlayers, bool alwaysOnDisplay, QObject* parent)
    : QObject(parent),
      cubit_(cubit),
      trigger_(trigger),
      dashboard_(dashboard),
      audioPlayers_(audioPlayers),
      alwaysOnDisplay_(alwaysOnDisplay) {}

bool TheftAlarmFeature::tutorialCompleted() const { return dashboard_.isInfoPopupShown(core::FeatureType::theftAlarm); }

bool TheftAlarmFeature::announcementShown() const { return dashboard_.isNewFeaturePopupShown(); }

TheftAlarmPinEntry* TheftAlarmFeature::createSetPinEntry(QObject* owner) { return trigger_.createSetPinEntry(owner); }

TheftAlarmSoundPreview* TheftAlarmFeature::createSoundPreview(QObject* owner) {
  return new TheftAlarmSoundPreview(audioPlayers_, owner);
}

shared_ui::PendingAction* TheftAlarmFeature::setTutorialCompleted() {
  return shared_ui::PendingAction::start([](TheftAlarmFeature* self) -> QCoro::Task<> {
    co_await self->dashboard_.setInfoPopupShown(core::FeatureType::theftAlarm);
    emit self->recordsChanged();
  }(this));
}

shared_ui::PendingAction* TheftAlarmFeature::setAnnouncementShown() {
  return shared_ui::PendingAction::start([](TheftAlarmFeature* self) -> QCoro::Task<> {
    co_await self->dashboard_.setNewFeaturePopupShown();
    emit self->recordsChanged();
  }(this));
}

void TheftAlarmFeature::track(const QString& eventName) const {
  platform::trackEvent(eventName, nlohmann::ordered_json::object());
}

}  // namespace kestrix::mobile
