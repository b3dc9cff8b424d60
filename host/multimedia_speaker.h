#pragma once

#include <QBuffer>
#include <QObject>
#include <map>
#include <memory>
#include <optional>

#include "platform/audio_player/speaker.h"

class QAudioOutput;
class QMediaPlayer;

namespace kestrix::host {

// The machine's own sound output, through Qt Multimedia: one media player with an audio
// output per player of the App, made only where the machine has an audio output (asked at the
// first sound, off the start-up path): a player with an audio output and no device to play on
// is not safe. Elsewhere it stays silent. A sound the media back end cannot decode is logged
// and stays silent too.
class MultimediaSpeaker final : public platform::Speaker {
 public:
  MultimediaSpeaker();
  ~MultimediaSpeaker() override;

  // Whether the machine has an audio output now.
  static bool hasAudioOutput();

  void play(qint64 player, const QString& asset, const QByteArray& mp3, bool looping, double volume) override;
  void setPaused(qint64 player, bool paused) override;
  void setVolume(qint64 player, double volume) override;
  void stop(qint64 player) override;

 private:
  struct Output;

  QObject context_;
  std::optional<bool> audible_;
  std::map<qint64, std::unique_ptr<Output>> outputs_;
};

}  // namespace kestrix::host
