#include <QTest>

#include "kestrix_core/theft_alarm/protected_pin.h"
#include "runner/test_registry.h"

namespace tst_protected_pin {

using namespace kestrix::core;

class TestProtectedPin : public QObject {
  Q_OBJECT

 private slots:
  void protectedFormMatchesOnlyItsDigits_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same digits") << "0427" << true;
    QTest::newRow("one digit off") << "0428" << false;
    QTest::newRow("digits swapped") << "4027" << false;
    QTest::newRow("three digits") << "042" << false;
    QTest::newRow("empty") << "" << false;
  }
  void protectedFormMatchesOnlyItsDigits() {
    QFETCH(QString, entry);
    QFETCH(bool, matches);
    const QString stored = protected_pin::protect(QStringLiteral("0427"));
    QCOMPARE(protected_pin::matches(stored, entry), matches);
  }

  void protectedFormHidesTheDigitsAndIsSaltedAnew() {
    const QString first = protected_pin::protect(QStringLiteral("0427"));
    const QString second = protected_pin::protect(QStringLiteral("0427"));
    QVERIFY(first != second);
    QVERIFY(!first.contains(QStringLiteral("0427")));
    QVERIFY(!protected_pin::isClearPin(first));
    QVERIFY(protected_pin::matches(second, QStringLiteral("0427")));
  }

  void malformedStoredValuesMatchNothing_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("a PIN in clear") << "0427";
    QTest::newRow("empty") << "";
    QTest::newRow("other scheme") << "md5$1$AAAA$AAAA";
    QTest::newRow("no rounds") << "pbkdf2-sha256$0$AAAAAAAAAAAAAAAAAAAAAA==$AAAA";
    QTest::newRow("short hash") << "pbkdf2-sha256$1000$AAAAAAAAAAAAAAAAAAAAAA==$AAAA";
    QTest::newRow("bad base64") << "pbkdf2-sha256$1000$*$*";
  }
  void malformedStoredValuesMatchNothing() {
    QFETCH(QString, stored);
    QVERIFY(!protected_pin::matches(stored, QStringLiteral("0427")));
  }

  void clearPinIsExactlyFourDigits_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("clear");
    QTest::newRow("four digits") << "0000" << true;
    QTest::newRow("three") << "123" << false;
    QTest::newRow("five") << "12345" << false;
    QTest::newRow("trailing newline") << "1234\n" << false;
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("١٢٣٤") << false;
  }
  void clearPinIsExactlyFourDigits() {
    QFETCH(QString, value);
    QFETCH(bool, clear);
    QCOMPARE(protected_pin::isClearPin(value), clear);
  }
};

KESTRIX_CORE_TEST(TestProtectedPin)

}  // namespace tst_protected_pin

#include "tst_protected_pin.moc"
