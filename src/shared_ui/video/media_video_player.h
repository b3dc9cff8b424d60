#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

#include "shared_ui/video/video_player.h"

namespace kestrix::shared_ui {

// A VideoPlayer over QMediaPlayer. It plays without sound (the tutorial videos have
// none to give), and its frames go to the sink set with setVideoSink.
class MediaVideoPlayer : public QObject, public VideoPlayer {
  Q_OBJECT
 public:
  explicit MediaVideoPlayer(const QUrl& source);
  ~MediaVideoPlayer() override;

  QCoro::Task<Info> initialize() override;
  QCoro::Task<> setLooping(bool looping) override;
  QCoro::Task<> play() override;
  void setVideoSink(QVideoSink* sink) override;
  void dispose() override;

 signals:
  // The loading has come to an end: loaded, failed or disposed.
  void settled();

 private:
  void onStatus(QMediaPlayer::MediaStatus status);

  std::unique_ptr<QMediaPlayer> player_;
  bool settled_ = false;
  QString error_;
};

}  // namespace kestrix::shared_ui
