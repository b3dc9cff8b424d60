#include <QDir>
#include <QFile>
#include <QTest>

#include "account_fixture.h"
#include "kestrix_core/account/helpers/create_encrypted_box.h"
#include "platform/secure_store/secure_store_exception.h"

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

  // A keychain that fails to answer (locked, unavailable) must not cost the key: the
  // failure is reported and raised, and the key stays for the next attempt.
  void failedKeyReadKeepsTheKey_data() {
    QTest::addColumn<InMemorySecureStore::Operation>("failing");
    QTest::addColumn<bool>("reported");
    QTest::newRow("read") << InMemorySecureStore::Operation::Read << true;
    QTest::newRow("presence check") << InMemorySecureStore::Operation::ContainsKey << false;
  }
  void failedKeyReadKeepsTheKey() {
    QFETCH(InMemorySecureStore::Operation, failing);
    QFETCH(bool, reported);
    awaitTask(open());
    const std::optional<QString> key = storedKey();
    fixture_->openStore();
    fixture_->secureStore.failNext(failing);
    QVERIFY(test::thrownBy<platform::SecureStoreException>(open()));
    QCOMPARE(fixture_->reportedEvents().contains("EncryptionKeyError"), reported);
    QCOMPARE(storedKey(), key);
    QVERIFY(awaitTask(open()).isEmpty());
  }

  void failedKeyWriteStopsTheOpening() {
    fixture_->secureStore.failNext(InMemorySecureStore::Operation::Write);
    QVERIFY(test::thrownBy<platform::SecureStoreException>(open()));
    QVERIFY(!fixture_->store->isBoxOpen(kAccountBoxName));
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

  void corruptBoxIsSetAsideAndOpensEmpty() {
    auto box = awaitTask(open());
    awaitTask(box.put("account_key", kSignedIn));
    fixture_->openStore();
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
    QCOMPARE(fixture_->reportedEvents(), QStringList{"Failed open box " + kAccountBoxName});
    QCOMPARE(setAside(fixture_->directory.path()).size(), 1);
    awaitTask(reopened.put("account_key", kSignedIn));
  }
};

QTEST_GUILESS_MAIN(TestCreateEncryptedBox)
#include "tst_create_encrypted_box.moc"
