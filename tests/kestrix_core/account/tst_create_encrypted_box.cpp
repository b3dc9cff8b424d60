#include <QDir>
#include <QFile>
#include <QTest>

#include "account_fixture.h"
#include "kestrix_core/account/helpers/create_encrypted_box.h"
#include "runner/test_registry.h"

namespace tst_create_encrypted_box {

using namespace kestrix;
using namespace kestrix::core;
using platform::InMemorySecureStore;
using test::awaitTask;

namespace {

const SensitiveAccountInfo kSignedIn{.authStatus = AuthStatus::authenticated,
                                     .accessToken = QStringLiteral("at"),
                                     .refreshToken = QStringLiteral("rt")};

QStringList setAside(const QString& directory) {
  return QDir(directory).entryList({kAccountBoxName + ".box.aside-*"}, QDir::Files);
}

}  // namespace

class TestCreateEncryptedBox : public QObject {
  Q_OBJECT

  std::unique_ptr<test::AccountFixture> fixture_;

  QCoro::Task<platform::Box<SensitiveAccountInfo>> open() {
    return createEncryptedBox<SensitiveAccountInfo>(*fixture_->store, fixture_->secureStore);
  }
  std::optional<QString> storedKey() { return awaitTask(fixture_->secureStore.read(kAccountBoxName)); }
  QByteArray boxFileBytes() const {
    QFile file(QDir(fixture_->directory.path()).filePath(kAccountBoxName + ".box"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  void init() { fixture_ = std::make_unique<test::AccountFixture>(); }
  void cleanup() { fixture_.reset(); }

  // The first launch makes a key and an empty box; the second reads the same key and the
  // record written before.
  void secondLaunchReadsTheFirstLaunchesRecord() {
    auto box = awaitTask(open());
    QVERIFY(box.isEmpty());
    QVERIFY(box.isEncrypted());
    const std::optional<QString> key = storedKey();
    QVERIFY(key);
    QCOMPARE(QByteArray::fromBase64(key->toLatin1(), QByteArray::Base64UrlEncoding).size(), 32);
    QVERIFY(key->endsWith('='));  // URL-safe with padding
    awaitTask(box.put("account_key", kSignedIn));

    fixture_->openStore();
    auto reopened = awaitTask(open());
    QCOMPARE(reopened.get("account_key"), kSignedIn);
    QCOMPARE(storedKey(), key);
    QVERIFY(fixture_->crashes->events().isEmpty());
  }

  // A keychain that fails to answer (locked, refusing) costs neither the key nor the stored
  // record: the failure is reported, the record lives in memory for this run and the box
  // file stays as it was, so the next start reads it again.
  void failingKeychainLeavesTheBoxForTheNextStart_data() {
    QTest::addColumn<InMemorySecureStore::Operation>("failing");
    QTest::newRow("read") << InMemorySecureStore::Operation::Read;
    QTest::newRow("presence check") << InMemorySecureStore::Operation::ContainsKey;
  }
  void failingKeychainLeavesTheBoxForTheNextStart() {
    QFETCH(InMemorySecureStore::Operation, failing);
    awaitTask(awaitTask(open()).put("account_key", kSignedIn));
    const std::optional<QString> key = storedKey();
    fixture_->openStore();
    const QByteArray stored = boxFileBytes();
    fixture_->secureStore.failNext(failing);

    auto forThisRun = awaitTask(open());
    QVERIFY(forThisRun.isEmpty());
    awaitTask(forThisRun.put("account_key", SensitiveAccountInfo{.authStatus = AuthStatus::authenticated}));
    QCOMPARE(fixture_->reportedEvents(), QStringList{"EncryptionKeyError"});
    QCOMPARE(boxFileBytes(), stored);
    QCOMPARE(storedKey(), key);
    QVERIFY(setAside(fixture_->directory.path()).isEmpty());

    fixture_->openStore();
    QCOMPARE(awaitTask(open()).get("account_key"), kSignedIn);
  }

  void failedKeyWriteOnFirstLaunchRunsInMemory() {
    fixture_->secureStore.failNext(InMemorySecureStore::Operation::Write);
    auto forThisRun = awaitTask(open());
    QVERIFY(forThisRun.isEmpty());
    QCOMPARE(fixture_->reportedEvents(), QStringList{"EncryptionKeyError"});
    QVERIFY(!fixture_->store->boxExists(kAccountBoxName));
    QVERIFY(!storedKey());
  }

  // Without a keyring the key dies with the process, so the record lives in memory: a box
  // file from an earlier start with a keyring stays as it is, and restarts add no copy set
  // aside and no report.
  void withoutKeyringNothingIsWritten() {
    awaitTask(awaitTask(open()).put("account_key", kSignedIn));
    fixture_->openStore();
    const QDir directory(fixture_->directory.path());
    const QStringList files = directory.entryList(QDir::Files);
    const QByteArray stored = boxFileBytes();

    for (int start = 0; start < 2; ++start) {
      InMemorySecureStore noKeyring(InMemorySecureStore::Lifetime::thisRun);
      auto forThisRun = awaitTask(createEncryptedBox<SensitiveAccountInfo>(*fixture_->store, noKeyring));
      QVERIFY(forThisRun.isEmpty());
      awaitTask(forThisRun.put("account_key", kSignedIn));
      QVERIFY(!awaitTask(noKeyring.containsKey(kAccountBoxName)));
      fixture_->openStore();
    }
    QCOMPARE(directory.entryList(QDir::Files), files);
    QCOMPARE(boxFileBytes(), stored);
    QVERIFY(fixture_->crashes->events().isEmpty());
  }

  // A stored key that is not 32 bytes of URL-safe Base64 is replaced; the old box cannot
  // be read under the new key, so it is set aside and the box starts empty.
  void corruptKeyIsReplaced_data() {
    QTest::addColumn<QString>("storedText");
    QTest::newRow("not Base64") << "not a key!";
    QTest::newRow("16 bytes") << QString::fromLatin1(QByteArray(16, 'k').toBase64(QByteArray::Base64UrlEncoding));
    QTest::newRow("empty") << "";
  }
  void corruptKeyIsReplaced() {
    QFETCH(QString, storedText);
    auto box = awaitTask(open());
    awaitTask(box.put("account_key", kSignedIn));
    fixture_->openStore();
    awaitTask(fixture_->secureStore.write(kAccountBoxName, storedText));

    auto reopened = awaitTask(open());
    QVERIFY(reopened.isEmpty());
    QCOMPARE(QByteArray::fromBase64(storedKey()->toLatin1(), QByteArray::Base64UrlEncoding).size(), 32);
    QCOMPARE(fixture_->reportedEvents(), (QStringList{"EncryptionKeyError", "Failed open box " + kAccountBoxName}));
    QCOMPARE(setAside(fixture_->directory.path()).size(), 1);
    if (!storedText.isEmpty()) {
      for (const auto& event : fixture_->crashes->events()) QVERIFY(!event.event.message.contains(storedText));
    }
  }

  // The record's frame is damaged: the file is set aside and reported, the box opens empty.
  void damagedBoxIsSetAsideAndOpensEmpty() {
    auto box = awaitTask(open());
    awaitTask(box.put("account_key", kSignedIn));
    fixture_->openStore();
    QStringList damaged;
    fixture_->store->setDamageReporter(
        [&damaged](const QString& name, const platform::StorageError&) { damaged.append(name); });
    QFile file(QDir(fixture_->directory.path()).filePath(kAccountBoxName + ".box"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5a);
    bytes.append(QByteArray(64, 'x'));
    file.seek(0);
    file.write(bytes);
    file.close();

    auto reopened = awaitTask(open());
    QVERIFY(reopened.isEmpty());
    QCOMPARE(damaged, QStringList{kAccountBoxName});
    QVERIFY(fixture_->reportedEvents().isEmpty());
    QCOMPARE(setAside(fixture_->directory.path()).size(), 1);
    awaitTask(reopened.put("account_key", kSignedIn));
  }
};

KESTRIX_CORE_TEST(TestCreateEncryptedBox)

}  // namespace tst_create_encrypted_box

#include "tst_create_encrypted_box.moc"
