/*
 * Turns a save time into a photo file name and reads the time back from a path. A name with the
 * right shape but no real date gives nothing.
 */
#include "kestrix_core/screen_unlock/photo_file_names.h"

#include <QRegularExpression>

#include "kestrix_core/common/date_text.h"
#include "kestrix_core/common/format_exception.h"

namespace kestrix::core {
namespace {

const QString kPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

}  // namespace

// The time is converted to local time first, so the name shows the local clock.
QString photoFileName(const QDateTime& savedAt) { return savedAt.toLocalTime().toString(kPattern); }

bool isPhotoFileName(const QString& name) {
  // Compiled once, the pattern checks digits and separators only, not the ranges of month, day or
  // hour.
  static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
  return shape.match(name).hasMatch();
}

std::optional<QDateTime> photoSavedAt(const QString& path) {
  try {
    return getDateFromPath(path);
  } catch (const FormatException&) {
    return std::nullopt;
  }
}

}  // namespace kestrix::core
