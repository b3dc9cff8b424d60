/*
 * Tests how RemoteConfigValue turns its stored bytes into text. asString decodes strict UTF-8 and
 * throws std::invalid_argument on any byte sequence that is not valid, including overlong forms.
 * fromBool stores a boolean as the text "true" or "false".
 */
#include <QTest>
#include <stdexcept>

#include "platform/remote_config/remote_config_value.h"
#include "runner/test_registry.h"

namespace tst_remote_config_value {

using kestrix::platform::RemoteConfigValue;

class TestRemoteConfigValue : public QObject {
  Q_OBJECT

 private slots:
  void readsStrictUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("true") << true << "true";
    QTest::newRow("empty") << QByteArray() << true << "";
    QTest::newRow("two-byte") << QByteArray("caf\xc3\xa9") << true << QString::fromUtf8("café");
    // Invalid rows cover a stray byte, a sequence cut short and an overlong encoding; each must be
    // refused, not replaced.
    QTest::newRow("stray byte") << QByteArray("\xff") << false << "";
    QTest::newRow("cut sequence") << QByteArray("a\xc3") << false << "";
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false << "";
  }
  void readsStrictUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    // Construction accepts any bytes; the check happens only when the text is read.
    const RemoteConfigValue value(bytes);
    if (valid) {
      QCOMPARE(value.asString(), text);
    } else {
      QVERIFY_THROWS_EXCEPTION(std::invalid_argument, value.asString());
    }
  }

  void booleansAreTheirText() {
    QCOMPARE(RemoteConfigValue::fromBool(false).asString(), "false");
    QCOMPARE(RemoteConfigValue::fromBool(true).asString(), "true");
  }
};

KESTRIX_CORE_TEST(TestRemoteConfigValue)

}  // namespace tst_remote_config_value

#include "tst_remote_config_value.moc"
