/*
 * Compares capitalize and capitalizeWord on the same inputs. capitalize upper-cases only the first
 * character. capitalizeWord also lower-cases the rest. The rows cover empty text, a leading digit
 * and non-ASCII letters. They also cover a character outside the Basic Multilingual Plane, held as
 * a surrogate pair, which must change as one character.
 */
#include <QTest>

#include "kestrix_core/common/capitalize.h"
#include "runner/test_registry.h"

namespace tst_capitalize {

using namespace kestrix::core;

class TestCapitalize : public QObject {
  Q_OBJECT

 private slots:
  void bothRules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("mixed case") << "hELLO" << "HELLO" << "Hello";
    QTest::newRow("one letter") << "a" << "A" << "A";
    // A digit has no upper case, so capitalize changes nothing while capitalizeWord still lowers
    // the rest.
    QTest::newRow("leading digit") << "1ST place" << "1ST place" << "1st place";
    QTest::newRow("non-ASCII") << QString::fromUtf8("élan VITAL") << QString::fromUtf8("Élan VITAL")
                               << QString::fromUtf8("Élan vital");
    QTest::newRow("surrogate pair") << QString::fromUtf8("\U00010428X") << QString::fromUtf8("\U00010400X")
                                    << QString::fromUtf8("\U00010400x");
  }

  void bothRules() {
    QFETCH(QString, text);
    QFETCH(QString, core);
    QFETCH(QString, word);
    QCOMPARE(capitalize(text), core);
    QCOMPARE(capitalizeWord(text), word);
  }
};

KESTRIX_CORE_TEST(TestCapitalize)

}  // namespace tst_capitalize

#include "tst_capitalize.moc"
