/*
 * Checks how the breach-monitor records read, write and show their data. The JSON rows run
 * `EmailSarvDataModel::fromJson` over edited copies of a sample scan item: some must parse to
 * given values, the others must throw `TypeException`. Other slots check that `toJson` keeps key
 * order, that breach dates are optional, and how card numbers are masked. The storage slots write
 * through `EmailSarvDataModelAdapter` with a registry rebuilt before each test function, then read
 * the bytes back whole, reordered, or with one index removed or replaced.
 */
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>

#include "kestrix_core/common/type_exception.h"
#include "kestrix_core/sarv/data_models/add_email_response.h"
#include "kestrix_core/sarv/data_models/email_sarv_data_model_adapter.h"
#include "kestrix_core/sarv/sarv_samples.h"
#include "platform/storage/adapter_registry.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_sarv_records {

using namespace kestrix::core;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;

namespace {

// Applies `edit` to a sample scan item's JSON.
Json editedScanItem(const std::function<void(Json&)>& edit) {
  // `json` is a local copy, so edits made for one data row never reach the sample or another row.
  Json json = sarv_samples::scanItemJson();
  edit(json);
  return json;
}

// Encodes any index-to-value map with the test's registry, so the adapter can be handed records it
// never writes itself, such as one with an index missing or holding the wrong type.
QByteArray writtenFields(const QMap<int, QVariant>& fields, const AdapterRegistry& registry) {
  BinaryWriter writer(registry);
  writer.writeFields(fields);
  return writer.takeData();
}

}  // namespace

class TestSarvRecords : public QObject {
  Q_OBJECT

 private slots:
  // Qt runs `init` before every test function, so each one starts with a fresh registry that holds
  // only the scan-item adapter; `emplace` replaces the previous registry.
  void init() {
    registry_.emplace();
    registry_->registerAdapter(std::make_shared<EmailSarvDataModelAdapter>());
  }

  // Rows with `parses` false must throw, and their other columns are not read; an invalid
  // `siteFlag` means the parsed item has no site flag at all.
  void scanItemReadsItsEdgeCases_data() {
    QTest::addColumn<Json>("json");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<qint64>("breachCount");
    QTest::addColumn<QVariant>("siteFlag");
    const QVariant none;
    QTest::newRow("complete") << sarv_samples::scanItemJson() << true << qint64(4) << QVariant(false);
    QTest::newRow("site flag absent") << editedScanItem([](Json& j) { j.erase("has_new_breaches_with_site"); })
                                      << true << qint64(4) << none;
    QTest::newRow("site flag null") << editedScanItem([](Json& j) { j["has_new_breaches_with_site"] = nullptr; })
                                    << true << qint64(4) << none;
    // A JSON number with a fraction is taken as a count and cut toward zero: 5.0 gives 5, 3.9
    // gives 3 and -2.7 gives -2.
    QTest::newRow("count 5.0") << editedScanItem([](Json& j) { j["breach_count"] = 5.0; }) << true << qint64(5)
                               << QVariant(false);
    QTest::newRow("count 3.9 truncates") << editedScanItem([](Json& j) { j["breach_count"] = 3.9; }) << true
                                         << qint64(3) << QVariant(false);
    QTest::newRow("count -2.7 truncates toward zero") << editedScanItem([](Json& j) { j["breach_count"] = -2.7; })
                                                      << true << qint64(-2) << QVariant(false);
    // From here on every row must be refused: a missing required key, null in a field that cannot
    // be null, a count given as text, values no `qint64` can hold, a mixed type list, and a site
    // flag given as text.
    QTest::newRow("updated_at missing") << editedScanItem([](Json& j) { j.erase("updated_at"); }) << false
                                        << qint64(0) << none;
    QTest::newRow("verified null") << editedScanItem([](Json& j) { j["is_verified"] = nullptr; }) << false
                                   << qint64(0) << none;
    QTest::newRow("count as text") << editedScanItem([](Json& j) { j["breach_count"] = "4"; }) << false
                                   << qint64(0) << none;
    // 18446744073709551615 is 2^64 − 1, which is above the largest `qint64`, 9223372036854775807.
    QTest::newRow("count above 64 bits") << editedScanItem([](Json& j) { j["breach_count"] = 18446744073709551615ULL; })
                                         << false << qint64(0) << none;
    QTest::newRow("count 1e30") << editedScanItem([](Json& j) { j["scan_date"] = 1e30; }) << false << qint64(0)
                                << none;
    QTest::newRow("type list with a number") << editedScanItem([](Json& j) { j["types"] = Json::array({"a", 1}); })
                                             << false << qint64(0) << none;
    QTest::newRow("site flag as text") << editedScanItem([](Json& j) { j["has_new_breaches_with_site"] = "yes"; })
                                       << false << qint64(0) << none;
  }

  void scanItemReadsItsEdgeCases() {
    QFETCH(Json, json);
    QFETCH(bool, parses);
    QFETCH(qint64, breachCount);
    QFETCH(QVariant, siteFlag);
    if (!parses) {
      QVERIFY_THROWS_EXCEPTION(TypeException, EmailSarvDataModel::fromJson(json));
      return;
    }
    const EmailSarvDataModel item = EmailSarvDataModel::fromJson(json);
    QCOMPARE(item.breachCount, breachCount);
    // An absent key and a JSON null give the same result, an empty optional, which matches the
    // invalid `QVariant` used in those rows.
    QCOMPARE(item.hasNewBreachesWithSite.has_value(), siteFlag.isValid());
    if (siteFlag.isValid()) QCOMPARE(*item.hasNewBreachesWithSite, siteFlag.toBool());
  }

  // `ordered_json` keeps keys in insertion order, so equal dumps show that `toJson` writes the
  // same keys in the same order and writes the null site flag as null instead of leaving it out.
  void recordsWriteTheirKeysInWireOrder() {
    const Json scanItem = editedScanItem([](Json& j) { j["has_new_breaches_with_site"] = nullptr; });
    QCOMPARE(QString::fromStdString(EmailSarvDataModel::fromJson(scanItem).toJson().dump()),
             QString::fromStdString(scanItem.dump()));
    const Json breach = sarv_samples::breachJson();
    QCOMPARE(QString::fromStdString(BreachDataModel::fromJson(breach).toJson().dump()),
             QString::fromStdString(breach.dump()));
    QCOMPARE(AddEmailResponse::fromJson(Json{{"id", "n-1"}}).toJson(), (Json{{"id", "n-1"}}));
    // A numeric id is refused, not turned into text.
    QVERIFY_THROWS_EXCEPTION(TypeException, AddEmailResponse::fromJson(Json{{"id", 7}}));
    QVERIFY(EmailSarvDataModel::fromJson(scanItem).copyWithVerified().isVerified);
  }

  void breachOptionalDatesAndRequiredTexts() {
    Json json = sarv_samples::breachJson();
    json.erase("breached_at");
    json.erase("status_updated_at");
    const BreachDataModel breach = BreachDataModel::fromJson(json);
    // Without the two date keys the breach still parses with both dates empty, but a null
    // `phone_number` is refused.
    QVERIFY(!breach.breachedAt && !breach.statusUpdatedAt);
    json["phone_number"] = nullptr;
    QVERIFY_THROWS_EXCEPTION(TypeException, BreachDataModel::fromJson(json));
  }

  // A non-empty `lastFour` wins and is shown as given, even when it is short; otherwise the last
  // four characters of `number` are shown, and a number shorter than four gives an empty string.
  void masksTheCardNumber_data() {
    QTest::addColumn<QString>("lastFour");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("masked");
    QTest::newRow("last four wins") << "4242" << "5555666677778888" << "**** **** **** 4242";
    QTest::newRow("last four kept as given") << "12" << "" << "**** **** **** 12";
    QTest::newRow("16-digit number") << "" << "5555666677778888" << "**** **** **** 8888";
    QTest::newRow("4-digit number") << "" << "1234" << "**** **** **** 1234";
    QTest::newRow("3-digit number") << "" << "123" << "";
    // Each emoji takes two UTF-16 units, so the expected text shows that the last four whole
    // characters are kept ('1', '2' and both emoji), not the last four code units.
    QTest::newRow("last four whole characters") << "" << QString::fromUtf8("5555 12😀😀") << QString::fromUtf8("**** **** **** 12😀😀");
    QTest::newRow("none") << "" << "" << "";
  }

  void masksTheCardNumber() {
    QFETCH(QString, lastFour);
    QFETCH(QString, number);
    QFETCH(QString, masked);
    BreachDataModel breach = sarv_samples::breach();
    breach.creditCardLastFour = lastFour;
    breach.creditCardNumber = number;
    QCOMPARE(breach.getCreditCard(), masked);
  }

  // The same `item` is changed between rows, so the third row has no site flag and, in addition,
  // an empty type list.
  void storedRecordRoundTrips_data() {
    QTest::addColumn<EmailSarvDataModel>("item");
    EmailSarvDataModel item = sarv_samples::scanItem();
    QTest::newRow("site flag false") << item;
    item.hasNewBreachesWithSite = true;
    QTest::newRow("site flag true") << item;
    item.hasNewBreachesWithSite.reset();
    item.types.clear();
    QTest::newRow("site flag null, no types") << item;
  }

  void storedRecordRoundTrips() {
    QFETCH(EmailSarvDataModel, item);
    BinaryWriter writer(*registry_);
    EmailSarvDataModelAdapter().write(writer, item);
    // The leading byte counts the index/value pairs that follow: 18 pairs, for indices 0 to 17.
    QCOMPARE(quint8(writer.data().at(0)), quint8(18));
    BinaryReader fields(writer.data(), *registry_);
    QCOMPARE(fields.readFields().keys().size(), 18);  // index 17 written even when null

    // A second reader starts over from the first byte, because `fields` has already used up the
    // data. The read must give back an equal item and consume every byte.
    BinaryReader reader(writer.data(), *registry_);
    QVERIFY(EmailSarvDataModelAdapter().read(reader) == item);
    QVERIFY(reader.atEnd());
  }

  void storedRecordReadsPairsInAnyOrderAndRefusesGaps() {
    const EmailSarvDataModel item = sarv_samples::scanItem();
    BinaryWriter writer(*registry_);
    EmailSarvDataModelAdapter().write(writer, item);
    BinaryReader original(writer.data(), *registry_);
    QMap<int, QVariant> fields = original.readFields();

    // Written backwards, without index 17: still the same record with no site flag.
    BinaryWriter backwards(*registry_);
    // The leading count of 17 announces the 17 pairs written below, from index 16 down to 0. Index
    // 17 is never written, so the site flag reads as empty.
    backwards.writeByte(17);
    for (int index = 16; index >= 0; --index) {
      backwards.writeByte(quint8(index));
      backwards.write(fields.value(index));
    }
    BinaryReader reader(backwards.data(), *registry_);
    EmailSarvDataModel expected = item;
    expected.hasNewBreachesWithSite.reset();
    QVERIFY(EmailSarvDataModelAdapter().read(reader) == expected);

    // Each variant changes one index: 16 is removed, leaving a gap, while 4 and 13 get an integer
    // in place of their value. Each must raise `StorageError` instead of producing a record.
    for (const auto& [index, value] : QList<std::pair<int, QVariant>>{{16, QVariant()}, {4, QVariant(qint64(1))},
                                                                         {13, QVariant(qint64(2))}}) {
      QMap<int, QVariant> broken = fields;
      if (value.isValid()) broken[index] = value; else broken.remove(index);
      const QByteArray bytes = writtenFields(broken, *registry_);
      BinaryReader brokenReader(bytes, *registry_);
      QVERIFY_THROWS_EXCEPTION(StorageError, EmailSarvDataModelAdapter().read(brokenReader));
    }
  }

 private:
  std::optional<AdapterRegistry> registry_;
};

KESTRIX_CORE_TEST(TestSarvRecords)

}  // namespace tst_sarv_records

#include "tst_sarv_records.moc"
