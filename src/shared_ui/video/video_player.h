#pragma once

#include <QSizeF>
#include <chrono>

#include <qcoro/qcorotask.h>

class QVideoSink;

namespace kestrix::shared_ui {

// One video source being played: what the Video widget needs of the platform's playback
// component. Created for one source by a VideoPlayerFactory.
class VideoPlayer {
 public:
  struct Info {
    QSizeF size;
    std::chrono::milliseconds duration{0};
  };

  virtual ~VideoPlayer() = default;

  // Loads the source far enough to know its size; throws when it cannot be played. A
  // player disposed meanwhile completes without a size.
  virtual QCoro::Task<Info> initialize() = 0;
  virtual QCoro::Task<> setLooping(bool looping) = 0;
  virtual QCoro::Task<> play() = 0;
  // Where the frames appear: a sink of the player's own, alive until it is disposed. A
  // playback pipeline gets its sink before its source and keeps it, since changing it (or
  // stopping) under a running pipeline blocks the calling thread until the pipeline's
  // thread has handed over its frame.
  virtual QVideoSink* videoSink() = 0;
  // Stops delivering frames and releases the source; later calls do nothing. What is left
  // of the playback may be torn down later, off the caller's event-loop turn.
  virtual void dispose() = 0;
};

}  // namespace kestrix::shared_ui
