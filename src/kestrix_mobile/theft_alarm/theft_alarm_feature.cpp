/*
 * Connects the alarm's QML screens to the state holder, the trigger, the dashboard's records and
 * the tutorial downloads. Each factory returns an object whose QObject parent is the owner the
 * caller passes. The two record setters run asynchronously and emit recordsChanged once the
 * dashboard has stored the flag, so QML rereads tutorialCompleted and announcementShown.
 */
#include "kestrix_mobile/theft_alarm/theft_alarm_feature.h"

#include "kestrix_core/common/tutorial_video_url.h"
#include "kestrix_core/user_data/cloud_front_file_cache.h"
#include "platform/analytics/active_analytics_service.h"
#include "shared_ui/js_bridge/pending_action.h"
#include "shared_ui/video/pending_file_path.h"

namespace kestrix::mobile {

TheftAlarmFeature::TheftAlarmFeature(TheftAlarmCubit& cubit, TheftAlarmTrigger& trigger, core::DashboardRepo& dashboard,
                                     Services services, bool alwaysOnDisplay, QObject* parent)
    : QObject(parent),
      cubit_(cubit),
      trigger_(trigger),
      dashboard_(dashboard),
      services_(services),
      alwaysOnDisplay_(alwaysOnDisplay) {}

bool TheftAlarmFeature::tutorialCompleted() const { return dashboard_.isInfoPopupShown(core::FeatureType::theftAlarm); }

bool TheftAlarmFeature::announcementShown() const { return dashboard_.isNewFeaturePopupShown(); }

TheftAlarmPinEntry* TheftAlarmFeature::createSetPinEntry(QObject* owner) { return trigger_.createSetPinEntry(owner); }

TheftAlarmSoundPreview* TheftAlarmFeature::createSoundPreview(QObject* owner) {
  // The preview's failure callback reports a missing sound output to the holder, which disarms and
  // refuses any further arming.
  return new TheftAlarmSoundPreview(services_.audioPlayers, [this] { cubit_.reportSoundOutputUnavailable(); }, owner);
}

shared_ui::PendingFilePath* TheftAlarmFeature::tutorialVideo(const QString& path, QObject* owner) {
  return new shared_ui::PendingFilePath(
      [](platform::FileCache& cache, platform::HttpClient& http, QUrl url) -> QCoro::Task<QString> {
        core::CloudFrontFileCache copy(cache, http, url);
        const QString local = co_await copy.getFilePath();
        co_return local;
      }(services_.fileCache, services_.http, core::tutorialVideoUrl(path)),
      owner);
}

shared_ui::PendingAction* TheftAlarmFeature::setTutorialCompleted() {
  // self is passed as an argument rather than captured, because captures would be destroyed with
  // the temporary lambda while the task is still suspended.
  return shared_ui::PendingAction::start([](TheftAlarmFeature* self) -> QCoro::Task<> {
    co_await self->dashboard_.setInfoPopupShown(core::FeatureType::theftAlarm);
    // Emitted only after the store completes; if the store throws, the signal is never sent.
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
