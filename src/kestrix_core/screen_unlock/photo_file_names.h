#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace kestrix::core {

// A photo's file name is the local time it was saved, "yyyy-MM-dd HH:mm:ss" (a blank and
// colons included, no extension); names of equal length sort by time.
QString photoFileName(const QDateTime& savedAt);
// Whether `name` (a bare file name) has a photo's shape; the hidden staging file of a write
// that never finished has not. The shape alone does not make a real date (see photoSavedAt).
bool isPhotoFileName(const QString& name);
// When the photo at `path` was saved, as its file name says (getDateFromPath); nothing when
// the name holds no real date and time, such as a 13th month or a 30 February.
std::optional<QDateTime> photoSavedAt(const QString& path);

}  // namespace kestrix::core
