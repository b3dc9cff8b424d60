/*
 * Each call makes a new Qt Multimedia player for the given source, shared by its holders.
 */
#include "shared_ui/video/video_player_factory.h"

#include "shared_ui/video/media_video_player.h"

namespace kestrix::shared_ui {

std::shared_ptr<VideoPlayer> VideoPlayerFactory::create(const QUrl& source) {
  return std::make_shared<MediaVideoPlayer>(source);
}

}  // namespace kestrix::shared_ui
