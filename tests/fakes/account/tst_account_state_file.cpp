#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "account_backend_get.h"
#include "fakes/account/account_state_file.h"
#include "fakes/account/fake_account_backend.h"
#include "runner/test_registry.h"

namespace tst_account_state_file {

using kestrix::fakes::FakeAccountBackend;
using kestrix::fakes::keepAccountsIn;
using kestrix::fakes::readKeptAccounts;
using kestrix::fakes::test::getAccount;

namespace {

// GETs an account endpoint and answers the status.
int get(FakeAccountBackend& backend, const QString& path, const QList<std::pair<QString, QString>>& query,
        QJsonObject* answer = nullptr) {
  const auto reply = getAccount(backend, path, query);
  if (answer) *answer = QJsonDocument::fromJson(reply.body).object();
  return reply.status;
}

}  // namespace

class TestAccountStateFile : public QObject {
  Q_OBJECT

 private slots:
  void accountsAndSessionsOutliveTheBackend() {
    QTemporaryDir dir;
    const QString path = dir.filePath("accounts.json");
    QJsonObject tokens;
    QString id;
    {
      FakeAccountBackend backend;
      keepAccountsIn(backend, path, readKeptAccounts(path));
      QCOMPARE(get(backend, "/vault/signup-password", {{"email", "Ann@Example.com"}, {"password", "h1"}}, &tokens), 200);
      backend.addUser("code-only@example.com");
      id = backend.user("ann@example.com")->id;
    }
    QCOMPARE(QFile::permissions(path),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    FakeAccountBackend restarted;
    keepAccountsIn(restarted, path, readKeptAccounts(path));
    const auto ann = restarted.user("ann@example.com");
    const auto codeOnly = restarted.user("code-only@example.com");
    QVERIFY(ann && codeOnly);
    QCOMPARE(ann->id, id);
    QVERIFY(!codeOnly->passwordHash);
    QCOMPARE(restarted.emailForAccessToken(tokens.value("accessToken").toString()), QString("ann@example.com"));
    QCOMPARE(get(restarted, "/vault/login-password", {{"email", "ann@example.com"}, {"password", "h1"}}), 200);
    QCOMPARE(get(restarted, "/vault/login-password", {{"email", "ann@example.com"}, {"password", "h2"}}), 401);
    // The address is read as before, whatever its spelling.
    QCOMPARE(getAccount(restarted, "/users/exist/Ann%40Example.com", true).status, 200);
    QCOMPARE(get(restarted, "/vault/login-password", {{"email", " ANN@example.com"}, {"password", "h1"}}), 200);
    QCOMPARE(get(restarted, "/vault/refresh-token", {{"token", tokens.value("refreshToken").toString()}}), 200);
    // The refresh rotated the pair, and the file says so.
    FakeAccountBackend again;
    keepAccountsIn(again, path, readKeptAccounts(path));
    QCOMPARE(get(again, "/vault/refresh-token", {{"token", tokens.value("refreshToken").toString()}}), 401);
  }

  void aFileThatIsNotAnObjectIsRefused() {
    QTemporaryDir dir;
    const QString path = dir.filePath("accounts.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[not an object");
    file.close();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, readKeptAccounts(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[not an object"));
  }
};

KESTRIX_CORE_TEST(TestAccountStateFile)

}  // namespace tst_account_state_file

#include "tst_account_state_file.moc"
