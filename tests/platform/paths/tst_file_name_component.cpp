#include <QTest>

#include "platform/paths/file_name_component.h"
#include "runner/test_registry.h"

namespace tst_file_name_component {

using namespace kestrix::platform;

class TestFileNameComponent : public QObject {
  Q_OBJECT

 private slots:
  // A name's limit is counted in UTF-8 bytes, not characters; a separator, NUL, "." and ".."
  // never stand as one name.
  void tellsWhetherANameFitsAPath_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    QTest::newRow("255 bytes") << QString(255, u'a') << true;
    QTest::newRow("256 bytes") << QString(256, u'a') << false;
    QTest::newRow("128 two-byte characters") << QString(128, u'é') << false;
    QTest::newRow("127 two-byte characters") << QString(127, u'é') << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("a separator") << "a/b" << false;
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("three dots") << "..." << true;
  }
  void tellsWhetherANameFitsAPath() {
    QFETCH(QString, name);
    QFETCH(bool, fits);
    QCOMPARE(isFileNameComponent(name), fits);
  }

  // The digest's name fits whatever the value, and stays the same for the same value.
  void theDigestNameFitsAnyValue() {
    const QString value = QString(4000, u'/') + QChar(0);
    const QString name = digestFileNameComponent(value);
    QVERIFY(isFileNameComponent(name));
    QCOMPARE(name.size(), 71);
    QVERIFY(name.startsWith(QLatin1String("sha256-")));
    QCOMPARE(digestFileNameComponent(value), name);
    QCOMPARE(digestFileNameComponent(QStringLiteral("abc")),
             QStringLiteral("sha256-ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
  }
};

KESTRIX_CORE_TEST(TestFileNameComponent)

}  // namespace tst_file_name_component

#include "tst_file_name_component.moc"
