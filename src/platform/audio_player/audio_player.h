#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// One player of the phone's sound output, made by AudioPlayerFactory::create. It plays one
// asset of the App (a path among its assets, such as "assets/audio/theft_alarm/alarm.mp3")
// once or looped, at its own volume (0.0 to 1.0, 1.0 at first) under the system volume.
// Playing puts the phone's audio into the playback category, so it is heard also when the
// ring/silent switch is on silent. Used on the UI thread only. Destroying a player that was
// not disposed disposes it.
class AudioPlayer : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Makes `assetPath` the player's source, stopped at its start. Throws
  // std::invalid_argument for a path that is not relative (before asking).
  virtual QCoro::Task<> setAsset(QString assetPath) = 0;
  // Whether play() repeats the whole source endlessly (false at first).
  virtual QCoro::Task<> setLooping(bool looping) = 0;
  // The player's own level. Throws std::invalid_argument outside 0.0 to 1.0.
  virtual QCoro::Task<> setVolume(double volume) = 0;

  // Plays the source from where it stands (its start after stop() or completion). Throws
  // UnavailableException when the phone has no sound output.
  virtual QCoro::Task<> play() = 0;
  virtual QCoro::Task<> pause() = 0;
  // Stops and goes back to the source's start.
  virtual QCoro::Task<> stop() = 0;
  // Stops and releases the player; it takes no call afterwards.
  virtual QCoro::Task<> dispose() = 0;

 signals:
  // A source played once has reached its end (never while looping).
  void completed();
};

}  // namespace kestrix::platform
