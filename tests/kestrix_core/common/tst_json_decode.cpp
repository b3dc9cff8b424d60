/*
 * Checks the two JSON helpers. jsonDecodeToMap yields an object or nothing; jsonDecodeList yields
 * an array or throws TypeException. Both throw FormatException on malformed text, and every
 * malformed row goes to both, so they must reject the same texts in the same way.
 */
#include <QTest>

#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/common/json_decode.h"
#include "kestrix_core/common/type_exception.h"
#include "runner/test_registry.h"

namespace tst_json_decode {

using namespace kestrix::core;

class TestJsonDecode : public QObject {
  Q_OBJECT

 private slots:
  void decodeToMap_data() {
    QTest::addColumn<std::optional<QString>>("text");
    QTest::addColumn<std::optional<QJsonObject>>("expected");
    // Absent input, and any valid JSON that is not an object, both give nullopt rather than an
    // error.
    const std::optional<QJsonObject> absent;

    QTest::newRow("object") << std::optional<QString>(R"({"a":1,"b":{"c":[true]}})")
                            << std::optional(QJsonObject{{"a", 1}, {"b", QJsonObject{{"c", QJsonArray{true}}}}});
    // Whitespace around the value is accepted.
    QTest::newRow("empty object") << std::optional<QString>(" {} ") << std::optional(QJsonObject());
    QTest::newRow("absent text") << std::optional<QString>() << absent;
    QTest::newRow("array") << std::optional<QString>("[1,2]") << absent;
    QTest::newRow("null") << std::optional<QString>("null") << absent;
    QTest::newRow("string") << std::optional<QString>("\"x\"") << absent;
    QTest::newRow("number") << std::optional<QString>("12.5") << absent;
    QTest::newRow("boolean") << std::optional<QString>("true") << absent;
  }

  void decodeToMap() {
    QFETCH(std::optional<QString>, text);
    QFETCH(std::optional<QJsonObject>, expected);
    QCOMPARE(jsonDecodeToMap(text), expected);
  }

  void malformedJsonIsAFormatError_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("open brace") << "{";
    // Empty text is malformed, unlike absent text, which yields nullopt.
    QTest::newRow("empty") << "";
    QTest::newRow("two values") << "1,2";
    QTest::newRow("closes the wrapper") << "1],[2";
    // Anything after the top-level value is a format error, even when a complete object comes
    // first.
    QTest::newRow("trailing garbage") << "{} x";
  }

  void malformedJsonIsAFormatError() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(FormatException, jsonDecodeToMap(text));
    QVERIFY_THROWS_EXCEPTION(FormatException, jsonDecodeList(text));
  }

  void decodeList() {
    QCOMPARE(jsonDecodeList("[1,\"a\",{}]"), (QJsonArray{1, "a", QJsonObject()}));
    QCOMPARE(jsonDecodeList("[]"), QJsonArray());
    // Well-formed JSON of the wrong kind is a TypeException, not a FormatException. A JSON string
    // that holds array text is not decoded a second time.
    QVERIFY_THROWS_EXCEPTION(TypeException, jsonDecodeList("{}"));
    QVERIFY_THROWS_EXCEPTION(TypeException, jsonDecodeList("null"));
    QVERIFY_THROWS_EXCEPTION(TypeException, jsonDecodeList("\"[1]\""));
  }
};

KESTRIX_CORE_TEST(TestJsonDecode)

}  // namespace tst_json_decode

#include "tst_json_decode.moc"
