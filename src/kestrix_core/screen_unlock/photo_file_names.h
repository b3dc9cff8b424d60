#pragma once

#include <QDateTime>
#include <QString>

namespace kestrix::core {

// A photo's file name is the local time it was saved, "yyyy-MM-dd HH:mm:ss" (a blank and
// colons included, no extension); names of equal length sort by time.
QString photoFileName(const QDateTime& savedAt);
// Whether `name` (a bare file name) is a photo's name; the hidden staging file of a write
// that never finished is not.
bool isPhotoFileName(const QString& name);

}  // namespace kestrix::core
