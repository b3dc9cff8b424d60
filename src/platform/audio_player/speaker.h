#pragma once

#include <QByteArray>
#include <QString>

namespace kestrix::platform {

// The machine's own sound output that the host's simulated phone plays through, where the
// machine has one. Players are the App's player numbers.
class Speaker {
 public:
  virtual ~Speaker() = default;

  // Plays `mp3` (the data of `asset`) from its start, once or looped, at `volume` (0..1).
  virtual void play(qint64 player, const QString& asset, const QByteArray& mp3, bool looping, double volume) = 0;
  // Pauses or resumes where the player stands.
  virtual void setPaused(qint64 player, bool paused) = 0;
  virtual void setVolume(qint64 player, double volume) = 0;
  // Stops and forgets the player.
  virtual void stop(qint64 player) = 0;
};

}  // namespace kestrix::platform
