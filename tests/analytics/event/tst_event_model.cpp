/*
 * Tests stamping, timestamp text and merging. applyRawEventData gives an event a version-4 UUID
 * message id and a timestamp only where these are unset. formatEventTimestamp writes local time
 * with milliseconds and adds microseconds only when they are nonzero. mergeContext and
 * mergeUserTraits combine a newer value with an older one: newer fields win, some fall back to the
 * older value, and custom maps follow their own rules.
 */
#include <QRegularExpression>
#include <QTest>
#include <set>

#include "analytics/event/event_merge.h"
#include "analytics/event/raw_event_data.h"
#include "analytics/event/track_event.h"
#include "runner/test_registry.h"

namespace tst_event_model {

using namespace kestrix::analytics;

namespace {

// Every context built here carries custom {"old": true}, so the merge test can show that context
// custom maps are not carried into the result.
Context contextWith(const QString& model, std::optional<QString> advertisingId, qint64 height,
                    std::optional<double> density) {
  Context context;
  context.device.model = model;
  context.device.advertisingId = std::move(advertisingId);
  context.screen.height = height;
  context.screen.width = 390;
  context.screen.density = density;
  context.custom = Json{{"old", true}};
  return context;
}

}  // namespace

class TestEventModel : public QObject {
  Q_OBJECT

 private slots:
  void stampingGivesUniqueIdsAndKeepsGivenOnes() {
    std::set<QString> ids;
    const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    // All 200 stamped events must get distinct ids that match the version-4 shape (the third group
    // starts with 4) and must get a timestamp.
    for (int i = 0; i < 200; ++i) {
      TrackEvent event(QStringLiteral("E"));
      applyRawEventData(event);
      QVERIFY(uuid.match(*event.messageId).hasMatch());
      QVERIFY(event.timestamp);
      ids.insert(*event.messageId);
    }
    QCOMPARE(ids.size(), std::size_t(200));

    // An event that already has a message id and timestamp keeps both unchanged.
    TrackEvent given(QStringLiteral("E"));
    given.messageId = QStringLiteral("kept-id");
    given.timestamp = QStringLiteral("2024-05-06T14:03:07.120");
    applyRawEventData(given);
    QCOMPARE(*given.messageId, QStringLiteral("kept-id"));
    QCOMPARE(*given.timestamp, QStringLiteral("2024-05-06T14:03:07.120"));
  }

  // Each row gives the milliseconds and the extra microseconds within that millisecond. The
  // fraction has three digits when the extra is zero and six otherwise; for example 7 ms plus 30
  // µs gives ".007030".
  void timestampHasMicrosecondsOnlyWhenNotZero_data() {
    QTest::addColumn<int>("millis");
    QTest::addColumn<qint64>("microsWithinMilli");
    QTest::addColumn<QString>("fraction");
    QTest::newRow("zero") << 120 << qint64(0) << ".120";
    QTest::newRow("some") << 120 << qint64(455) << ".120455";
    QTest::newRow("one") << 120 << qint64(1) << ".120001";
    QTest::newRow("start of the second") << 0 << qint64(0) << ".000";
    QTest::newRow("leading zeros") << 7 << qint64(30) << ".007030";
    QTest::newRow("end of the second") << 999 << qint64(999) << ".999999";
  }

  void timestampHasMicrosecondsOnlyWhenNotZero() {
    QFETCH(int, millis);
    QFETCH(qint64, microsWithinMilli);
    QFETCH(QString, fraction);
    // The time is built in the machine's local zone, so the expected local text does not depend on
    // where the test runs. The microseconds are then added on top of the epoch milliseconds.
    const QDateTime local(QDate(2024, 5, 6), QTime(14, 3, 7, millis), Qt::LocalTime);
    const std::chrono::system_clock::time_point time{
        std::chrono::microseconds(local.toMSecsSinceEpoch() * 1000 + microsWithinMilli)};
    QCOMPARE(formatEventTimestamp(time), QStringLiteral("2024-05-06T14:03:07") + fraction);
    // The next second, and back: each has its own local time.
    QCOMPARE(formatEventTimestamp(time + std::chrono::seconds(1)),
             QStringLiteral("2024-05-06T14:03:08") + fraction);
    // Formatting the first time again after a later one must give the same text, so no state from
    // one call leaks into the next.
    QCOMPARE(formatEventTimestamp(time), QStringLiteral("2024-05-06T14:03:07") + fraction);
  }

  void mergingContextsKeepsStoredDeviceAndScreenValues() {
    const Context newer =
        contextWith(QStringLiteral("iPhone16,1"), std::nullopt, 852, std::nullopt);
    Context older = contextWith(QStringLiteral("iPhone15,2"), QStringLiteral("ad-id"), 844, 3.0);
    older.instanceId = QStringLiteral("older-instance");
    // The newer context supplies model and height. Its unset advertising id and density fall back
    // to the older "ad-id" and 3.0, and the older instance id is kept. Both custom maps come out
    // empty even though the inputs held {"old": true}.
    const Context merged = mergeContext(newer, older);
    QCOMPARE(merged.device.model, QStringLiteral("iPhone16,1"));
    QCOMPARE(merged.device.advertisingId, QStringLiteral("ad-id"));
    QCOMPARE(merged.screen.height, 852);
    QCOMPARE(merged.screen.density, 3.0);
    QCOMPARE(merged.instanceId, QStringLiteral("older-instance"));
    QVERIFY(merged.custom.empty());
    QVERIFY(merged.device.custom.empty());
    // The merge leaves its input values unchanged.
    QCOMPARE(older.device.advertisingId, QStringLiteral("ad-id"));  // inputs unchanged
  }

  void mergingTraitsTakesWholeCustomMaps_data() {
    QTest::addColumn<QString>("newerCustom");
    QTest::addColumn<QString>("olderCustom");
    QTest::addColumn<QString>("mergedCustom");
    QTest::newRow("newer empty") << "{}"
                                 << R"({"a":1,"b":2})"
                                 << R"({"a":1,"b":2})";
    QTest::newRow("newer one key") << R"({"c":3})"
                                   << R"({"a":1,"b":2})"
                                   << R"({"c":3})";
  }

  // The custom map is taken whole from the newer traits unless that map is empty, and the maps are
  // never combined key by key: {"c":3} over {"a":1,"b":2} gives {"c":3}.
  void mergingTraitsTakesWholeCustomMaps() {
    QFETCH(QString, newerCustom);
    QFETCH(QString, olderCustom);
    QFETCH(QString, mergedCustom);
    UserTraits newer;
    newer.custom = Json::parse(newerCustom.toStdString());
    UserTraits older;
    older.custom = Json::parse(olderCustom.toStdString());
    QCOMPARE(QString::fromStdString(mergeUserTraits(newer, older).custom.dump()), mergedCustom);
  }

  // When only the older traits have an address, it is kept whole, custom included. When both have
  // one, fields combine one by one with newer winning, but the combined address has an empty
  // custom map.
  void mergingTraitsCombinesAddressesFieldByField() {
    Address olderAddress;
    olderAddress.city = QStringLiteral("Paris");
    olderAddress.street = QStringLiteral("Rue A");
    olderAddress.custom = Json{{"zip4", "1"}};
    UserTraits older;
    older.address = olderAddress;
    older.email = QStringLiteral("old@example.com");

    // These newer traits set only a name, so address and email come from the older traits.
    UserTraits onlyOlder;
    onlyOlder.name = QStringLiteral("New Name");
    const UserTraits keptWhole = mergeUserTraits(onlyOlder, older);
    QCOMPARE(*keptWhole.address, olderAddress);
    QCOMPARE(keptWhole.name, QStringLiteral("New Name"));
    QCOMPARE(keptWhole.email, QStringLiteral("old@example.com"));

    UserTraits both;
    both.address = Address{};
    both.address->city = QStringLiteral("Lyon");
    const UserTraits combined = mergeUserTraits(both, older);
    QCOMPARE(combined.address->city, QStringLiteral("Lyon"));
    QCOMPARE(combined.address->street, QStringLiteral("Rue A"));
    QVERIFY(combined.address->custom.empty());
  }
};

KESTRIX_CORE_TEST(TestEventModel)

}  // namespace tst_event_model

#include "tst_event_model.moc"
