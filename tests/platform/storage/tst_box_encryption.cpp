/*
 * Checks RecordStore boxes opened with a 32-byte key. Records and their keys must not appear in
 * plain form on disk through writes and compaction, and must read back after a restart. A wrong,
 * missing or wrongly sized key must fail to open with a message that does not contain the key. A
 * box opened without a key cannot also be opened with one, and a flipped bit in the ciphertext is
 * detected. init wipes the temporary root and builds a fresh store before each test, and restart
 * replaces the store over the same directory to stand for a new run.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "platform/storage/await_task.h"
#include "platform/storage/crc32.h"
#include "platform/storage/record_store.h"
#include "platform/storage/sample_records.h"
#include "platform/storage/storage_error.h"
#include "runner/test_registry.h"

namespace tst_box_encryption {

using namespace kestrix::platform;
using namespace kestrix::platform::test;

namespace {

// Always 32 bytes; different fill characters give different keys, so 'a' and 'b' act as the right
// and the wrong key.
QByteArray keyOf(char fill) {
  QByteArray key(32, fill);
  key[0] = 'K';
  return key;
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  // The result of open is not checked, so a missing file reads as empty bytes.
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

const QString kSecret = QStringLiteral("refresh-token-5f2a9c");

}  // namespace

class TestBoxEncryption : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_root;
  std::unique_ptr<RecordStore> m_store;
  QString m_path;

  void restart() {
    // Assigning the new store destroys the previous one. The adapters are registered before init,
    // in the same order the crash helper uses.
    m_store = std::make_unique<RecordStore>();
    registerSampleAdapters(*m_store);
    m_store->init(m_root.path());
  }

  Box<Note> openAccount(std::optional<QByteArray> key) {
    return awaitTask(m_store->openBox<Note>(QStringLiteral("account"), std::move(key)));
  }

  // Opening must fail, and the message must not give the key away.
  QString openingFailure(std::optional<QByteArray> key) {
    const QString message = thrownMessage<StorageError>([&] { openAccount(key); });
    if (key) {
      for (const QByteArray& form :
           {*key, key->toHex(), key->toBase64(), key->toBase64(QByteArray::Base64UrlEncoding)}) {
        if (message.toUtf8().contains(form)) return QStringLiteral("message holds the key");
      }
    }
    return message;
  }

 private slots:
  void init() {
    QDir(m_root.path()).removeRecursively();
    QDir().mkpath(m_root.path());
    m_path = m_root.path() + QStringLiteral("/account.box");
    restart();
  }

  void roundTripsWithoutPlaintextOnDisk() {
    Box<Note> box = openAccount(keyOf('a'));
    QVERIFY(box.isEncrypted());
    Note note = sampleNote(1);
    note.title = kSecret;
    awaitTask(box.put("account_key", note));
    awaitTask(box.put("second", sampleNote(2)));
    awaitTask(box.compact());
    // Writing after the compaction means both the rewritten file and a newly appended record are
    // checked for plain text.
    awaitTask(box.put("third", sampleNote(3)));

    const QByteArray onDisk = fileBytes(m_path);
    QVERIFY(!onDisk.contains(kSecret.toUtf8()));
    QVERIFY(!onDisk.contains("account_key"));
    QVERIFY(!onDisk.contains("note 2"));
    QVERIFY(!onDisk.contains(keyOf('a')));

    restart();
    box = openAccount(keyOf('a'));
    QCOMPARE(box.get("account_key"), note);
    QCOMPARE(box.keys(), (QList<BoxKey>{"account_key", "second", "third"}));
  }

  void refusesWrongOrMissingKey_data() {
    QTest::addColumn<bool>("withRecords");
    QTest::newRow("box with records") << true;
    QTest::newRow("empty box") << false;
  }

  void refusesWrongOrMissingKey() {
    QFETCH(bool, withRecords);
    Box<Note> box = openAccount(keyOf('a'));
    if (withRecords) awaitTask(box.put("account_key", sampleNote(1)));
    // Closing makes the next open read the file again instead of reusing the open box.
    m_store->closeBox(QStringLiteral("account"));

    QCOMPARE(openingFailure(keyOf('b')),
             QStringLiteral("Cannot open box 'account': Wrong encryption key for the box"));
    QCOMPARE(openingFailure(std::nullopt),
             QStringLiteral("Cannot open box 'account': The box is encrypted and needs its key"));
    // After both refusals the right key still opens the box, with its single record or with none.
    QCOMPARE(openAccount(keyOf('a')).length(), withRecords ? 1 : 0);
  }

  void refusesBadKeyUse() {
    QCOMPARE(openingFailure(QByteArray(31, 'k')),
             QStringLiteral("Cannot open box 'account': A box encryption key must have 32 bytes"));
    // A key of the wrong size is refused before anything is written to disk.
    QVERIFY(!QFile::exists(m_path));

    awaitTask(openAccount(std::nullopt).put("k", sampleNote(1)));
    // While the box is open without a key, a keyed open of the same name is refused.
    QVERIFY(
        openingFailure(keyOf('a')).contains(QStringLiteral("already open with other encryption")));
    m_store->closeBox(QStringLiteral("account"));
    QCOMPARE(openingFailure(keyOf('a')),
             QStringLiteral("Cannot open box 'account': "
                            "The box is not encrypted; it cannot be opened with a key"));
  }

  void refusesAlteredCiphertext() {
    Box<Note> box = openAccount(keyOf('a'));
    awaitTask(box.put(1, sampleNote(1)));
    awaitTask(box.put(2, sampleNote(2)));
    m_store->closeBox(QStringLiteral("account"));

    // Alter the first frame and fix up its checksums, as a deliberate edit would: only
    // the authentication tag can catch it.
    QByteArray bytes = fileBytes(m_path);
    const qsizetype frame = 8 + 28 + 4;
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + frame);
    // Flips the lowest bit of the byte 20 bytes into the first frame's body.
    bytes[frame + 12 + 20] = char(bytes[frame + 12 + 20] ^ 1);
    const QByteArrayView body = QByteArrayView(bytes).sliced(frame + 12, length);
    // The body CRC is written before the header CRC, because the 8 header bytes that the second
    // CRC covers include the body CRC just written.
    qToLittleEndian(crc32(body), bytes.data() + frame + 4);
    qToLittleEndian(crc32(QByteArrayView(bytes).sliced(frame, 8)), bytes.data() + frame + 8);
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // Both CRCs now match, so the failure can only come from decrypting the altered body.
    QVERIFY(openingFailure(keyOf('a')).contains(QStringLiteral("cannot be decrypted")));
  }
};

KESTRIX_CORE_TEST(TestBoxEncryption)

}  // namespace tst_box_encryption

#include "tst_box_encryption.moc"
