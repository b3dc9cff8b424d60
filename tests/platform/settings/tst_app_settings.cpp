/*
 * Checks that AppSettings::loadFile lets a JSON file override the keys it lists, while any other
 * key still yields the default the caller passes to value. It also checks that a missing file,
 * malformed JSON, a top-level array or a non-text value throws std::runtime_error whose message
 * names the path. cleanup clears the static settings after every test function and data row, so an
 * override loaded in one case cannot reach the next.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "platform/settings/app_settings.h"
#include "runner/test_registry.h"

namespace tst_app_settings {

using kestrix::platform::AppSettings;

class TestAppSettings : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { AppSettings::clear(); }

  void aFileOverridesItsKeys() {
    QTemporaryDir dir;
    QFile file(dir.filePath("settings.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"account.newBaseUrl\": \"http://127.0.0.1:1\"}");
    file.close();
    AppSettings::loadFile(file.fileName());
    QCOMPARE(AppSettings::value("account.newBaseUrl", "built in"), QString("http://127.0.0.1:1"));
    // profile.baseUrl is absent from the file, so value falls back to the supplied default.
    QCOMPARE(AppSettings::value("profile.baseUrl", "built in"), QString("built in"));
  }

  // Each failure names the file and never a value from it.
  void filesThatCannotBeUsedAreErrors_data() {
    QTest::addColumn<QByteArray>("content");  // null: no file at all
    QTest::addColumn<QString>("error");
    // A null QByteArray makes the test skip writing, so the path names no file at all.
    QTest::newRow("missing") << QByteArray() << "The settings file %1 does not exist";
    QTest::newRow("malformed") << QByteArray("{\"key\": ")
                               << "The settings file %1 is not valid JSON: unterminated object at line 1, column 9";
    QTest::newRow("an array") << QByteArray("[\"key\"]") << "The settings file %1 is not a JSON object";
    QTest::newRow("not a text") << QByteArray("{\"key\": 12345}") << "The setting key in %1 is not a text";
  }
  void filesThatCannotBeUsedAreErrors() {
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    // isNull and not isEmpty decides here: only the "missing" row passes a null array, and every
    // other row writes its bytes.
    if (!content.isNull()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    try {
      AppSettings::loadFile(path);
      QFAIL("the file was taken");
    } catch (const std::runtime_error& e) {
      QCOMPARE(QString::fromUtf8(e.what()), error.arg(path));
    }
    // A rejected file leaves no override behind, even in the row whose file did contain "key".
    QVERIFY(!AppSettings::isOverridden("key"));
  }
};

KESTRIX_APPLESS_TEST(TestAppSettings)

}  // namespace tst_app_settings

#include "tst_app_settings.moc"
