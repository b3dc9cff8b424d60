/*
 * Checks that redactedForLog replaces the value of a sensitive key at any depth, replaces e-mail
 * addresses in any string under any key, and redacts inside strings that themselves parse as JSON,
 * while leaving every other value unchanged. Each row pairs an input document with the exact
 * compact text expected from dump(). ordered_json keeps keys in insertion order, so the dumped
 * text can be compared as a plain string.
 */
#include <QTest>

#include "platform/logging/redacted_for_log.h"
#include "runner/test_registry.h"

namespace tst_redacted_for_log {

using kestrix::platform::redactedForLog;
using Json = nlohmann::ordered_json;

class TestRedactedForLog : public QObject {
  Q_OBJECT

 private slots:
  void redacts_data();
  void redacts();
};

// Defined after the class: moc misreads raw strings that hold escaped quotes.
void TestRedactedForLog::redacts_data() {
  // The input document, in JSON text with any spacing.
  QTest::addColumn<QString>("given");
  // The expected output, in compact dump() form with no spaces.
  QTest::addColumn<QString>("logged");

  // clang-format off
  QTest::newRow("sensitive names at any depth")
      << R"({"Email": "x", "step": {"resetCode": 4711, "n": 1}, "list": [{"accessToken": "t"}], "passwordHash": null})"
      << R"({"Email":"<redacted>","step":{"resetCode":"<redacted>","n":1},"list":[{"accessToken":"<redacted>"}],"passwordHash":"<redacted>"})";
  // A value that is an address is redacted whatever its key, and inside an array only the address
  // element is replaced ("sid-1" stays).
  QTest::newRow("an e-mail address under any name")
      << R"({"distinct_id": "ann.b+1@mail.example.com", "ids": ["sid-1", "bob@example.org"]})"
      << R"({"distinct_id":"<redacted>","ids":["sid-1","<redacted>"]})";
  // Only the address inside the text is replaced; the text around it, such as "&x=1" or the
  // trailing full stop, stays.
  QTest::newRow("an e-mail address inside a text")
      << R"({"uri": "https://kestrix.app/verify?user=ann@example.com&x=1", "note": "mail me at bob@example.org."})"
      << R"({"uri":"https://kestrix.app/verify?user=<redacted>&x=1","note":"mail me at <redacted>."})";
  // The string values are parsed, redacted and written back as strings; "list" holds JSON with
  // nothing sensitive and comes back unchanged.
  QTest::newRow("a text holding JSON is redacted inside")
      << R"({"afAttr": "{\"sid_user\":\"ann@example.com\",\"step\":{\"resetCode\":\"4711\"},\"n\":2}", "list": "[1,\"b\"]"})"
      << R"({"afAttr":"{\"sid_user\":\"<redacted>\",\"step\":{\"resetCode\":\"<redacted>\"},\"n\":2}","list":"[1,\"b\"]"})";
  // "a @ b" is not treated as an address, and "{not json" starts like JSON but fails to parse, so
  // it is kept as text.
  QTest::newRow("other values as they are")
      << R"({"at": "a @ b", "brace": "{not json", "n": 2.5, "flag": true, "none": null, "kind": "wifi"})"
      << R"({"at":"a @ b","brace":"{not json","n":2.5,"flag":true,"none":null,"kind":"wifi"})";
  // clang-format on
}

void TestRedactedForLog::redacts() {
  QFETCH(QString, given);
  QFETCH(QString, logged);
  // dump() with no indent argument gives the compact form used in the expected column.
  QCOMPARE(QString::fromStdString(redactedForLog(Json::parse(given.toStdString())).dump()), logged);
}

KESTRIX_CORE_TEST(TestRedactedForLog)

}  // namespace tst_redacted_for_log

#include "tst_redacted_for_log.moc"
