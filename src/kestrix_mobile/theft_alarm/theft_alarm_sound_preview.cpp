#include "kestrix_mobile/theft_alarm/theft_alarm_sound_preview.h"

#include "platform/async/detach.h"

namespace kestrix::mobile {

TheftAlarmSoundPreview::TheftAlarmSoundPreview(platform::AudioPlayerFactory& players, QObject* parent)
    : QObject(parent), player_(players.create()) {
  detach(player_->setVolume(1.0), QStringLiteral("sound preview volume"));
  connect(player_.get(), &platform::AudioPlayer::completed, this, [this] { setPlaying({}); });
}

TheftAlarmSoundPreview::~TheftAlarmSoundPreview() {
  detach([](std::shared_ptr<platform::AudioPlayer> player) -> QCoro::Task<> { co_await player->dispose(); }(player_),
         QStringLiteral("sound preview dispose"));
}

void TheftAlarmSoundPreview::play(const QString& assetPath) {
  detach([](std::shared_ptr<platform::AudioPlayer> player, QString asset) -> QCoro::Task<> {
    co_await player->setAsset(asset);
    co_await player->play();
  }(player_, assetPath), QStringLiteral("sound preview"));
  setPlaying(assetPath);
}

void TheftAlarmSoundPreview::pause() {
  detach(player_->pause(), QStringLiteral("sound preview pause"));
  setPlaying({});
}

void TheftAlarmSoundPreview::setPlaying(const QString& assetPath) {
  if (playing_ == assetPath) return;
  playing_ = assetPath;
  emit playingChanged();
}

}  // namespace kestrix::mobile
