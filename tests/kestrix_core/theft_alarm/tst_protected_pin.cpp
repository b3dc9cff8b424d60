/*
 * Tests protected_pin. protect turns a four-digit PIN into a salted stored form that matches only
 * those exact digits, and each call draws a new salt, so two forms of one PIN differ yet both
 * verify. isProtected accepts only well-formed stored forms whose round count lies from 10000 to
 * 10000000 inclusive. isClearPin accepts exactly four digits 0 to 9 and nothing else.
 */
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
    // One stored form made from "0427" is checked against every row; "digits swapped" and "three
    // digits" show that both order and length count.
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

  // Damaged stored forms are no PIN: none can be checked, and none costs a derivation (a
  // round count beyond the bounds would hold a check for minutes).
  void damagedStoredFormsAreNoPin_data() {
    QTest::addColumn<QString>("stored");
    // A well-formed base64 salt and a 32-byte hash in base64, so that each row using them spoils
    // exactly one part of the form.
    const QString salt = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA==");
    const QString hash = QString::fromLatin1(QByteArray(32, 'h').toBase64());
    // Builds the four-part scheme$rounds$salt$hash shape from its pieces.
    const auto form = [&](const QString& rounds, const QString& saltPart, const QString& hashPart) {
      return QStringLiteral("pbkdf2-sha256$%1$%2$%3").arg(rounds, saltPart, hashPart);
    };
    QTest::newRow("a PIN in clear") << "0427";
    QTest::newRow("empty") << "";
    QTest::newRow("other scheme") << "md5$1$AAAA$AAAA";
    QTest::newRow("not base64") << "pbkdf2-sha256$120000$!!$??";
    // Four base64 characters decode to three bytes, far short of the 32-byte hash.
    QTest::newRow("short hash") << form("120000", salt, "AAAA");
    QTest::newRow("empty salt") << form("120000", "", hash);
    // A fifth $-separated part is refused even though the first four are well formed.
    QTest::newRow("a fifth part") << form("120000", salt, hash) + "$x";
    QTest::newRow("no rounds") << form("0", salt, hash);
    QTest::newRow("negative rounds") << form("-120000", salt, hash);
    // Refused even though 12e4 equals 120000, so the round count must be written in plain decimal
    // digits.
    QTest::newRow("rounds no number") << form("12e4", salt, hash);
    // The bounds are checked on both sides: 9999 here and 10000001 below fall outside, while 10000
    // and 10000000 pass in roundCountsWithinTheBoundsAreProtected.
    QTest::newRow("just below the fewest") << form("9999", salt, hash);
    QTest::newRow("just beyond the most") << form("10000001", salt, hash);
    QTest::newRow("240 million rounds") << form("240000000", salt, hash);
    // Beyond a 32-bit int, so a count that overflows when read must still be refused.
    QTest::newRow("beyond int") << form("99999999999", salt, hash);
  }
  void damagedStoredFormsAreNoPin() {
    QFETCH(QString, stored);
    // Both calls must refuse: isProtected rejects the form, and matches returns false for it even
    // with the digits "0427".
    QVERIFY(!protected_pin::isProtected(stored));
    QVERIFY(!protected_pin::matches(stored, QStringLiteral("0427")));
  }

  void roundCountsWithinTheBoundsAreProtected() {
    const QString made = protected_pin::protect(QStringLiteral("0427"));
    QVERIFY(protected_pin::isProtected(made));
    for (const char* rounds : {"10000", "10000000"}) {
      QString atBound = made;
      // The replace assumes the made form holds "$120000$". Swapping in each bound keeps the salt
      // and hash, so only the round count changes.
      atBound.replace(QStringLiteral("$120000$"), QStringLiteral("$%1$").arg(QLatin1String(rounds)));
      QVERIFY2(protected_pin::isProtected(atBound), rounds);
    }
  }

  void clearPinIsExactlyFourDigits_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("clear");
    QTest::newRow("four digits") << "0000" << true;
    QTest::newRow("three") << "123" << false;
    QTest::newRow("five") << "12345" << false;
    // A trailing newline makes five characters, so the check covers the whole string, not just a
    // prefix.
    QTest::newRow("trailing newline") << "1234\n" << false;
    // Arabic-Indic digits are digits in Unicode yet are refused, so only 0 to 9 count.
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
