/*
 * Checks cappedForLog, which keeps text up to a limit counted in UTF-16 units. Longer text is cut
 * there, followed by "..." and the full length, and a cut that would split a surrogate pair moves
 * before it.
 */
#include <QTest>

#include "platform/logging/capped_for_log.h"
#include "runner/test_registry.h"

namespace tst_capped_for_log {

using kestrix::platform::cappedForLog;

class TestCappedForLog : public QObject {
  Q_OBJECT

 private slots:
  void capsLongTextAndNotesItsLength_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("logged");
    QTest::newRow("shorter") << "abc" << 5 << "abc";
    QTest::newRow("exactly the limit") << "abcde" << 5 << "abcde";
    // Six characters against a limit of five: the first five stay and the original length follows.
    QTest::newRow("one over") << "abcdef" << 5 << "abcde... (6 characters)";
    QTest::newRow("empty") << "" << 5 << "";
    // The cut would split the emoji's surrogate pair: it goes before the pair.
    QTest::newRow("pair at the cut") << QString::fromUtf8("abcd\U0001F600ef") << 5 << "abcd... (8 characters)";
    // "abc" plus the two-unit pair fills exactly five units, so the emoji stays whole; the total
    // length is 7.
    QTest::newRow("pair before the cut") << QString::fromUtf8("abc\U0001F600ef") << 5
                                         << QString::fromUtf8("abc\U0001F600... (7 characters)");
  }

  void capsLongTextAndNotesItsLength() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, logged);
    QCOMPARE(cappedForLog(text, limit), logged);
  }

  void aMegabyteLinkBecomesOneShortLine() {
    // The 20-character prefix plus 1024*1024-20 letters makes exactly 1048576 characters, the
    // number in the note.
    const QString link = QStringLiteral("https://kestrix.app/") + QString(1024 * 1024 - 20, u'a');
    const QString logged = cappedForLog(link);
    QVERIFY(logged.startsWith(link.left(kestrix::platform::kLogTextLimit)));
    QVERIFY(logged.endsWith(QStringLiteral("a... (1048576 characters)")));
    QCOMPARE(logged.size(), kestrix::platform::kLogTextLimit + qsizetype(strlen("... (1048576 characters)")));
  }
};

KESTRIX_APPLESS_TEST(TestCappedForLog)

}  // namespace tst_capped_for_log

#include "tst_capped_for_log.moc"
