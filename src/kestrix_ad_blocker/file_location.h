#pragma once

#include <QString>
#include <QUrl>

namespace kestrix::ad_blocker {

// Locations of the extension's files are URLs: "file:" for files on disk and "qrc:" for
// the resources built into the program (whose Qt paths start with ':').
QUrl fileLocation(const QString& path);
// The path QFile opens for `location`; empty for any other kind of URL.
QString filePath(const QUrl& location);

}  // namespace kestrix::ad_blocker
