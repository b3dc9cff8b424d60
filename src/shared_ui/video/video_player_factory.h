#pragma once

#include <QObject>
#include <QUrl>
#include <memory>

#include "shared_ui/video/video_player.h"

namespace kestrix::shared_ui {

// Makes the player of one source. This base makes players over Qt Multimedia
// (MediaVideoPlayer); tests give the Video widget one of their own.
class VideoPlayerFactory : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  virtual std::shared_ptr<VideoPlayer> create(const QUrl& source);
};

}  // namespace kestrix::shared_ui
