#include <QTest>

#include "kestrix_core/common/date_text.h"
#include "kestrix_core/common/format_exception.h"
#include "runner/test_registry.h"

namespace tst_date_text {

using namespace kestrix::core;

class TestDateText : public QObject {
  Q_OBJECT

 private slots:
  void parsesThePattern_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime may1(QDate(2024, 5, 1), QTime(10, 20, 30), Qt::LocalTime);
    QTest::newRow("exact") << "2024-05-01 10:20:30" << may1;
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
    QTest::newRow("prefix") << "IMG 2024-05-01 10:20:30.jpg";
    QTest::newRow("no seconds") << "2024-05-01 10:20";
    QTest::newRow("T separator") << "2024-05-01T10:20:30";
    QTest::newRow("one-digit month") << "2024-5-01 10:20:30";
    QTest::newRow("month 13") << "2024-13-01 10:20:30";
    QTest::newRow("hour 24") << "2024-05-01 24:00:00";
    QTest::newRow("February 30") << "2024-02-30 10:20:30";
  }

  void rejectsOtherText() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(FormatException, getDateFromString(text));
    QVERIFY_THROWS_EXCEPTION(FormatException, getDateFromPath(QStringLiteral("/photos/") + text));
  }

  void pathUsesOnlyTheLastComponent() {
    QVERIFY_THROWS_EXCEPTION(FormatException,
                             getDateFromPath(QStringLiteral("/2024-05-01 10:20:30/photo.jpg")));
  }

  void timeSince_data() {
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<QString>("expected");
    constexpr qint64 minute = 60, hour = 3600, day = 86400;
    QTest::newRow("future") << -5 * day << "1 minute ago";
    QTest::newRow("now") << qint64(0) << "1 minute ago";
    QTest::newRow("59 s") << qint64(59) << "1 minute ago";
    QTest::newRow("61 s") << qint64(61) << "1 minute ago";
    QTest::newRow("2 min") << 2 * minute << "2 minutes ago";
    QTest::newRow("59 min 59 s") << hour - 1 << "59 minutes ago";
    QTest::newRow("1 h") << hour << "1 hour ago";
    QTest::newRow("2 h") << 2 * hour << "2 hours ago";
    QTest::newRow("23 h 59 min") << day - minute << "23 hours ago";
    QTest::newRow("1 day") << day << "1 day ago";
    QTest::newRow("29 days") << 29 * day << "29 days ago";
    QTest::newRow("30 days") << 30 * day << "1 month ago";
    QTest::newRow("45 days") << 45 * day << "1 month ago";
    QTest::newRow("60 days") << 60 * day << "2 months ago";
    QTest::newRow("364 days") << 364 * day << "12 months ago";
    QTest::newRow("365 days") << 365 * day << "1 year ago";
    QTest::newRow("730 days") << 730 * day << "2 years ago";
  }

  void timeSince() {
    QFETCH(qint64, secondsAgo);
    QFETCH(QString, expected);
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 30), Qt::UTC);
    QCOMPARE(toTimeSinceString(now.addSecs(-secondsAgo), now), expected);
  }
};

KESTRIX_CORE_TEST(TestDateText)

}  // namespace tst_date_text

#include "tst_date_text.moc"
