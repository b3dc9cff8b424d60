#include <QTest>

#include "runner/test_registry.h"
#include "runner/test_shard.h"

namespace tst_test_shard {

using kestrix::test_runner::TestShard;

// A test class as QTest sees one: fixtures and data functions around five test functions,
// a private helper slot with a parameter and a public slot, none of which is a test.
class Sample : public QObject {
  Q_OBJECT

 public slots:
  void publicSlot() {}

 private slots:
  void initTestCase() {}
  void init() {}
  void first_data() {}
  void first() {}
  void second() {}
  void cleanup() {}
  void third() {}
  void withArgument(int) {}
  void fourth_data() {}
  void fourth() {}
  void fifth() {}
  void cleanupTestCase() {}
};

class TestTestShard : public QObject {
  Q_OBJECT

 private slots:
  void shardsTakeEveryNthTestFunction_data() {
    QTest::addColumn<QString>("shard");
    QTest::addColumn<QStringList>("functions");
    QTest::newRow("whole class") << "1/1" << QStringList{"first", "second", "third", "fourth", "fifth"};
    QTest::newRow("first of two") << "1/2" << QStringList{"first", "third", "fifth"};
    QTest::newRow("second of two") << "2/2" << QStringList{"second", "fourth"};
    QTest::newRow("last of three") << "3/3" << QStringList{"third"};
    QTest::newRow("beyond the functions") << "6/6" << QStringList{};
  }
  void shardsTakeEveryNthTestFunction() {
    QFETCH(QString, shard);
    QFETCH(QStringList, functions);
    const auto parsed = TestShard::parse(shard);
    QVERIFY(parsed);
    QCOMPARE(parsed->select(Sample::staticMetaObject), functions);
  }

  // Every function lands in exactly one shard, whatever the count.
  void theShardsTogetherRunEachFunctionOnce() {
    for (int count = 1; count <= 6; ++count) {
      QStringList all;
      for (int index = 1; index <= count; ++index) all += TestShard{index, count}.select(Sample::staticMetaObject);
      all.sort();
      QCOMPARE(all, (QStringList{"fifth", "first", "fourth", "second", "third"}));
    }
  }

  void malformedShardsAreRefused_data() {
    QTest::addColumn<QString>("shard");
    for (const char* text : {"", "2", "0/3", "4/3", "1/0", "-1/3", "a/3", "1/3/5", "1/3x"}) {
      QTest::newRow(text) << QString::fromLatin1(text);
    }
  }
  void malformedShardsAreRefused() {
    QFETCH(QString, shard);
    QVERIFY(!TestShard::parse(shard));
  }
};

KESTRIX_APPLESS_TEST(TestTestShard)

}  // namespace tst_test_shard

#include "tst_test_shard.moc"
