#pragma once

#include <QDateTime>
#include <QString>

namespace kestrix::l10n {
class AppLocalizations;
}

namespace kestrix::core {

// Parses a local date-time written "yyyy-MM-dd HH:mm:ss" at the start of `text`;
// whatever follows the seconds is ignored. Text that does not start with a valid date
// and time in that pattern throws FormatException.
QDateTime getDateFromString(const QString& text);

// The date-time that the file name of `path` (its last component, extension included)
// starts with, as getDateFromString() reads it: ".../2024-05-01 10:20:30.jpg" gives
// 1 May 2024 10:20:30 local time.
QDateTime getDateFromPath(const QString& path);

// The age of `date` seen from `now` in the language of `texts`: "1 minute ago" under a
// minute (and for dates in the future), then "<n> minutes", "hours", "days" ago; from 30
// days on "<days / 30> months ago", from 365 days on "<days / 365> years ago", each with the
// language's plural form and digits. Units are whole and truncated.
QString toTimeSinceString(const l10n::AppLocalizations& texts, const QDateTime& date,
                          const QDateTime& now = QDateTime::currentDateTime());

}  // namespace kestrix::core
