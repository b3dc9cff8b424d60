/*
 * Turns timestamp text into local date-times, and ages into localized phrases. Parsing uses one
 * anchored pattern plus QDate and QTime validity checks. Any failure, including a well-formed but
 * impossible date, ends in a single FormatException.
 */
#include "kestrix_core/common/date_text.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "kestrix_core/common/format_exception.h"
#include "l10n/app_localizations.h"

namespace kestrix::core {

QDateTime getDateFromString(const QString& text) {
  static const QRegularExpression pattern(
      QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (match.hasMatch()) {
    const auto number = [&match](int group) { return match.captured(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    // The pattern accepts any digits, so these checks reject values such as month 13 or hour 25;
    // "2024-02-30 10:00:00" fails here.
    if (date.isValid() && time.isValid()) {
      const QDateTime result(date, time, Qt::LocalTime);
      // A valid date and time can still form an invalid local date-time, for example a time
      // skipped by a daylight-saving change.
      if (result.isValid()) return result;
    }
  }
  throw FormatException(QStringLiteral("Trying to read yyyy-MM-dd HH:mm:ss from ") + text);
}

QDateTime getDateFromPath(const QString& path) {
  return getDateFromString(QFileInfo(path).fileName());
}

QString toTimeSinceString(const l10n::AppLocalizations& texts, const QDateTime& date, const QDateTime& now) {
  // This is negative for a future date, so every unit falls below its threshold and the first
  // branch answers one minute.
  const qint64 milliseconds = date.msecsTo(now);
  const qint64 seconds = milliseconds / 1000;
  const qint64 minutes = milliseconds / 60'000;
  const qint64 hours = milliseconds / 3'600'000;
  const qint64 days = milliseconds / 86'400'000;
  // Each unit is derived separately from the milliseconds: 90 minutes gives minutes 90 and hours
  // 1, so the answer is 1 hour.
  if (seconds < 60) return texts.screenUnlockPhotoAgeMinutes(1);
  if (minutes < 60) return texts.screenUnlockPhotoAgeMinutes(int(minutes));
  if (hours < 24) return texts.screenUnlockPhotoAgeHours(int(hours));
  if (days < 30) return texts.screenUnlockPhotoAgeDays(int(days));
  // A month counts as 30 days: 45 days give 1 month, 364 days give 12 months, and 365 days give 1
  // year.
  if (days < 365) return texts.screenUnlockPhotoAgeMonths(int(days / 30));
  return texts.screenUnlockPhotoAgeYears(int(days / 365));
}

}  // namespace kestrix::core
