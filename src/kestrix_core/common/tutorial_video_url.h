#pragma once

#include <QStringView>
#include <QUrl>

namespace kestrix::core {

// The tutorial-video host: the setting "tutorialVideos.baseUrl" over the build's value. It
// must be an https address, or http to a loopback host (the host's local content delivery);
// any other value is refused with a warning and the build's value is used.
QUrl tutorialVideoBaseUrl();

// The video at `path` on the tutorial-video host (see joinUrlPath).
QUrl tutorialVideoUrl(QStringView path);

// `path` under `base`: the base's path without its trailing slashes, one "/", then `path`
// without its leading slashes, so "/mobile/assets/a.mp4" and "mobile/assets/a.mp4" name the
// same file under "https://host" and "https://host/videos/" alike. The base's query and
// fragment are dropped.
QUrl joinUrlPath(const QUrl& base, QStringView path);

}  // namespace kestrix::core
