#pragma once

#include <QBuffer>
#include <QObject>
#include <map>
#include <memory>

#include "platform/audio_player/speaker.h"

class QAudioOutput;
class QMediaPlayer;

namespace kestrix::host {

// The machine's own sound output, through Qt Multimedia: one media player with an audio
// output per player of the App. Make it only where the machine has an audio output
// (hasAudioOutput): a player with an audio output and no device to play on is not safe.
// A sound the media back end cannot decode is logged and stays silent.
class MultimediaSpeaker final : public platform::Speaker {
 public:
  MultimediaSpeaker();
  ~MultimediaSpeaker() override;

  static bool hasAudioOutput();

  void play(qint64 player, const QString& asset, const QByteArray& mp3, bool looping, double volume) override;
  void setPaused(qint64 player, bool paused) override;
  void setVolume(qint64 player, double volume) override;
  void stop(qint64 player) override;

 private:
  struct Output;

  QObject context_;
  std::map<qint64, std::unique_ptr<Output>> outputs_;
};

}  // namespace kestrix::host
