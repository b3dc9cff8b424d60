/*
 * Tests the catalogue loader and parser: the catalogue that loads by default, strict parsing of
 * hand-built JSON text, conversion of numbers and optional descriptions, the ordered JSON form
 * written back, and failure on a missing resource. entry() builds a complete entry as text so each
 * row changes only one key.
 */
#include <QFile>
#include <QSet>
#include <QTest>

#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/spyware_scan/ios_scan_catalogue.h"
#include "runner/test_registry.h"

namespace tst_ios_scan_catalogue {

using namespace kestrix::core;

namespace {

// One entry with every required key; `extra` is spliced in before the closing brace.
QByteArray entry(const QByteArray& extra = R"("risksList": [])", const QByteArray& id = "1") {
  // The id is passed as raw JSON text so a row can make it a quoted string or a fraction.
  return R"({"id": )" + id + R"(, "name": "Watcher", "isAppStore": true, "type": "dangerous", )"
         R"("bundleId": "com.example.watcher", "urlScheme": "watcher", "imageBase64": "iVBORw0K", )" +
         extra + "}";
}

}  // namespace

class TestIosScanCatalogue : public QObject {
  Q_OBJECT

 private slots:
  // The shipped catalogue loads, every entry is usable by the detector, and the schemes it
  // declares stay within the platform's cap of 50 queried schemes.
  void shippedCatalogueLoadsWithinTheSchemeCap() {
    const QList<IosScanItemsDataModel> catalogue = QCoro::waitFor(loadIosScanCatalogue());
    QVERIFY(!catalogue.isEmpty());
    QSet<QString> schemes;
    QSet<QString> bundleIds;
    QSet<QString> types;
    for (const IosScanItemsDataModel& item : catalogue) {
      // A scheme must be non-empty and free of colons, since the detector probes it as the scheme
      // followed by a colon.
      QVERIFY2(!item.urlScheme.isEmpty() && !item.urlScheme.contains(u':'), qPrintable(item.name));
      // Lowercased before counting, so schemes differing only in case count once toward the cap.
      schemes.insert(item.urlScheme.toLower());
      bundleIds.insert(item.bundleId);
      types.insert(item.type);
      // Strict decoding rejects any invalid character, and the signature check then rejects data
      // that is not a PNG.
      const auto icon = QByteArray::fromBase64Encoding(item.imageBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
      QVERIFY2(icon && (*icon).startsWith("\x89PNG"), qPrintable(item.name));
    }
    QVERIFY2(schemes.size() <= 50, qPrintable(QString::number(schemes.size())));
    // The set would shrink on a duplicate, so equal sizes mean every bundle id is unique.
    QCOMPARE(bundleIds.size(), catalogue.size());
    QVERIFY(types.contains("dangerous") && types.contains("parental"));
  }

  void entriesAreReadStrictly_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("failure");  // empty: loads
    QTest::newRow("empty array") << QByteArray("[]") << "";
    // Unknown keys and a null description are accepted, while missing or mistyped required keys
    // fail.
    QTest::newRow("unknown key ignored") << "[" + entry(R"("risksList": [], "extra": 1)") + "]" << "";
    QTest::newRow("description null") << "[" + entry(R"("description": null, "risksList": [])") + "]" << "";
    QTest::newRow("missing risksList") << "[" + entry(R"("description": "d")") + "]" << "risksList";
    QTest::newRow("risk not an object") << "[" + entry(R"("risksList": [1])") + "]" << "risk";
    QTest::newRow("risk without description")
        << "[" + entry(R"("risksList": [{"id": 1, "name": "n"}])") + "]" << "description";
    QTest::newRow("description a number") << "[" + entry(R"("description": 3, "risksList": [])") + "]" << "description";
    // A quoted id fails even though its text is a number.
    QTest::newRow("id a string") << "[" + entry(R"("risksList": [])", R"("1")") + "]" << "id";
    QTest::newRow("element not an object") << QByteArray("[[]]") << "not an object";
    // Non-array top level and malformed text fail with a message or exception type containing the
    // row's word.
    QTest::newRow("top level an object") << QByteArray("{}") << "Type";
    QTest::newRow("not JSON") << QByteArray("[{") << "Format";
  }

  void entriesAreReadStrictly() {
    QFETCH(QByteArray, text);
    QFETCH(QString, failure);
    try {
      parseIosScanCatalogue(text);
      QVERIFY2(failure.isEmpty(), "loaded");
    } catch (const std::exception& error) {
      // The exception's type name is appended so a row can match either the message or the type.
      const QString message = QString::fromUtf8(error.what()) + QString::fromLatin1(typeid(error).name());
      QVERIFY2(!failure.isEmpty() && message.contains(failure), qPrintable(message));
    }
  }

  void valuesAreConverted() {
    // id 7.9 becomes 7 and risk id 2.5 becomes 2, so fractional numbers are truncated.
    const QByteArray text = "[" + entry(R"("risksList": [{"id": 2.5, "name": "Tracking", "description": "Follows you"}])", "7.9") +
                            "," + entry(R"("description": "Parental helper", "risksList": [])") + "]";
    const QList<IosScanItemsDataModel> catalogue = parseIosScanCatalogue(text);
    QCOMPARE(catalogue.size(), 2);
    QCOMPARE(catalogue[0].id, 7);
    // An absent description reads as nullopt, not an empty string.
    QCOMPARE(catalogue[0].description, std::nullopt);
    QCOMPARE(catalogue[0].risksList, (QList<IosRiskItem>{{2, "Tracking", "Follows you"}}));
    QCOMPARE(catalogue[1].description, QString("Parental helper"));
    QVERIFY(catalogue[1].risksList.isEmpty());
  }

  // The JSON form writes every key in the catalogue's order, description null when absent.
  void jsonFormWritesEveryKeyInOrder() {
    const IosScanItemsDataModel item = parseIosScanCatalogue(
        "[" + entry(R"("risksList": [{"id": 4, "name": "n", "description": "d"}])") + "]").first();
    // The risk keeps its id in the JSON form, and the absent description is written as null rather
    // than left out.
    QCOMPARE(QString::fromStdString(item.toJson().dump()),
             QString(R"({"id":1,"name":"Watcher","isAppStore":true,"type":"dangerous","bundleId":"com.example.watcher",)"
                     R"("urlScheme":"watcher","imageBase64":"iVBORw0K","description":null,)"
                     R"("risksList":[{"id":4,"name":"n","description":"d"}]})"));
  }

  void missingFileFails() {
    // A resource path that does not exist makes the load task fail.
    QVERIFY(taskFailure(loadIosScanCatalogue(QStringLiteral(":/nothing/here.json"))));
  }
};

KESTRIX_CORE_TEST(TestIosScanCatalogue)

}  // namespace tst_ios_scan_catalogue

#include "tst_ios_scan_catalogue.moc"
