/*
 * Checks the value model behind the channels: integers of different widths compare and hash as
 * equal numbers but stay apart from doubles. EncodableMap keeps insertion order, takes any value
 * as key and compares without regard to order. Custom values compare by content only when their
 * type has operator==. Conversion to and from ordered JSON and QVariant is checked, along with the
 * values that cannot be converted and throw std::invalid_argument.
 */
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>
#include <stdexcept>

#include "channel_test_support.h"
#include "platform/channels/encodable_conversions.h"
#include "platform/channels/encodable_value.h"
#include "runner/test_registry.h"

namespace tst_encodable_value {

using namespace kestrix::platform;

namespace {

// Lists the keys in iteration order, which the order tests compare against.
QList<EncodableValue> keysOf(const EncodableMap& map) {
  QList<EncodableValue> keys;
  for (const auto& [key, value] : map) keys.append(key);
  return keys;
}

// Lacking operator==, a copy of an Opaque compares equal to it, while one built separately with
// the same field does not.
struct Opaque {  // no operator==
  int n = 0;
};

}  // namespace

class TestEncodableValue : public QObject {
  Q_OBJECT

 private slots:
  void integersKeepTheirWidthButCompareByNumber();
  void mapKeepsInsertionOrder();
  void mapLooksUpAnyKey();
  void mapEqualityIgnoresOrder();
  void customValuesCompareByContent();
  void jsonConversionKeepsOrderAndNumberKinds();
  void qvariantConversion();
  void unconvertibleValuesThrow_data();
  void unconvertibleValuesThrow();
};

void TestEncodableValue::integersKeepTheirWidthButCompareByNumber() {
  QVERIFY(EncodableValue(qint64(5)).holds<qint64>());
  QVERIFY(EncodableValue(std::int64_t(5)).holds<qint64>());
  // A short is widened to qint32.
  QVERIFY(EncodableValue(short(5)).holds<qint32>());
  // An unsigned int is held as qint64, a width that fits every unsigned 32-bit value.
  QVERIFY(EncodableValue(5u).holds<qint64>());
  // Equality and hash go by numeric value across widths, so an int32 and an int64 act as the same
  // map key.
  QCOMPARE(EncodableValue(qint64(5)), EncodableValue(5));
  QCOMPARE(EncodableValue(qint64(5)).hash(), EncodableValue(5).hash());
  // An integer never equals a double of the same value.
  QVERIFY(!(EncodableValue(5) == EncodableValue(5.0)));
  QCOMPARE(EncodableValue(5).toInt64(), std::optional<qint64>(5));
  QCOMPARE(EncodableValue("5").toInt64(), std::nullopt);
  // A string literal is held as QString rather than turned into bool through pointer conversion.
  QVERIFY(EncodableValue("text").holds<QString>());  // not bool
  QCOMPARE(EncodableValue(std::vector<std::int64_t>{1, 2}),
           EncodableValue(std::vector<qint64>{1, 2}));
  // Positive and negative zero hash alike.
  QCOMPARE(EncodableValue(0.0).hash(), EncodableValue(-0.0).hash());
}

void TestEncodableValue::mapKeepsInsertionOrder() {
  EncodableMap map{{"z", 1}, {"a", 2}, {"m", 3}};
  map.insert("a", 20);  // replacing keeps the position
  // operator[] appends a new key at the end.
  map["new"] = 4;
  QCOMPARE(keysOf(map), (QList<EncodableValue>{"z", "a", "m", "new"}));
  QCOMPARE(map.value("a"), EncodableValue(20));

  // remove reports whether the key was there, so a second remove returns false.
  QVERIFY(map.remove("z"));
  QVERIFY(!map.remove("z"));
  QCOMPARE(keysOf(map), (QList<EncodableValue>{"a", "m", "new"}));
  QCOMPARE(map.value("m"), EncodableValue(3));  // the index follows the shift
  QCOMPARE(map.size(), 3);
}

void TestEncodableValue::mapLooksUpAnyKey() {
  EncodableMap map;
  // Null, integers, lists, maps and doubles are all accepted as keys.
  map.insert(nullptr, "null");
  map.insert(qint64(7), "seven");
  map.insert(EncodableList{1, "x"}, "list");
  map.insert(EncodableMap{{"k", true}}, "map");
  map.insert(1.5, "double");

  QCOMPARE(map.value(7), EncodableValue("seven"));  // int32 finds the int64 key
  QCOMPARE(map.value(EncodableList{1, "x"}), EncodableValue("list"));
  QCOMPARE(map.value(EncodableMap{{"k", true}}), EncodableValue("map"));
  QCOMPARE(map.value(EncodableValue()), EncodableValue("null"));
  QCOMPARE(map.value(1.5), EncodableValue("double"));
  // The string "7" is not the number 7.
  QVERIFY(!map.contains("7"));
  // Lists compare element by element in order, so the reversed list misses, and find returns a
  // null pointer for a miss.
  QVERIFY(map.find(EncodableList{"x", 1}) == nullptr);
  // value on a missing key gives a null value, the same as a stored null, so only contains tells
  // the two apart.
  QCOMPARE(map.value("absent"), EncodableValue());
}

void TestEncodableValue::mapEqualityIgnoresOrder() {
  const EncodableMap a{{"x", 1}, {"y", EncodableList{2}}};
  const EncodableMap b{{"y", EncodableList{2}}, {"x", qint64(1)}};
  // The maps are equal and hash alike despite their order, with int32 1 matching qint64 1.
  QCOMPARE(EncodableValue(a), EncodableValue(b));
  QCOMPARE(EncodableValue(a).hash(), EncodableValue(b).hash());
  // A missing key or a differing value makes maps unequal.
  QVERIFY(!(EncodableValue(a) == EncodableValue(EncodableMap{{"x", 1}})));
  QVERIFY(!(EncodableValue(a) == EncodableValue(EncodableMap{{"x", 1}, {"y", EncodableList{3}}})));
}

void TestEncodableValue::customValuesCompareByContent() {
  const CustomEncodableValue point(QPoint(1, 2));
  // QPoint has operator==, so values built separately with equal content compare equal.
  QVERIFY(point == CustomEncodableValue(QPoint(1, 2)));
  QVERIFY(!(point == CustomEncodableValue(QPoint(2, 1))));
  // Values of different types never compare equal, even with the same numbers.
  QVERIFY(!(point == CustomEncodableValue(QSize(1, 2))));
  QCOMPARE(*EncodableValue(point).customIf<QPoint>(), QPoint(1, 2));
  // customIf returns null when the held type differs.
  QVERIFY(EncodableValue(point).customIf<QSize>() == nullptr);

  const CustomEncodableValue opaque(Opaque{1});
  const CustomEncodableValue copy = opaque;
  QVERIFY(opaque == copy);
  QVERIFY(!(opaque == CustomEncodableValue(Opaque{1})));
}

void TestEncodableValue::jsonConversionKeepsOrderAndNumberKinds() {
  // An ordered_json object keeps its key order, which fromJson carries into the EncodableMap.
  const auto json = nlohmann::ordered_json::parse(
      R"({"z":1,"a":1.0,"big":9007199254740993,"list":[true,null,"t"],"nested":{"k":"v"}})");
  const EncodableValue value = fromJson(json);
  const auto& map = value.get<EncodableMap>();
  QCOMPARE(keysOf(map), (QList<EncodableValue>{"z", "a", "big", "list", "nested"}));
  QVERIFY(map.value("z").toInt64());
  // 1.0 stays a double even though its value is whole.
  QVERIFY(map.value("a").holds<double>());
  // The large integer comes through as the exact qint64, not rounded.
  QCOMPARE(map.value("big").toInt64(), std::optional<qint64>(9007199254740993));
  // Converting back gives the identical JSON, key order and number kinds included.
  QCOMPARE(toJson(value), json);
  QCOMPARE(toJson(EncodableValue(std::vector<double>{0.5})),
           nlohmann::ordered_json::parse("[0.5]"));
  // Bytes become a JSON array of unsigned values, so 0xff gives 255.
  QCOMPARE(toJson(EncodableValue(QByteArray("\x01\xff", 2))),
           nlohmann::ordered_json::parse("[1,255]"));
  // An unsigned JSON integer above the qint64 range is refused.
  QVERIFY_THROWS_EXCEPTION(
      std::invalid_argument,
      fromJson(nlohmann::ordered_json(std::numeric_limits<std::uint64_t>::max())));
}

void TestEncodableValue::qvariantConversion() {
  const QVariantMap qt{{"n", 1},
                       {"big", qlonglong(1) << 40},
                       {"d", 0.5},
                       {"s", "text"},
                       {"b", true},
                       {"bytes", QByteArray("ab")},
                       {"none", QVariant()},
                       {"list", QVariantList{1, "x"}},
                       {"strings", QStringList{"p", "q"}}};
  const EncodableValue value = fromQVariant(qt);
  const auto& map = value.get<EncodableMap>();
  QCOMPARE(map.value("big"), EncodableValue(qint64(1) << 40));
  QCOMPARE(map.value("strings"), EncodableValue(EncodableList{"p", "q"}));
  // An invalid QVariant becomes a null value.
  QVERIFY(map.value("none").isNull());
  QVariantMap back = toQVariant(value).toMap();
  // A null comes back as a QVariant of type Nullptr, not an invalid one, so the test puts back an
  // invalid QVariant before comparing.
  QCOMPARE(back.value("none").typeId(), QMetaType::Nullptr);
  back["none"] = QVariant();
  back["strings"] = QStringList{"p", "q"};  // lists of strings come back as QVariantList
  QCOMPARE(back, qt);
  // A typed int vector converts to a QVariantList of ints.
  QCOMPARE(toQVariant(std::vector<qint32>{1, 2}), QVariant(QVariantList{1, 2}));
  // A QVariant of a type the conversion has no mapping for throws.
  QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fromQVariant(QVariant::fromValue(QPoint())));
}

void TestEncodableValue::unconvertibleValuesThrow_data() {
  QTest::addColumn<EncodableValue>("value");
  // A map with a key that is not text has no JSON or QVariantMap form, even nested inside a list.
  QTest::newRow("non-text key") << EncodableValue(EncodableMap{{1, "one"}});
  QTest::newRow("nested non-text key") << EncodableValue(EncodableList{EncodableMap{{nullptr, 1}}});
  // Extension values have no JSON or QVariant form.
  QTest::newRow("extension value") << EncodableValue(CustomEncodableValue(QPoint()));
}

void TestEncodableValue::unconvertibleValuesThrow() {
  QFETCH(EncodableValue, value);
  // Both conversions must refuse every row in the same way.
  QVERIFY_THROWS_EXCEPTION(std::invalid_argument, toJson(value));
  QVERIFY_THROWS_EXCEPTION(std::invalid_argument, toQVariant(value));
}

KESTRIX_CORE_TEST(TestEncodableValue)

}  // namespace tst_encodable_value

#include "tst_encodable_value.moc"
