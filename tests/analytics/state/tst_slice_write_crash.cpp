/*
 * Starts the slice-writing child process again and again and kills it at random points, then reads
 * the user slice through StoreImpl. acknowledged is carried across rounds: each child starts at
 * acknowledged + 1, so sequences keep rising. After a kill, the file must hold the last printed
 * sequence or the next one, whose write had begun but was not yet printed.
 */
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "analytics/state/store_impl.h"
#include "analytics/support/run_task.h"
#include "runner/test_paths.h"
#include "runner/test_registry.h"
#include "slice_write_sample.h"

namespace tst_slice_write_crash {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;

// Kills a process that keeps writing a slice file, at random points, and checks that the
// file always reads back as a whole record: the acknowledged one or the one in flight.
class TestSliceWriteCrash : public QObject {
  Q_OBJECT

 private slots:
  void killedWriterLeavesAReadableFile() {
    // The seed is logged so a failing run can be repeated exactly.
    const quint32 seed = qEnvironmentVariableIsSet("KESTRIX_CRASH_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KESTRIX_CRASH_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("seed %u (set KESTRIX_CRASH_SEED to repeat)", seed);
    QRandomGenerator random(seed);
    QTemporaryDir directory;
    StoreImpl store(directory.path());
    qint64 acknowledged = -1;

    for (int round = 0; round < 15; ++round) {
      // From 0 to 39. The loop below reads at least killAfter + 1 acknowledgements before the
      // kill; killAfter 0 waits for one line.
      const int killAfter = int(random.bounded(0, 40));
      QProcess child;
      child.start(kestrix::test_runner::pathFromTests(KESTRIX_SLICE_WRITE_CHILD),
                  {directory.path(), QString::number(acknowledged + 1)});
      QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
      int seen = 0;
      QByteArray pending;
      // A partial line stays in pending, so only complete numbers update acknowledged.
      const auto takeLines = [&] {
        pending += child.readAllStandardOutput();
        qsizetype newline;
        while ((newline = pending.indexOf('\n')) >= 0) {
          acknowledged = pending.left(newline).toLongLong();
          pending.remove(0, newline + 1);
          ++seen;
        }
      };
      while (seen <= killAfter && child.state() == QProcess::Running) {
        child.waitForReadyRead(5000);
        takeLines();
      }
      // Up to 999 microseconds, so the kill lands at different points within a write.
      QThread::usleep(random.bounded(1000));
      child.kill();
      QVERIFY(child.waitForFinished(5000));
      // Lines printed before the kill still count, so acknowledged is the newest printed sequence.
      takeLines();

      const auto read = runTask(store.getPersisted(QStringLiteral("userInfo")));
      QVERIFY2(!read.error,
               qPrintable(QStringLiteral("round %1: the file does not read").arg(round)));
      QVERIFY(read.value && *read.value);
      const UserInfo info = UserInfo::fromJson(**read.value);
      const qint64 sequence = sliceWriteSequence(info);
      // The record is rebuilt from its own sequence and compared whole, so a torn or mixed file
      // fails.
      QCOMPARE(info, sliceWriteSample(sequence));
      QVERIFY2(sequence == acknowledged || sequence == acknowledged + 1,
               qPrintable(QStringLiteral("round %1: file holds %2, acknowledged %3")
                              .arg(round)
                              .arg(sequence)
                              .arg(acknowledged)));
      acknowledged = sequence;
    }
    // Starting from -1, a positive value shows that writes were acknowledged or found across the
    // rounds.
    QVERIFY(acknowledged > 0);
  }
};

KESTRIX_CORE_TEST(TestSliceWriteCrash)

}  // namespace tst_slice_write_crash

#include "tst_slice_write_crash.moc"
