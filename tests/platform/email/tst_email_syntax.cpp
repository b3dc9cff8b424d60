#include <QTest>

#include "platform/email/email_syntax.h"
#include "runner/test_registry.h"

namespace tst_email_syntax {

using kestrix::platform::isValidEmail;

class TestEmailSyntax : public QObject {
  Q_OBJECT

 private slots:
  void emailSyntax_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "user@example.com" << true;
    QTest::newRow("plus and dots") << "first.last+tag@mail.example.co.uk" << true;
    QTest::newRow("no at") << "user.example.com" << false;
    QTest::newRow("one label") << "user@localhost" << false;
    QTest::newRow("blank inside") << "us er@example.com" << false;
    QTest::newRow("trailing blank") << "user@example.com " << false;
    QTest::newRow("two ats") << "a@b@example.com" << false;
    QTest::newRow("label starts with hyphen") << "user@-example.com" << false;
    QTest::newRow("empty") << "" << false;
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
