/*
 * Tests the RecordStore outside crash recovery: permissions, key order, value types, box
 * lifecycle, moving boxes aside, memory boxes, name rules and locking. Each test runs against a
 * store over a per-test directory that init() removes. restart() builds a new store over the same
 * directory, so data written before it must come back from disk. A FakeClock is passed to every
 * store, so the stamps in aside names are predictable.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/async/fake_clock.h"
#include "platform/storage/await_task.h"
#include "platform/storage/box_in_use_error.h"
#include "platform/storage/record_store.h"
#include "platform/storage/sample_records.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_record_store {

using namespace kestrix::platform;
using namespace kestrix::platform::test;

namespace {

// Masking with 0777 keeps only the permission bits; the file type bits are dropped. The return
// value of stat is not checked, so a missing path reads as mode 0.
mode_t permissions(const QString& path) {
  struct stat status {};
  ::stat(QFile::encodeName(path).constData(), &status);
  return status.st_mode & 0777;
}

// A file that cannot be opened reads as an empty byte array.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

}  // namespace

class TestRecordStore : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_root;
  QString m_directory;
  // All stores share this clock, so setNow decides the stamp of the next moveBoxAside.
  FakeClock m_clock;
  std::unique_ptr<RecordStore> m_store;

  // A fresh store over the same directory, as after a restart.
  RecordStore& restart() {
    // The clock passed here is used by the new store; the old store is destroyed when the pointer
    // is replaced.
    m_store = std::make_unique<RecordStore>(m_clock);
    registerSampleAdapters(*m_store);
    m_store->init(m_directory);
    return *m_store;
  }

  template <typename T>
  Box<T> open(const QString& name) {
    return awaitTask(m_store->openBox<T>(name));
  }

 private slots:
  void init() {
    // The directory is two levels below the temporary root and is not created here, so the store
    // has to create it; createsPrivateDirectoryAndFiles checks its mode.
    m_directory = m_root.path() + QStringLiteral("/support/boxes");
    QDir(m_directory).removeRecursively();
    restart();
  }

  // Dropping the store after each test means no box stays open into the next one.
  void cleanup() { m_store.reset(); }

  void createsPrivateDirectoryAndFiles() {
    awaitTask(open<QString>(QStringLiteral("snapshots")).put("k", QStringLiteral("v")));
    // The directory is created 0700 and each box file 0600.
    QCOMPARE(permissions(m_directory), mode_t(0700));
    QCOMPARE(permissions(m_directory + QStringLiteral("/snapshots.box")), mode_t(0600));
    QVERIFY(m_store->boxExists(QStringLiteral("snapshots")));
  }

  void keepsRecordsAcrossRestartInKeyOrder() {
    Box<Note> box = open<Note>(QStringLiteral("notes"));
    awaitTask(box.put("beta", sampleNote(1)));
    awaitTask(box.put(10, sampleNote(2)));
    awaitTask(box.put("Alpha", sampleNote(3)));
    awaitTask(box.put(-3, sampleNote(4)));
    awaitTask(box.put(2, sampleNote(5)));
    awaitTask(box.put("alpha", sampleNote(6)));
    awaitTask(box.put("", sampleNote(7)));
    // Overwriting key 10 keeps one entry, which now holds sampleNote(8).
    awaitTask(box.put(10, sampleNote(8)));  // overwrites

    // Integer keys sort first, in numeric order (-3, 2, 10), then string keys in code-unit order,
    // so "" comes first and "Alpha" comes before "alpha".
    const QList<BoxKey> expectedKeys{-3, 2, 10, "", "Alpha", "alpha", "beta"};
    const QList<Note> expectedValues{sampleNote(4), sampleNote(5), sampleNote(8), sampleNote(7),
                                     sampleNote(3), sampleNote(6), sampleNote(1)};
    // Round 0 checks the box as written, and round 1 checks it after the restart at the end of
    // round 0. The order must therefore also come from the file.
    for (int round = 0; round < 2; ++round) {
      QCOMPARE(box.keys(), expectedKeys);
      QCOMPARE(box.values(), expectedValues);
      QList<BoxKey> iterated;
      for (const auto& [key, note] : box) {
        iterated.append(key);
        QCOMPARE(note, *box.get(key));
      }
      QCOMPARE(iterated, expectedKeys);
      QCOMPARE(box.length(), 7);
      QVERIFY(box.containsKey(""));
      QVERIFY(!box.containsKey("10"));  // a string key is not the integer key
      QVERIFY(!box.get(11));

      restart();
      box = open<Note>(QStringLiteral("notes"));
    }
  }

  void removesClearsAndAddsDurably() {
    Box<QVariant> box = open<QVariant>(QStringLiteral("mixed"));
    awaitTask(box.putAll({{"a", QStringLiteral("x")},
                          {"b", QVariant()},
                          {7, 1.5},
                          {"c", QVariantList{qint64(1), QStringLiteral("two")}}}));
    // add picks one above the highest integer key, which is 7, so it returns 8.
    QCOMPARE(awaitTask(box.add(QStringLiteral("added"))), qint64(8));
    awaitTask(box.remove("a"));
    // Removing keys that are not present, in a batch or alone, is not an error.
    awaitTask(box.removeAll({"c", "missing"}));
    awaitTask(box.remove("missing"));

    restart();
    box = open<QVariant>(QStringLiteral("mixed"));
    QCOMPARE(box.keys(), (QList<BoxKey>{7, 8, "b"}));
    QVERIFY(box.get("b").has_value());
    // A stored null returns an optional that is set but holds an invalid variant. This is how it
    // differs from a missing key.
    QVERIFY(!box.get("b")->isValid());  // a stored null
    QCOMPARE(box.get(8), QVariant(QStringLiteral("added")));
    // After the restart the highest integer key is 8, so add returns 9.
    QCOMPARE(awaitTask(box.add(QVariant(true))), qint64(9));

    awaitTask(box.clear());
    QVERIFY(box.isEmpty());
    // After clear no integer key is left, so add starts again at 0.
    QCOMPARE(awaitTask(box.add(QVariant(true))), qint64(0));
    restart();
    QCOMPARE(open<QVariant>(QStringLiteral("mixed")).keys(), (QList<BoxKey>{0}));
  }

  void valuesReadTheSameBeforeAndAfterRestart() {
    const QDateTime withOffset = QDateTime(QDate(2026, 5, 6), QTime(7, 8), Qt::OffsetFromUTC, 3600);
    Box<QVariant> box = open<QVariant>(QStringLiteral("kinds"));
    awaitTask(box.put("int", int(5)));
    awaitTask(box.put("list", QStringList{QStringLiteral("a")}));
    awaitTask(box.put("date", withOffset));
    const QVariantList written = box.values();
    // A stored int reads back as qint64 and a QStringList as QVariantList, both before and after
    // the restart.
    QCOMPARE(box.get("int")->metaType(), QMetaType::fromType<qint64>());
    QCOMPARE(box.get("list")->metaType(), QMetaType::fromType<QVariantList>());
    QCOMPARE(box.get("date")->toDateTime(), withOffset);

    restart();
    const QVariantList read = open<QVariant>(QStringLiteral("kinds")).values();
    QCOMPARE(read, written);
    // Equal variants can still differ in type, so each element's meta type is compared as well as
    // the lists.
    for (qsizetype i = 0; i < read.size(); ++i) QCOMPARE(read[i].metaType(), written[i].metaType());
  }

  void refusesRecordItsAdapterCannotReadBack() {
    struct Lopsided {
      qint64 value = 0;
    };
    // Writes its field as a string but reads it as an integer.
    struct LopsidedAdapter : TypeAdapter<Lopsided> {
      // This type id does not match the one reported for the sample Note in
      // recordWithoutAdapterFailsToOpen, so the two do not clash.
      int typeId() const override { return 41; }
      Lopsided read(BinaryReader& reader) const override {
        const QVariant field = reader.readFields().value(0);
        if (field.metaType() != QMetaType::fromType<qint64>()) {
          throw StorageError(QStringLiteral("Lopsided field 0 is not an integer"));
        }
        return {field.toLongLong()};
      }
      void write(BinaryWriter& writer, const Lopsided& value) const override {
        writer.writeFields({{0, QString::number(value.value)}});
      }
    };
    m_store->registerAdapter(std::make_shared<LopsidedAdapter>());
    Box<QVariant> box = open<QVariant>(QStringLiteral("lopsided"));
    awaitTask(box.put("fine", QStringLiteral("kept")));
    // The put fails with the adapter's own read error, so each record is read back through its
    // adapter before the write is accepted.
    QCOMPARE(thrownMessage<StorageError>(
                 [&] { awaitTask(box.put("bad", QVariant::fromValue(Lopsided{3}))); }),
             QStringLiteral("Lopsided field 0 is not an integer"));
    // The refused record is missing both in memory and, after the restart, on disk.
    QVERIFY(!box.containsKey("bad"));

    restart();
    QCOMPARE(open<QVariant>(QStringLiteral("lopsided")).keys(), QList<BoxKey>{"fine"});
  }

  void openingAnOpenBoxAnswersTheSameBox() {
    Box<QString> first = open<QString>(QStringLiteral("shared"));
    Box<QString> second = open<QString>(QStringLiteral("shared"));
    // Both handles point to the same untyped box, so a write through one can be seen through the
    // other.
    QCOMPARE(first.untyped(), second.untyped());
    awaitTask(first.put("k", QStringLiteral("v")));
    QCOMPARE(second.get("k"), QStringLiteral("v"));

    // Opening an open box with a different record type is refused instead of returning the same
    // box.
    QVERIFY(thrownMessage<StorageError>([&] {
              open<Note>(QStringLiteral("shared"));
            }).contains(QStringLiteral("already open")));
  }

  void closedBoxRefusesUse() {
    Box<QString> box = open<QString>(QStringLiteral("closing"));
    awaitTask(box.put("k", QStringLiteral("v")));
    QVERIFY(m_store->isBoxOpen(QStringLiteral("closing")));
    m_store->closeBox(QStringLiteral("closing"));
    QVERIFY(!m_store->isBoxOpen(QStringLiteral("closing")));
    // closeBox also invalidates handles that already exist, and both reads and writes then throw.
    QVERIFY(!box.isOpen());
    QCOMPARE(thrownMessage<StorageError>([&] { box.get("k"); }),
             QStringLiteral("Box 'closing' is closed"));
    QCOMPARE(thrownMessage<StorageError>([&] { awaitTask(box.put("k", QString())); }),
             QStringLiteral("Box 'closing' is closed"));
    // Reopening after close reads the value back from the file.
    QCOMPARE(open<QString>(QStringLiteral("closing")).get("k"), QStringLiteral("v"));

    Box<QString> neverOpened;
    QVERIFY(!neverOpened.isOpen());
    QCOMPARE(thrownMessage<StorageError>([&] { neverOpened.keys(); }),
             QStringLiteral("The box was never opened"));
    QCoro::Task<void> put = neverOpened.put("k", QString());  // fails through the task
    QCOMPARE(thrownMessage<StorageError>([&] { awaitTask(std::move(put)); }),
             QStringLiteral("The box was never opened"));
  }

  void boxOfAnotherTypeFailsToOpen() {
    awaitTask(open<Note>(QStringLiteral("typed")).put("n", sampleNote(1)));
    m_store->closeBox(QStringLiteral("typed"));
    const QString message =
        thrownMessage<StorageError>([&] { open<QString>(QStringLiteral("typed")); });
    // The message names both the requested type and the type stored in the box.
    QVERIFY2(message.contains(QStringLiteral("'QString'")) &&
                 message.contains(QStringLiteral("kestrix::platform::test::Note")),
             qPrintable(message));
  }

  void recordWithoutAdapterFailsToOpen() {
    awaitTask(open<Note>(QStringLiteral("notes")).put("n", sampleNote(1)));
    // A store with no adapters cannot decode the stored notes, even when they are asked for as
    // QVariant.
    m_store = std::make_unique<RecordStore>(m_clock);  // no adapters registered
    m_store->init(m_directory);
    QCOMPARE(thrownMessage<StorageError>([&] { open<QVariant>(QStringLiteral("notes")); }),
             QStringLiteral("Cannot open box 'notes': No record adapter for type id 40"));
  }

  void deletesBoxFromDisk() {
    awaitTask(open<QString>(QStringLiteral("doomed")).put("k", QStringLiteral("v")));
    awaitTask(m_store->deleteBoxFromDisk(QStringLiteral("doomed")));
    QVERIFY(!m_store->isBoxOpen(QStringLiteral("doomed")));
    QVERIFY(!m_store->boxExists(QStringLiteral("doomed")));
    // Deleting a box that is already gone is not an error.
    awaitTask(m_store->deleteBoxFromDisk(QStringLiteral("doomed")));  // already gone
    QVERIFY(open<QString>(QStringLiteral("doomed")).isEmpty());
  }

  void movesBoxAsideKeepingItsFile() {
    Box<QString> box = open<QString>(QStringLiteral("broken"));
    awaitTask(box.put("k", QStringLiteral("v")));
    const QString path = m_directory + QStringLiteral("/broken.box");
    const QByteArray before = fileBytes(path);

    // The aside name takes its stamp from this clock: UTC, to the millisecond, followed by "Z".
    m_clock.setNow(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC));
    const QString aside = awaitTask(m_store->moveBoxAside(QStringLiteral("broken")));
    QCOMPARE(aside, path + QStringLiteral(".aside-20260304T050607089Z"));
    QCOMPARE(fileBytes(aside), before);
    QVERIFY(!box.isOpen());
    QVERIFY(!m_store->boxExists(QStringLiteral("broken")));

    QVERIFY(open<QString>(QStringLiteral("broken")).isEmpty());
    // A second move within the same millisecond adds "-1" to keep the name unique. Opening the box
    // at 582 created a new file for this move.
    QCOMPARE(awaitTask(m_store->moveBoxAside(QStringLiteral("broken"))),
             path + QStringLiteral(".aside-20260304T050607089Z-1"));
    // No file was created after the second move, so a third move fails.
    QVERIFY(thrownMessage<StorageError>([&] {
              awaitTask(m_store->moveBoxAside(QStringLiteral("broken")));
            }).contains(QStringLiteral("no file")));
  }

  // Moving a box aside keeps its newest copies (by their stamps, numbered ones after the
  // plain one) and always the new one, even when the clock went back. Other boxes' copies and
  // files without a stamp are left alone.
  void movingABoxAsideRemovesOlderCopies() {
    const QString prefix = QStringLiteral("broken.box.aside-");
    const QStringList untouched{QStringLiteral("broken.box.aside-notes.txt"),
                                QStringLiteral("other.box.aside-20200101T000000000Z")};
    // By stamp, the order is: the earlier plain stamp, then the later plain one, then its "-2" and
    // "-10" copies. "-10" counts as newer than "-2", so the suffix is compared as a number and not
    // as text.
    const QStringList stamped{prefix + QStringLiteral("20250101T000000000Z-2"),
                              prefix + QStringLiteral("20250101T000000000Z"),
                              prefix + QStringLiteral("20240101T000000000Z"),
                              prefix + QStringLiteral("20250101T000000000Z-10")};
    for (const QString& file : untouched + stamped) {
      QFile copy(m_directory + QLatin1Char('/') + file);
      QVERIFY(copy.open(QIODevice::WriteOnly));
    }
    // Keeps only names with this box's prefix, including the unstamped notes file. entryList
    // returns them sorted by name, which the expected lists follow.
    auto asideCopies = [this, &prefix] {
      QStringList copies = QDir(m_directory).entryList({QStringLiteral("*.aside-*")}, QDir::Files);
      copies.removeIf([&prefix](const QString& file) { return !file.startsWith(prefix); });
      return copies;
    };

    m_clock.setNow(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC));
    awaitTask(open<QString>(QStringLiteral("broken")).put("k", QStringLiteral("v")));
    awaitTask(m_store->moveBoxAside(QStringLiteral("broken")));
    // Three stamped copies remain after the first move: "-2", "-10" and the new copy. The older
    // two were removed, and the unstamped file was left alone.
    QCOMPARE(asideCopies(), (QStringList{prefix + QStringLiteral("20250101T000000000Z-10"),
                                         prefix + QStringLiteral("20250101T000000000Z-2"),
                                         prefix + QStringLiteral("20260304T050607089Z"),
                                         QStringLiteral("broken.box.aside-notes.txt")}));

    // Setting the clock before every existing stamp checks that the new copy is kept even though
    // it is now the oldest.
    m_clock.setNow(QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC));
    awaitTask(open<QString>(QStringLiteral("broken")).put("k", QStringLiteral("v")));
    awaitTask(m_store->moveBoxAside(QStringLiteral("broken")));
    // The new copy plus the two newest others remain, so "-2" is removed this time.
    QCOMPARE(asideCopies(), (QStringList{prefix + QStringLiteral("20230101T000000000Z"),
                                         prefix + QStringLiteral("20250101T000000000Z-10"),
                                         prefix + QStringLiteral("20260304T050607089Z"),
                                         QStringLiteral("broken.box.aside-notes.txt")}));
    // A copy belonging to another box is never removed.
    QVERIFY(QFile::exists(m_directory + QStringLiteral("/other.box.aside-20200101T000000000Z")));
  }

  // Boxes and set-aside copies written before files were made 0600 are tightened when the
  // box opens; a copy set aside later is private too.
  void tightensLooseBoxFilesOnOpen() {
    const QString path = m_directory + QStringLiteral("/loose.box");
    awaitTask(open<QString>(QStringLiteral("loose")).put("k", QStringLiteral("v")));
    m_store->closeBox(QStringLiteral("loose"));
    const QString oldCopy = path + QStringLiteral(".aside-20250101T000000000Z");
    QVERIFY(QFile::copy(path, oldCopy));
    const QString otherBoxCopy = m_directory + QStringLiteral("/other.box.aside-20250101T000000000Z");
    QVERIFY(QFile::copy(path, otherBoxCopy));
    // All three files are loosened to 0644 before opening, so the open alone has to restore 0600.
    for (const QString& file : {path, oldCopy, otherBoxCopy}) {
      QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
    }

    Box<QString> box = open<QString>(QStringLiteral("loose"));
    QCOMPARE(box.get("k"), QStringLiteral("v"));
    QCOMPARE(permissions(path), mode_t(0600));
    QCOMPARE(permissions(oldCopy), mode_t(0600));
    QCOMPARE(permissions(otherBoxCopy), mode_t(0644));  // not this box's

    m_store->closeBox(QStringLiteral("loose"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
    // A box moved aside from a 0644 file still gets a 0600 copy.
    QCOMPARE(permissions(awaitTask(m_store->moveBoxAside(QStringLiteral("loose")))), mode_t(0600));
  }

  // A box in memory takes records like any box and leaves nothing on disk.
  void memoryBoxLeavesNoFile() {
    Box<Note> box = m_store->openMemoryBox<Note>(QStringLiteral("notes"));
    QVERIFY(box.isOpen());
    QVERIFY(!box.isEncrypted());
    // A memory box is not registered as an open disk box.
    QVERIFY(!m_store->isBoxOpen(QStringLiteral("notes")));
    awaitTask(box.put(1, sampleNote(1)));
    // add gives 2 because the highest integer key is 1.
    QCOMPARE(awaitTask(box.add(sampleNote(2))), qint64(2));
    QCOMPARE(box.get(1), sampleNote(1));
    awaitTask(box.compact());
    QCOMPARE(box.length(), 2);
    awaitTask(box.clear());
    QVERIFY(box.isEmpty());
    // The hidden flag also catches dot files, so the memory box writes no file of any kind.
    QVERIFY(QDir(m_directory).entryList(QDir::Files | QDir::Hidden).isEmpty());

    awaitTask(box.put(1, sampleNote(1)));
    box.untyped()->close();
    QVERIFY(!box.isOpen());
    // After the memory box closes, a disk box with the same name opens empty: none of the memory
    // records reached disk.
    QVERIFY(open<Note>(QStringLiteral("notes")).isEmpty());
  }

  void validatesBoxNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("plain") << "repos_settings_key"
                           << "";
    QTest::newRow("dots inside") << "a..b.c"
                                 << "";
    QTest::newRow("unicode") << QStringLiteral("b\u00f6x") << "";
    QTest::newRow("empty") << ""
                           << "A box name cannot be empty";
    QTest::newRow("dot") << "."
                         << "A box name cannot be '.'";
    QTest::newRow("dot dot") << ".."
                             << "A box name cannot be '..'";
    QTest::newRow("parent path") << "../escape"
                                 << "A box name cannot hold a path separator";
    QTest::newRow("absolute path") << "/etc/passwd"
                                   << "A box name cannot hold a path separator";
    QTest::newRow("backslash") << "a\\b"
                               << "A box name cannot hold a path separator";
    QTest::newRow("newline") << "a\nb"
                             << "A box name cannot hold control characters";
    QTest::newRow("nul") << QString(QChar(0)) << "A box name cannot hold control characters";
    // 201 ASCII characters are 201 bytes, one over the limit.
    QTest::newRow("too long") << QString(201, QLatin1Char('n'))
                              << "A box name is at most 200 bytes long";
  }

  void validatesBoxNames() {
    QFETCH(QString, name);
    QFETCH(QString, error);
    if (error.isEmpty()) {
      // A valid name must produce exactly one file, the name plus ".box", as the only file in the
      // directory.
      awaitTask(open<QString>(name).put("k", QStringLiteral("v")));
      QCOMPARE(QDir(m_directory).entryList(QDir::Files),
               QStringList{name + QStringLiteral(".box")});
    } else {
      // Open, delete and existence checks all reject an invalid name with the same message, before
      // touching the disk.
      QCOMPARE(thrownMessage<StorageError>([&] { open<QString>(name); }), error);
      QCOMPARE(thrownMessage<StorageError>([&] { awaitTask(m_store->deleteBoxFromDisk(name)); }),
               error);
      QCOMPARE(thrownMessage<StorageError>([&] { m_store->boxExists(name); }), error);
    }
  }

  void refusesUseBeforeInit() {
    // A store that was never given a directory refuses openBox.
    RecordStore store(m_clock);
    QCOMPARE(thrownMessage<StorageError>([&] { awaitTask(store.openBox<QString>("x")); }),
             QStringLiteral("The record store is not initialised"));
  }

  // A box held elsewhere is in use: it neither opens nor moves aside, and its file stays.
  void refusesSecondOpenerProcessWideLock() {
    awaitTask(open<QString>(QStringLiteral("locked")).put("k", QStringLiteral("v")));
    // A second store over the same directory runs in this process while the first store still
    // holds the box.
    RecordStore other(m_clock);
    other.init(m_directory);
    QVERIFY(thrownMessage<BoxInUseError>([&] {
              awaitTask(other.openBox<QString>("locked"));
            }).contains(QStringLiteral("in use by another process")));
    QVERIFY(thrownMessage<BoxInUseError>([&] {
              awaitTask(other.moveBoxAside("locked"));
            }).contains(QStringLiteral("in use by another process")));
    // The refused move leaves the box file in place, and the first store can still read it.
    QVERIFY(other.boxExists("locked"));
    QCOMPARE(open<QString>(QStringLiteral("locked")).get("k"), QStringLiteral("v"));
  }
};

KESTRIX_CORE_TEST(TestRecordStore)

}  // namespace tst_record_store

#include "tst_record_store.moc"
