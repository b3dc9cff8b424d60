/*
 * Tests how a box file recovers when it is opened after its bytes have been damaged on disk. Each
 * test writes notes through a RecordStore, keeps the file size after each write in m_sizes, edits
 * the closed file with damage(), then reopens it and checks which records survive. The checks
 * cover what the file is cut back to, what is set aside and reported, and whether later writes
 * persist across a restart(). Other tests cover a damaged header, a leftover temporary file,
 * compaction and a write refused by a file size limit.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/storage/await_task.h"
#include "platform/storage/box_file.h"
#include "platform/storage/record_store.h"
#include "platform/storage/sample_records.h"
#include "platform/storage/storage_error.h"
#include "platform/support/file_size_limit.h"
#include "runner/test_registry.h"

namespace tst_box_file_recovery {

using namespace kestrix::platform;
using namespace kestrix::platform::test;
using kestrix::testing::FileSizeLimit;

namespace {

// CutTo and AppendZeros use the position argument as a length or count; FlipByteAt and ZeroRange
// use it as an offset into the file.
enum class Damage { CutTo, FlipByteAt, AppendZeros, ZeroRange };

// Reads the whole file, changes the bytes in memory, then empties the file and writes them back,
// so every kind of damage leaves exactly the edited bytes on disk. The default length of 12 is
// what the ZeroRange rows zero, the same size as the three 4-byte fields of the frame written by
// hand in anEmptyBatchCostsNoRecord.
void damage(const QString& path, Damage kind, qint64 at, qint64 length = 12) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  switch (kind) {
    case Damage::CutTo:
      bytes.truncate(at);
      break;
    case Damage::FlipByteAt:
      // XOR with 0x40 changes a single bit, so the byte always differs from what was written.
      bytes[at] = char(bytes[at] ^ 0x40);
      break;
    case Damage::AppendZeros:
      bytes.append(QByteArray(at, '\0'));
      break;
    case Damage::ZeroRange:
      bytes.replace(at, length, QByteArray(length, '\0'));
      break;
  }
  // resize(0) followed by seek(0) is needed because readAll left the position at the end; without
  // them the edited bytes would be appended after the old ones.
  QVERIFY(file.resize(0));
  QVERIFY(file.seek(0));
  QCOMPARE(file.write(bytes), bytes.size());
}

qint64 fileSize(const QString& path) { return QFileInfo(path).size(); }

}  // namespace

class TestBoxFileRecovery : public QObject {
  Q_OBJECT

 private:
  // One temporary directory serves every test; init() empties it before each one.
  QTemporaryDir m_root;
  std::unique_ptr<RecordStore> m_store;
  QString m_path;
  // File sizes: [0] header only, [n] after the n-th record.
  QList<qint64> m_sizes;

  // Builds a new store over the same directory, as after a process restart. Adapters must be
  // registered before init so stored records can be decoded on open.
  RecordStore& restart() {
    m_store = std::make_unique<RecordStore>();
    registerSampleAdapters(*m_store);
    m_store->init(m_root.path());
    return *m_store;
  }

  Box<Note> openNotes() { return awaitTask(m_store->openBox<Note>(QStringLiteral("notes"))); }

  // A box of three notes, closed, with the file size after each write.
  void writeThreeNotes() {
    Box<Note> box = openNotes();
    // m_sizes[0] is the size right after opening, before any put.
    m_sizes = {fileSize(m_path)};
    for (int n = 1; n <= 3; ++n) {
      awaitTask(box.put(n, sampleNote(n)));
      m_sizes.append(fileSize(m_path));
    }
    // The box is closed so the file can be damaged and then read again from disk on the next open.
    m_store->closeBox(QStringLiteral("notes"));
  }

 private slots:
  void init() {
    // removeRecursively also removes the temporary root itself, so mkpath recreates it before the
    // new store starts.
    QDir(m_root.path()).removeRecursively();
    QDir().mkpath(m_root.path());
    m_path = m_root.path() + QStringLiteral("/notes.box");
    restart();
  }

  void dropsUnfinishedLastWrite_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("anchor");  // index into the recorded sizes
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("kept");
    // Each row gives a position as m_sizes[anchor] + offset and the number of notes expected to
    // survive. Here the cut leaves one byte of the third frame (m_sizes[2] + 1), so only two notes
    // remain.
    QTest::newRow("one byte of a frame") << int(Damage::CutTo) << 2 << qint64(1) << 2;
    QTest::newRow("most of a frame header") << int(Damage::CutTo) << 2 << qint64(11) << 2;
    QTest::newRow("frame header without body") << int(Damage::CutTo) << 2 << qint64(12) << 2;
    // m_sizes[3] - 1 leaves the third frame one byte short of its end.
    QTest::newRow("body short by one byte") << int(Damage::CutTo) << 3 << qint64(-1) << 2;
    QTest::newRow("last body byte wrong") << int(Damage::FlipByteAt) << 3 << qint64(-1) << 2;
    // For AppendZeros the offset is the number of zero bytes appended, 4096, and the anchor is not
    // used. All three notes survive, and the zero tail is cut back to m_sizes[3].
    QTest::newRow("zero-filled tail") << int(Damage::AppendZeros) << 3 << qint64(4096) << 3;
  }

  void dropsUnfinishedLastWrite() {
    QFETCH(int, kind);
    QFETCH(int, anchor);
    QFETCH(qint64, offset);
    QFETCH(int, kept);
    writeThreeNotes();
    // For example, row "frame header without body" gives m_sizes[2] + 12, so the third frame keeps
    // its header but loses its body.
    const qint64 at = kind == int(Damage::AppendZeros) ? offset : m_sizes[anchor] + offset;
    damage(m_path, Damage(kind), at);

    Box<Note> box = openNotes();
    QCOMPARE(box.length(), kept);
    for (int n = 1; n <= kept; ++n) QCOMPARE(box.get(n), sampleNote(n));
    // m_sizes[kept] works as the expected size because m_sizes[n] is the size after the n-th
    // record.
    QCOMPARE(fileSize(m_path), m_sizes[kept]);  // the unfinished part is cut off

    // Later writes follow the last good frame and survive a restart.
    awaitTask(box.put(9, sampleNote(9)));
    // After the restart, the count of kept + 1 shows that the new frame was appended right after
    // the last good frame and not after the removed tail.
    restart();
    box = openNotes();
    QCOMPARE(box.length(), kept + 1);
    QCOMPARE(box.get(9), sampleNote(9));
  }

  // A frame damaged before the end of the log (a flipped byte, a zeroed header) costs the
  // frames from there on: the ones in front of it are kept, the damaged file is set aside
  // and reported, and the box goes on in a new file.
  void damageInsideTheLogKeepsTheRecordsInFront_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("kept");
    // Offsets are counted from the start of the frame that follows m_sizes[anchor]. Offset 0 falls
    // in the first frame's length field, and 14 falls past its 12-byte header into the body.
    QTest::newRow("first frame body") << int(Damage::FlipByteAt) << 0 << qint64(14) << 0;
    QTest::newRow("first frame length") << int(Damage::FlipByteAt) << 0 << qint64(0) << 0;
    QTest::newRow("first frame header zeroed") << int(Damage::ZeroRange) << 0 << qint64(0) << 0;
    QTest::newRow("middle frame body") << int(Damage::FlipByteAt) << 1 << qint64(20) << 1;
    // Offset 5 falls in the second 4-byte field of the second frame's header.
    QTest::newRow("middle frame checksum") << int(Damage::FlipByteAt) << 1 << qint64(5) << 1;
  }

  void damageInsideTheLogKeepsTheRecordsInFront() {
    QFETCH(int, kind);
    QFETCH(int, anchor);
    QFETCH(qint64, offset);
    QFETCH(int, kept);
    writeThreeNotes();
    // Rows anchored at 0 damage the first frame, so no note is kept; rows anchored at 1 damage the
    // second frame.
    damage(m_path, Damage(kind), m_sizes[anchor] + offset);
    // The damaged bytes are read before opening so they can later be compared with the set-aside
    // copy, which must be identical to them.
    QFile damagedFile(m_path);
    QVERIFY(damagedFile.open(QIODevice::ReadOnly));
    const QByteArray damaged = damagedFile.readAll();
    damagedFile.close();
    QStringList reports;
    // The reporter is installed before openNotes, since the damage is found and reported while the
    // box opens.
    m_store->setDamageReporter([&reports](const QString& name, const StorageError& error) {
      reports.append(name + QStringLiteral(": ") + QString::fromUtf8(error.what()));
    });

    Box<Note> box = openNotes();
    QCOMPARE(box.length(), kept);
    for (int n = 1; n <= kept; ++n) QCOMPARE(box.get(n), sampleNote(n));
    const QStringList aside = QDir(m_root.path()).entryList({QStringLiteral("notes.box.aside-*")});
    // Exactly one aside copy and exactly one report show that a single open sets the file aside
    // once.
    QCOMPARE(aside.size(), 1);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].startsWith(QStringLiteral("notes: Box 'notes' was damaged (Damaged record frame at offset ")),
             qPrintable(reports[0]));
    // The report must name the aside file, so whoever reads it can find the kept bytes.
    QVERIFY2(reports[0].contains(aside[0]), qPrintable(reports[0]));
    QFile copy(m_root.filePath(aside[0]));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), damaged);
    QCOMPARE(fileSize(m_path), m_sizes[kept]);  // the new file holds the kept records only

    awaitTask(box.put(9, sampleNote(9)));
    restart();
    box = openNotes();
    QCOMPARE(box.length(), kept + 1);
    QCOMPARE(box.get(9), sampleNote(9));
    // Reopening the rewritten file after the restart sets nothing aside again: the list of aside
    // copies is unchanged.
    QCOMPARE(QDir(m_root.path()).entryList({QStringLiteral("notes.box.aside-*")}), aside);
  }

  // An empty batch writes nothing; the empty frame that earlier versions wrote for one reads
  // as an empty batch, not as damage, so the records after it stay.
  void anEmptyBatchCostsNoRecord_data() {
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("writtenByEarlierVersion");
    QTest::newRow("plain") << false << false;
    QTest::newRow("encrypted") << true << false;
    QTest::newRow("plain, empty frame of an earlier version") << false << true;
    QTest::newRow("encrypted, empty frame of an earlier version") << true << true;
  }

  void anEmptyBatchCostsNoRecord() {
    QFETCH(bool, encrypted);
    QFETCH(bool, writtenByEarlierVersion);
    // Only the encrypted rows pass a key; it is a fixed 32-byte filler so the same key opens the
    // box again after restart().
    const std::optional<QByteArray> key =
        encrypted ? std::optional(QByteArray(32, '\x5c')) : std::nullopt;
    QStringList reports;
    // The reporter is set again on every open because restart() replaces m_store, and the new
    // store has no reporter of its own.
    auto open = [&] {
      m_store->setDamageReporter(
          [&reports](const QString& name, const StorageError&) { reports.append(name); });
      return awaitTask(m_store->openBox<Note>(QStringLiteral("notes"), key));
    };
    Box<Note> box = open();
    awaitTask(box.put(1, sampleNote(1)));
    const qint64 sizeBefore = fileSize(m_path);

    if (writtenByEarlierVersion) {
      // The box is closed before the raw append so the open box cannot write to the file at the
      // same time.
      m_store->closeBox(QStringLiteral("notes"));
      if (encrypted) {
        // The sealed empty payload, as the frame writer has always made it.
        BoxFile::open(m_path, key)->append(QByteArray());
      } else {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::Append));
        // Length 0, CRC-32 of no bytes, CRC-32 of those 8 bytes.
        file.write(QByteArray::fromHex("00000000" "00000000" "69df2265"));
      }
      // Reopening makes the store read the empty frame that was just appended. Any report or aside
      // copy would show that it had been treated as damage.
      box = open();
    } else {
      awaitTask(box.putAll({}));
      // An empty putAll must not change the file size at all.
      QCOMPARE(fileSize(m_path), sizeBefore);
    }
    awaitTask(box.put(2, sampleNote(2)));

    restart();
    box = open();
    // Key 2, written after the empty batch or frame, must still be read after the restart. This
    // shows reading did not stop at the empty frame.
    QCOMPARE(box.keys(), (QList<BoxKey>{1, 2}));
    QCOMPARE(box.get(2), sampleNote(2));
    QVERIFY(reports.isEmpty());
    QVERIFY(QDir(m_root.path()).entryList({QStringLiteral("notes.box.aside-*")}).isEmpty());
  }

  // Setting a damaged box aside keeps the newest copies only, the new one among them.
  void settingADamagedBoxAsideRemovesOlderCopies() {
    writeThreeNotes();
    // Flipping a bit 20 bytes into the second frame keeps one note, as in the "middle frame body"
    // row.
    damage(m_path, Damage::FlipByteAt, m_sizes[1] + 20);
    const QStringList older{QStringLiteral("notes.box.aside-20250101T000000000Z"),
                            QStringLiteral("notes.box.aside-20250102T000000000Z"),
                            QStringLiteral("notes.box.aside-20250103T000000000Z")};
    // The three stamped copies sort by name in stamp order, and each sorts before the copy made
    // now.
    for (const QString& copy : older) QVERIFY(QFile::copy(m_path, m_root.filePath(copy)));

    QCOMPARE(openNotes().length(), 1);
    const QStringList aside = QDir(m_root.path()).entryList({QStringLiteral("notes.box.aside-*")});
    QCOMPARE(aside.size(), RecordStore::kKeptAsideCopies);
    // The first two remaining names are the two later pre-existing copies, so the earliest one was
    // removed and the new copy comes after them.
    QCOMPARE(aside.mid(0, 2), older.mid(1));
  }

  void damagedHeaderFailsOpening_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QString>("reason");
    // These offsets are counted from the start of the file, inside the header, not from m_sizes.
    QTest::newRow("file magic") << int(Damage::FlipByteAt) << qint64(0) << "Not a box file";
    QTest::newRow("header flags") << int(Damage::FlipByteAt) << qint64(6) << "Damaged box file header";
    // A file cut to 5 bytes fails with the same reason as a wrong magic.
    QTest::newRow("file cut inside header") << int(Damage::CutTo) << qint64(5) << "Not a box file";
  }

  void damagedHeaderFailsOpening() {
    QFETCH(int, kind);
    QFETCH(qint64, offset);
    QFETCH(QString, reason);
    writeThreeNotes();
    damage(m_path, Damage(kind), offset);
    const QString message = thrownMessage<StorageError>([&] { openNotes(); });
    QVERIFY2(message.startsWith(QStringLiteral("Cannot open box 'notes': ") + reason),
             qPrintable(message));
    // A failed open must leave the box unregistered, so a later open starts from scratch.
    QVERIFY(!m_store->isBoxOpen(QStringLiteral("notes")));
  }

  void ignoresLeftoverOfUnfinishedRewrite() {
    writeThreeNotes();
    // A file at the box path plus ".tmp" stands for a rewrite that stopped before it finished.
    QFile leftover(m_path + QStringLiteral(".tmp"));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write("KXRB half written");
    leftover.close();

    QCOMPARE(openNotes().length(), 3);
    // Opening reads the three notes from the box file and deletes the leftover.
    QVERIFY(!leftover.exists());
  }

  void compactsOverwrittenRecords() {
    // With the threshold at 2048, the store compacts on its own once enough overwritten frames
    // pile up; the size check below relies on that.
    m_store->setCompactionThreshold(2048);
    Box<Note> box = openNotes();
    // 300 puts spread over keys 0 to 3 (n % 4), so each key is overwritten 75 times.
    for (int n = 0; n < 300; ++n) awaitTask(box.put(n % 4, sampleNote(n)));
    awaitTask(box.remove(3));
    // Without compaction 300 frames of about 90 bytes would have accumulated.
    QVERIFY2(fileSize(m_path) < 5000, qPrintable(QString::number(fileSize(m_path))));

    const qint64 before = fileSize(m_path);
    // An explicit compact still shrinks the file, because removing key 3 left a frame that is no
    // longer needed.
    awaitTask(box.compact());
    QVERIFY(fileSize(m_path) < before);

    restart();
    box = openNotes();
    QCOMPARE(box.keys(), (QList<BoxKey>{0, 1, 2}));
    // The last n below 300 with n % 4 == 0 is 296, and with n % 4 == 2 it is 298.
    QCOMPARE(box.get(0), sampleNote(296));
    QCOMPARE(box.get(2), sampleNote(298));
  }

  void failedWriteLeavesNoTrace() {
    Box<Note> box = openNotes();
    awaitTask(box.put(1, sampleNote(1)));
    const qint64 sizeBefore = fileSize(m_path);

    {
      // The scoped limit is 40 bytes above the current size, too small for a note whose title is
      // 500 characters.
      FileSizeLimit limit(rlim_t(sizeBefore + 40));
      Note big = sampleNote(2);
      big.title = QString(500, QLatin1Char('x'));
      const QString message = thrownMessage<StorageError>([&] { awaitTask(box.put(1, big)); });
      QVERIFY2(message.startsWith(QStringLiteral("Cannot write to box 'notes'")),
               qPrintable(message));
    }
    // The failed put must leave the old value in memory and on disk, with no partial frame left
    // behind.
    QCOMPARE(box.get(1), sampleNote(1));
    QCOMPARE(fileSize(m_path), sizeBefore);

    // A write after the limit ends must succeed, and after restart() the keys must be 1 and 3,
    // with the old value of key 1.
    awaitTask(box.put(3, sampleNote(3)));
    restart();
    box = openNotes();
    QCOMPARE(box.keys(), (QList<BoxKey>{1, 3}));
    QCOMPARE(box.get(1), sampleNote(1));
  }
};

KESTRIX_CORE_TEST(TestBoxFileRecovery)

}  // namespace tst_box_file_recovery

#include "tst_box_file_recovery.moc"
