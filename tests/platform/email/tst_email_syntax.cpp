/*
 * Checks isValidEmail against a table of texts and expected verdicts: ordinary addresses, missing
 * or doubled "@", a domain of one label, blanks, a leading hyphen, empty text, and addresses built
 * by addressOf to sit exactly on or one past the limits of 254 characters in all and 64 before the
 * "@".
 */
#include <QTest>
#include <algorithm>

#include "platform/email/email_syntax.h"
#include "runner/test_registry.h"

namespace tst_email_syntax {

using kestrix::platform::isValidEmail;

// An address of `local` characters before its "@" and `length` in all, its domain of labels
// of at most 63 characters ending in ".com".
QString addressOf(qsizetype local, qsizetype length) {
  QString domain = QStringLiteral("com");
  // Labels are added in front until the address reaches `length`.
  while (local + 1 + domain.size() < length) {
    // The 2 counts the "@" and the dot after the new label, so the address ends exactly at
    // `length`; e.g. addressOf(64, 254) adds labels of 63, 63 and 57 before "com", giving 64 + 1 +
    // 189 = 254.
    const qsizetype label = std::min<qsizetype>(length - local - 2 - domain.size(), 63);
    domain.prepend(QString(label, QLatin1Char('b')) + QLatin1Char('.'));
  }
  return QString(local, QLatin1Char('a')) + QLatin1Char('@') + domain;
}

class TestEmailSyntax : public QObject {
  Q_OBJECT

 private slots:
  void emailSyntax_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "user@example.com" << true;
    QTest::newRow("plus and dots") << "first.last+tag@mail.example.co.uk" << true;
    QTest::newRow("no at") << "user.example.com" << false;
    // A domain needs at least one dot.
    QTest::newRow("one label") << "user@localhost" << false;
    QTest::newRow("blank inside") << "us er@example.com" << false;
    QTest::newRow("trailing blank") << "user@example.com " << false;
    QTest::newRow("two ats") << "a@b@example.com" << false;
    QTest::newRow("label starts with hyphen") << "user@-example.com" << false;
    QTest::newRow("empty") << "" << false;
    // 254 characters with a 64-character local part is the largest accepted case; the two rows
    // below pass each limit by one.
    QTest::newRow("254 characters, local part of 64") << addressOf(64, 254) << true;
    QTest::newRow("255 characters") << addressOf(64, 255) << false;
    QTest::newRow("local part of 65") << addressOf(65, 100) << false;
  }
  void emailSyntax() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidEmail(text), valid);
  }
};

KESTRIX_CORE_TEST(TestEmailSyntax)

}  // namespace tst_email_syntax

#include "tst_email_syntax.moc"
