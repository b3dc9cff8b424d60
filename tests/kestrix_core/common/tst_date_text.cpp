/*
 * Checks two things: parsing a "yyyy-MM-dd HH:mm:ss" timestamp that starts a text or a path's last
 * component, and the localized "time ago" text between two instants. Each parse row goes both to
 * getDateFromString and, with a directory in front, to getDateFromPath, so the two must agree.
 * Each rejected row must throw FormatException from both. The time-since rows fix a UTC "now" and
 * look up the texts for the row's language.
 */
#include <QTest>

#include "kestrix_core/common/date_text.h"
#include "kestrix_core/common/format_exception.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "runner/test_registry.h"

namespace tst_date_text {

using namespace kestrix::core;

class TestDateText : public QObject {
  Q_OBJECT

 private slots:
  void parsesThePattern_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    // Parsed results are expected in local time: the digits are read as wall-clock time in the
    // local zone.
    const QDateTime may1(QDate(2024, 5, 1), QTime(10, 20, 30), Qt::LocalTime);
    QTest::newRow("exact") << "2024-05-01 10:20:30" << may1;
    // Anything after the seconds is ignored, so a file extension or a fraction of a second neither
    // changes the result nor causes a rejection.
    QTest::newRow("extension ignored") << "2024-05-01 10:20:30.jpg" << may1;
    QTest::newRow("fraction ignored") << "2024-05-01 10:20:30.123456" << may1;
    QTest::newRow("midnight") << "2023-12-31 00:00:00"
                              << QDateTime(QDate(2023, 12, 31), QTime(0, 0), Qt::LocalTime);
  }

  void parsesThePattern() {
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    QCOMPARE(getDateFromString(text), expected);
    QCOMPARE(getDateFromPath(QStringLiteral("/data/photos/acc-1/") + text), expected);
  }

  void rejectsOtherText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    // The timestamp must open the text: a leading word rejects it even though the pattern appears
    // later.
    QTest::newRow("prefix") << "IMG 2024-05-01 10:20:30.jpg";
    QTest::newRow("no seconds") << "2024-05-01 10:20";
    QTest::newRow("T separator") << "2024-05-01T10:20:30";
    QTest::newRow("one-digit month") << "2024-5-01 10:20:30";
    // Text with the right shape that names no real date or time is rejected, not rolled over to a
    // later date.
    QTest::newRow("month 13") << "2024-13-01 10:20:30";
    QTest::newRow("hour 24") << "2024-05-01 24:00:00";
    // 2024 is a leap year, yet February still has no 30th.
    QTest::newRow("February 30") << "2024-02-30 10:20:30";
  }

  void rejectsOtherText() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(FormatException, getDateFromString(text));
    QVERIFY_THROWS_EXCEPTION(FormatException, getDateFromPath(QStringLiteral("/photos/") + text));
  }

  // Only the last path component is parsed. A timestamp used as a directory name, with a file name
  // after it, still throws.
  void pathUsesOnlyTheLastComponent() {
    QVERIFY_THROWS_EXCEPTION(FormatException,
                             getDateFromPath(QStringLiteral("/2024-05-01 10:20:30/photo.jpg")));
  }

  void timeSince_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<QString>("expected");
    constexpr qint64 minute = 60, hour = 3600, day = 86400;
    // The catalogues' plural forms and digits.
    QTest::newRow("ar now") << "ar" << qint64(0) << QString::fromUtf8("منذ دقيقة");
    QTest::newRow("ar 2 min") << "ar" << 2 * minute << QString::fromUtf8("منذ دقيقتين");
    QTest::newRow("ar 5 h") << "ar" << 5 * hour << QString::fromUtf8("منذ ٥ ساعات");
    QTest::newRow("ar 11 days") << "ar" << 11 * day << QString::fromUtf8("منذ ١١ يومًا");
    QTest::newRow("pl 5 min") << "pl" << 5 * minute << QString::fromUtf8("5 minut temu");
    QTest::newRow("pl 2 years") << "pl" << 730 * day << QString::fromUtf8("2 lata temu");
    QTest::newRow("de 1 h") << "de" << hour << "vor 1 Stunde";
    // In English:
    QTest::newRow("future") << "en" << -5 * day << "1 minute ago";
    QTest::newRow("now") << "en" << qint64(0) << "1 minute ago";
    QTest::newRow("59 s") << "en" << qint64(59) << "1 minute ago";
    QTest::newRow("61 s") << "en" << qint64(61) << "1 minute ago";
    QTest::newRow("2 min") << "en" << 2 * minute << "2 minutes ago";
    // Units are truncated, not rounded: 3599 s is 59 whole minutes, not one hour, and 86340 s is
    // 23 hours.
    QTest::newRow("59 min 59 s") << "en" << hour - 1 << "59 minutes ago";
    QTest::newRow("1 h") << "en" << hour << "1 hour ago";
    QTest::newRow("2 h") << "en" << 2 * hour << "2 hours ago";
    QTest::newRow("23 h 59 min") << "en" << day - minute << "23 hours ago";
    QTest::newRow("1 day") << "en" << day << "1 day ago";
    QTest::newRow("29 days") << "en" << 29 * day << "29 days ago";
    // Months count as 30 days and years as 365: 45 days give 1 month, 364 days give 12 months (364
    // / 30 truncated), and 365 days give 1 year.
    QTest::newRow("30 days") << "en" << 30 * day << "1 month ago";
    QTest::newRow("45 days") << "en" << 45 * day << "1 month ago";
    QTest::newRow("60 days") << "en" << 60 * day << "2 months ago";
    QTest::newRow("364 days") << "en" << 364 * day << "12 months ago";
    QTest::newRow("365 days") << "en" << 365 * day << "1 year ago";
    QTest::newRow("730 days") << "en" << 730 * day << "2 years ago";
  }

  void timeSince() {
    QFETCH(QString, language);
    QFETCH(qint64, secondsAgo);
    QFETCH(QString, expected);
    // A fixed "now" makes the rows independent of the clock. The tested instant is secondsAgo
    // before it, so a negative value lies in the future.
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC);
    // The result is dereferenced with no check, so each language used in the rows needs a
    // catalogue.
    const auto texts = kestrix::l10n::lookupAppLocalizations(QLocale(language));
    QCOMPARE(toTimeSinceString(*texts, now.addSecs(-secondsAgo), now), expected);
  }
};

KESTRIX_CORE_TEST(TestDateText)

}  // namespace tst_date_text

#include "tst_date_text.moc"
