#pragma once

#include <QObject>
#include <QString>

#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_mobile/theft_alarm/cubit/theft_alarm_cubit.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_pin_entry.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_sound_preview.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_trigger.h"

namespace kestrix::platform {
class FileCache;
class HttpClient;
}  // namespace kestrix::platform

namespace kestrix::shared_ui {
class PendingAction;
class PendingFilePath;
}  // namespace kestrix::shared_ui

namespace kestrix::mobile {

// The anti-theft alarm as its screens reach it (`feature` in QML): the state holder, the
// trigger that runs the alarm, the PIN entries and sound previews of the pages, and the
// dashboard's records of the tutorial and the announcement, and the tutorial's videos
// (local copies through CloudFrontFileCache from the tutorial-video host). Everything it is
// given outlives it.
class TheftAlarmFeature : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::mobile::TheftAlarmCubit* cubit READ cubit CONSTANT)
  Q_PROPERTY(kestrix::mobile::TheftAlarmTrigger* trigger READ trigger CONSTANT)
  // The tutorial was completed once ("Got it" on its last page).
  Q_PROPERTY(bool tutorialCompleted READ tutorialCompleted NOTIFY recordsChanged)
  // The announcement sheet was shown once.
  Q_PROPERTY(bool announcementShown READ announcementShown NOTIFY recordsChanged)
  // The phone has an always-on display (the tutorial asks to turn it off).
  Q_PROPERTY(bool alwaysOnDisplay READ alwaysOnDisplay CONSTANT)

 public:
  struct Services {
    platform::AudioPlayerFactory& audioPlayers;
    // The App's file download cache and HTTP client, for the tutorial's videos.
    platform::FileCache& fileCache;
    platform::HttpClient& http;
  };

  TheftAlarmFeature(TheftAlarmCubit& cubit, TheftAlarmTrigger& trigger, core::DashboardRepo& dashboard,
                    Services services, bool alwaysOnDisplay, QObject* parent = nullptr);

  TheftAlarmCubit* cubit() const { return &cubit_; }
  TheftAlarmTrigger* trigger() const { return &trigger_; }
  bool tutorialCompleted() const;
  bool announcementShown() const;
  bool alwaysOnDisplay() const { return alwaysOnDisplay_; }

  // A set-mode PIN entry for the arming switch and the PIN panel, owned by `owner` (the
  // page): a confirmed PIN becomes the alarm's PIN.
  Q_INVOKABLE kestrix::mobile::TheftAlarmPinEntry* createSetPinEntry(QObject* owner);
  // The sounds page's preview, owned by `owner` (the page).
  Q_INVOKABLE kestrix::mobile::TheftAlarmSoundPreview* createSoundPreview(QObject* owner);
  // The local copy of the tutorial video at `path` on the tutorial-video host, as it comes,
  // owned by `owner` (the tutorial step); a copy that cannot be had never arrives.
  Q_INVOKABLE kestrix::shared_ui::PendingFilePath* tutorialVideo(const QString& path, QObject* owner);
  // Records the tutorial as completed / the announcement as shown; settles once stored.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* setTutorialCompleted();
  Q_INVOKABLE kestrix::shared_ui::PendingAction* setAnnouncementShown();
  // Reports one of the alarm screens' events (no properties).
  Q_INVOKABLE void track(const QString& eventName) const;

 signals:
  void recordsChanged();

 private:
  TheftAlarmCubit& cubit_;
  TheftAlarmTrigger& trigger_;
  core::DashboardRepo& dashboard_;
  Services services_;
  bool alwaysOnDisplay_;
};

}  // namespace kestrix::mobile
