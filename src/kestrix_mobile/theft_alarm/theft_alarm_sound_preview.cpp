/*
 * Owns one audio player for previews, set to full player volume when built and disposed in the
 * background when destroyed. play marks the asset as playing before a detached coroutine sets the
 * asset and starts it. Completion, failure and pause all empty playing through setPlaying, which
 * emits only on a real change.
 */
#include "kestrix_mobile/theft_alarm/theft_alarm_sound_preview.h"

#include <QPointer>

#include "platform/async/detach.h"
#include "platform/channels/unavailable_exception.h"

namespace kestrix::mobile {

TheftAlarmSoundPreview::TheftAlarmSoundPreview(platform::AudioPlayerFactory& players,
                                               std::function<void()> noSoundOutput, QObject* parent)
    : QObject(parent), player_(players.create()), noSoundOutput_(std::move(noSoundOutput)) {
  detach(player_->setVolume(1.0), QStringLiteral("sound preview volume"));
  connect(player_.get(), &platform::AudioPlayer::completed, this, [this] { setPlaying({}); });
}

TheftAlarmSoundPreview::~TheftAlarmSoundPreview() {
  // The shared_ptr is taken by value, so disposal still has its player after this object's members
  // are gone.
  detach([](std::shared_ptr<platform::AudioPlayer> player) -> QCoro::Task<> { co_await player->dispose(); }(player_),
         QStringLiteral("sound preview dispose"));
}

void TheftAlarmSoundPreview::play(const QString& assetPath) {
  setPlaying(assetPath);
  detach([](QPointer<TheftAlarmSoundPreview> self, std::shared_ptr<platform::AudioPlayer> player,
            QString asset) -> QCoro::Task<> {
    // The play icon returns whatever stopped the preview; only a missing sound output is
    // expected, any other failure is reported.
    const auto stopped = [&self, &asset] {
      // Clears only if this asset is still the one shown. Example: play(a) then play(b), and a
      // fails; playing stays b.
      if (self && self->playing_ == asset) self->setPlaying({});
    };
    try {
      co_await player->setAsset(asset);
      co_await player->play();
    } catch (const platform::UnavailableException&) {
      stopped();
      if (self && self->noSoundOutput_) self->noSoundOutput_();
    } catch (...) {
      stopped();
      // Other failures go back to the detached task after the icon resets.
      throw;
    }
  }(this, player_, assetPath), QStringLiteral("sound preview"));
}

void TheftAlarmSoundPreview::pause() {
  detach(player_->pause(), QStringLiteral("sound preview pause"));
  // The icon clears at once, without waiting for the player to pause.
  setPlaying({});
}

void TheftAlarmSoundPreview::setPlaying(const QString& assetPath) {
  if (playing_ == assetPath) return;
  playing_ = assetPath;
  emit playingChanged();
}

}  // namespace kestrix::mobile
