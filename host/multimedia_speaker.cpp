/*
 * Plays the App's sounds on this machine: each App player id maps to one Output, whose buffer
 * holds the MP3 bytes, whose media player reads that buffer and whose audio output sets the
 * volume. Pause, volume and stop find the Output by that id. If the machine has no audio output at
 * the first sound, nothing is ever made, so those later calls find no entry.
 */
#include "multimedia_speaker.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace kestrix::host {
namespace {

Q_LOGGING_CATEGORY(lcSpeaker, "kestrix.host.speaker")

}  // namespace

// One sound playing: its data, the media player reading it and the player's output.
struct MultimediaSpeaker::Output {
  // Declared before the player, so the player is destroyed first and never reads a buffer that is
  // already gone.
  QBuffer data;
  QAudioOutput audio;
  QMediaPlayer player;
};

MultimediaSpeaker::MultimediaSpeaker() = default;

MultimediaSpeaker::~MultimediaSpeaker() = default;

bool MultimediaSpeaker::hasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

void MultimediaSpeaker::play(qint64 player, const QString& asset, const QByteArray& mp3, bool looping, double volume) {
  // Asked only once: the answer is kept even when false, so a device added later is not used.
  if (!audible_) audible_ = hasAudioOutput();
  if (!*audible_) return;
  auto output = std::make_unique<Output>();
  output->data.setData(mp3);
  output->data.open(QIODevice::ReadOnly);
  output->audio.setVolume(static_cast<float>(volume));
  output->player.setAudioOutput(&output->audio);
  output->player.setLoops(looping ? QMediaPlayer::Infinite : 1);
  // The connection is tied to context_, so it ends with the speaker; a sound that fails is only
  // logged.
  QObject::connect(&output->player, &QMediaPlayer::errorOccurred, &context_,
                   [](QMediaPlayer::Error, const QString& message) {
                     qCWarning(lcSpeaker).noquote() << "A sound could not be played:" << message;
                   });
  // The qrc URL only names the asset for the back end; the bytes are read from the buffer.
  output->player.setSourceDevice(&output->data, QUrl(QStringLiteral("qrc:/") + asset));
  output->player.play();
  // A second play with the same id replaces, and so destroys, the Output that was playing for that
  // id.
  outputs_[player] = std::move(output);
}

void MultimediaSpeaker::setPaused(qint64 player, bool paused) {
  const auto found = outputs_.find(player);
  if (found == outputs_.end()) return;
  if (paused) {
    found->second->player.pause();
  } else {
    found->second->player.play();
  }
}

void MultimediaSpeaker::setVolume(qint64 player, double volume) {
  const auto found = outputs_.find(player);
  if (found != outputs_.end()) found->second->audio.setVolume(static_cast<float>(volume));
}

// Erasing destroys the Output, which ends its sound; an unknown id changes nothing.
void MultimediaSpeaker::stop(qint64 player) { outputs_.erase(player); }

}  // namespace kestrix::host
