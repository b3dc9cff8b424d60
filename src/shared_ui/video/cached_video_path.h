#pragma once

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {
class FileCache;
}

namespace kestrix::shared_ui {

// The local path of the video at `url`, downloaded through `cache` under the URL as its key,
// for a Video widget to play from a file (the media back end fetches no network address
// itself). When the download fails, the copy stored earlier under the same key serves;
// without one the download's failure reaches the caller. `cache` outlives the task.
QCoro::Task<QString> cachedVideoPath(platform::FileCache& cache, QUrl url);

}  // namespace kestrix::shared_ui
