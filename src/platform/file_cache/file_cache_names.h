#pragma once

#include <QString>
#include <QUrl>

namespace kestrix::platform {

// How cached files are named: a key (any text, an entity tag with quotes and slashes
// included) never names a file itself; its id, the hexadecimal SHA-256 of its UTF-8 bytes,
// does, followed by the file's extension.

QString fileCacheId(const QString& key);
// `id` followed by "." and `extension`, or `id` alone without extension.
QString fileCacheFileName(const QString& id, const QString& extension);
// The id a cached file's name starts with; empty for a name that is not a cached file's.
QString fileCacheIdOfFileName(const QString& fileName);
// `extension` without a leading dot, in lower case, when it is 1-10 ASCII letters and
// digits; else empty.
QString sanitizedFileExtension(QString extension);
// The extension of the last segment of the URL's path ("mp4" for ".../Fragment_Fixed_1.mp4"),
// sanitised; empty when it has none.
QString fileExtensionOfUrl(const QUrl& url);

}  // namespace kestrix::platform
