#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVideoSink>
#include <chrono>

#include "platform/async/clock.h"
#include "shared_ui/video/video_player.h"

namespace kestrix::shared_ui {

// A VideoPlayer over QMediaPlayer. It plays without sound (the tutorial videos have
// none to give) into a QVideoSink of its own, given before the source. Disposing pauses
// it and deletes it (with its sink) kRetireDelay later: stopping or deleting a QMediaPlayer
// while its pipeline is handing over a frame, which only the UI thread's event loop can
// take, waits up to 300 ms; a paused pipeline hands over at most one more frame, long
// before the delay is up.
class MediaVideoPlayer : public QObject, public VideoPlayer {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kRetireDelay{1};

  explicit MediaVideoPlayer(const QUrl& source, platform::Clock& clock = platform::Clock::system());
  ~MediaVideoPlayer() override;

  QCoro::Task<Info> initialize() override;
  QCoro::Task<> setLooping(bool looping) override;
  QCoro::Task<> play() override;
  QVideoSink* videoSink() override { return sink_; }
  void dispose() override;

 signals:
  // The loading has come to an end: loaded, failed or disposed.
  void settled();

 private:
  void onStatus(QMediaPlayer::MediaStatus status);

  platform::Clock& clock_;
  // Owned, deleted later when disposed; the sink is its child.
  QMediaPlayer* player_;
  QVideoSink* sink_;
  bool settled_ = false;
  QString error_;
};

}  // namespace kestrix::shared_ui
