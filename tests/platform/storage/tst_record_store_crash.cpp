#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "platform/storage/await_task.h"
#include "platform/storage/record_store.h"
#include "platform/storage/sample_records.h"
#include "runner/test_paths.h"
#include "runner/test_registry.h"

namespace tst_record_store_crash {

using namespace kestrix::platform;
using namespace kestrix::platform::test;

namespace {

constexpr int kKeys = 8;  // as in record_store_crash_child

qint64 sequenceOf(const Note& note) { return note.title.mid(5).toLongLong(); }

}  // namespace

// Kills a writing process with SIGKILL at random points and checks that every write it had
// seen acknowledged is intact afterwards.
class TestRecordStoreCrash : public QObject {
  Q_OBJECT

 private slots:
  void keepsAcknowledgedWritesThroughKills() {
    const quint32 seed = qEnvironmentVariableIsSet("KESTRIX_CRASH_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KESTRIX_CRASH_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("seed %u (set KESTRIX_CRASH_SEED to repeat)", seed);
    QRandomGenerator random(seed);

    QTemporaryDir directory;
    QHash<int, qint64> lastAcknowledged;  // key -> sequence
    qint64 highestAcknowledged = -1;

    for (int round = 0; round < 20; ++round) {
      // Kill after this many acknowledgements; -1 kills as soon as the process runs, which
      // may be while it opens (and repairs) the box.
      const int killAfter = int(random.bounded(-1, 60));
      QProcess child;
      child.start(kestrix::test_runner::pathFromTests(KESTRIX_CRASH_CHILD), {directory.path()});
      QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));

      int acknowledged = 0;
      QByteArray pending;
      const auto takeLines = [&] {
        pending += child.readAllStandardOutput();
        qsizetype newline;
        while ((newline = pending.indexOf('\n')) >= 0) {
          const qint64 sequence = pending.left(newline).toLongLong();
          pending.remove(0, newline + 1);
          QCOMPARE(sequence, highestAcknowledged + 1);
          highestAcknowledged = sequence;
          lastAcknowledged[int(sequence % kKeys)] = sequence;
          ++acknowledged;
        }
      };
      while (acknowledged <= killAfter && child.state() == QProcess::Running) {
        child.waitForReadyRead(5000);
        takeLines();
      }
      // Land the kill anywhere in the following write (or compaction): up to 2 ms later.
      QThread::usleep(random.bounded(2000));
      child.kill();
      QVERIFY(child.waitForFinished(5000));
      QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());
      takeLines();  // acknowledged before the kill landed

      RecordStore store;
      registerSampleAdapters(store);
      store.init(directory.path());
      std::optional<Box<Note>> opened;
      try {
        opened.emplace(awaitTask(store.openBox<Note>(QStringLiteral("crash"))));
      } catch (const std::exception& error) {
        QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(error.what())));
      }
      const Box<Note>& box = *opened;
      for (auto it = lastAcknowledged.cbegin(); it != lastAcknowledged.cend(); ++it) {
        const std::optional<Note> stored = box.get(it.key());
        QVERIFY2(stored,
                 qPrintable(QStringLiteral("round %1: key %2 lost").arg(round).arg(it.key())));
        const qint64 sequence = sequenceOf(*stored);
        QCOMPARE(*stored, sampleNote(int(sequence)));
        // The acknowledged write or the one write in flight when the kill came.
        QVERIFY2(sequence == it.value() || sequence == highestAcknowledged + 1,
                 qPrintable(QStringLiteral("round %1: key %2 holds %3, acknowledged %4")
                                .arg(round)
                                .arg(it.key())
                                .arg(sequence)
                                .arg(it.value())));
      }
      for (const auto& [key, note] : box) {
        QVERIFY(sequenceOf(note) <= highestAcknowledged + 1);
        if (sequenceOf(note) == highestAcknowledged + 1) {
          // The unacknowledged write made it; the next process continues after it.
          highestAcknowledged = sequenceOf(note);
          lastAcknowledged[int(key.toInt())] = highestAcknowledged;
        }
      }
    }
    QVERIFY(highestAcknowledged > 0);
  }
};

KESTRIX_CORE_TEST(TestRecordStoreCrash)

}  // namespace tst_record_store_crash

#include "tst_record_store_crash.moc"
