/*
 * Makes the video types available to QML. PendingFilePath can be named and passed around in QML,
 * but QML code constructing one fails with the given message.
 */
#include "shared_ui/video/register_video_types.h"

#include <QQmlEngine>

#include "shared_ui/video/pending_file_path.h"
#include "shared_ui/video/video_controller.h"
#include "shared_ui/video/video_player_factory.h"
#include "shared_ui/video/video_surface.h"

namespace kestrix::shared_ui {

void registerVideoTypes() {
  constexpr const char* uri = "Kestrix.SharedUi";
  qmlRegisterType<VideoController>(uri, 1, 0, "VideoController");
  qmlRegisterType<VideoSurface>(uri, 1, 0, "VideoSurface");
  qmlRegisterType<VideoPlayerFactory>(uri, 1, 0, "VideoPlayerFactory");
  qmlRegisterUncreatableType<PendingFilePath>(uri, 1, 0, "PendingFilePath",
                                              QStringLiteral("File paths are handed over from C++"));
}

}  // namespace kestrix::shared_ui
