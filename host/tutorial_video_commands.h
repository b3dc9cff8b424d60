#pragma once

#include <QJsonValue>
#include <QString>

namespace kestrix::host {

class LocalServices;

// The control command "tutorial-videos": the App's tutorial-video address (its setting) and
// what the local tutorial-video host has answered ({"baseUrl", "requests": [{method, path,
// status}]}). Throws std::runtime_error when the host does not play the servers (--settings).
QJsonValue tutorialVideosCommand(LocalServices* services);

// The control command "file-cache": "fetch <path>" starts a download of the tutorial video at
// that path through the App's file cache, under the video's address as key, as the tutorials
// do (not awaited; a failure goes to the log). Either way it answers the files the App's
// cache holds, most recently used first: [{key, url, etag, file, validTill}]. Throws
// std::invalid_argument for another argument, std::runtime_error before the App has its cache.
QJsonValue fileCacheCommand(const QString& argument);

}  // namespace kestrix::host
