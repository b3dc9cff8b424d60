/*
 * Runs the fake account backend against a JSON file through keepAccountsIn and readKeptAccounts.
 * Accounts, sessions and rotated tokens must survive into a new backend read from the file. A
 * change the file refuses must be rolled back in memory and on disk and answered 500. A refused
 * pre-creation check must leave no user, and a file that is not a JSON object must be refused
 * without being touched. Each test uses its own temporary directory, so no state passes between
 * them.
 */
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "account_backend_request.h"
#include "fakes/account/account_state_file.h"
#include "fakes/account/fake_account_backend.h"
#include "fakes/state_not_kept.h"
#include "platform/support/file_size_limit.h"
#include "runner/test_registry.h"

namespace tst_account_state_file {

using kestrix::fakes::FakeAccountBackend;
using kestrix::fakes::keepAccountsIn;
using kestrix::fakes::readKeptAccounts;
using kestrix::fakes::StateNotKept;
using kestrix::fakes::test::AccountBackendAnswer;
using kestrix::fakes::test::askAccount;
using kestrix::fakes::test::getAccount;
using kestrix::testing::FileSizeLimit;
using CodePurpose = FakeAccountBackend::CodePurpose;

namespace {

// GETs an account endpoint and answers the status.
int get(FakeAccountBackend& backend, const QString& path, const QList<std::pair<QString, QString>>& query,
        QJsonObject* answer = nullptr) {
  // The body is parsed only when the caller asks; an empty or non-JSON body gives an empty object,
  // and no answer at all leaves the status at -1 from AccountBackendAnswer's default.
  const auto reply = getAccount(backend, path, query);
  if (answer) *answer = QJsonDocument::fromJson(reply.body).object();
  return reply.status;
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  // Answers the fixed text "(missing)" when the file cannot be opened, so contents can still be
  // compared when no file exists.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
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
    // Only the owner's read and write bits are set on the file.
    QCOMPARE(QFile::permissions(path),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    FakeAccountBackend restarted;
    keepAccountsIn(restarted, path, readKeptAccounts(path));
    const auto ann = restarted.user("ann@example.com");
    const auto codeOnly = restarted.user("code-only@example.com");
    QVERIFY(ann && codeOnly);
    QCOMPARE(ann->id, id);
    // A user added without a password comes back with no password hash at all.
    QVERIFY(!codeOnly->passwordHash);
    QCOMPARE(restarted.emailForAccessToken(tokens.value("accessToken").toString()), QString("ann@example.com"));
    QCOMPARE(get(restarted, "/vault/login-password", {{"email", "ann@example.com"}, {"password", "h1"}}), 200);
    QCOMPARE(get(restarted, "/vault/login-password", {{"email", "ann@example.com"}, {"password", "h2"}}), 401);
    // The address is read as before, whatever its spelling.
    QCOMPARE(getAccount(restarted, "/users/exist/Ann%40Example.com", true).status, 200);
    // A leading space and upper case in the sign-in address are ignored as well.
    QCOMPARE(get(restarted, "/vault/login-password", {{"email", " ANN@example.com"}, {"password", "h1"}}), 200);
    QCOMPARE(get(restarted, "/vault/refresh-token", {{"token", tokens.value("refreshToken").toString()}}), 200);
    // The refresh rotated the pair, and the file says so.
    FakeAccountBackend again;
    keepAccountsIn(again, path, readKeptAccounts(path));
    // A third backend read from the file refuses the old refresh token, so the rotation made by
    // the refresh above was written out.
    QCOMPARE(get(again, "/vault/refresh-token", {{"token", tokens.value("refreshToken").toString()}}), 401);
  }

  // A change the file cannot take (the disk is full) is answered 500 with a body that says so,
  // and undone: users, sessions and the pending code are as before, in memory and in the
  // file, and no deletion is announced. Once the file takes it, the same change is made and
  // kept as it is held. Adding a user directly (the host's `account`) throws the same.
  void aChangeThatCannotBeKeptIsUndone_data() {
    QTest::addColumn<QByteArray>("method");  // empty: addUser()
    QTest::addColumn<QString>("pathAndQuery");  // {code}: the pending sign-in code, {refresh}: the refresh token
    QTest::addColumn<bool>("withAccessToken");
    QTest::newRow("sign up") << QByteArray("GET") << QString("/vault/signup-password?email=new@example.com&password=h2") << false;
    QTest::newRow("code sign-in") << QByteArray("GET") << QString("/vault/verify-code?email=ann@example.com&code={code}") << false;
    QTest::newRow("password sign-in") << QByteArray("GET") << QString("/vault/login-password?email=ann@example.com&password=h1") << false;
    QTest::newRow("refresh") << QByteArray("GET") << QString("/vault/refresh-token?token={refresh}") << false;
    QTest::newRow("sign out") << QByteArray("GET") << QString("/vault/logout") << true;
    QTest::newRow("delete the account") << QByteArray("DELETE") << QString("/users/current") << true;
    QTest::newRow("add a user") << QByteArray() << QString() << false;
  }

  void aChangeThatCannotBeKeptIsUndone() {
    QFETCH(QByteArray, method);
    QFETCH(QString, pathAndQuery);
    QFETCH(bool, withAccessToken);
    QTemporaryDir dir;
    const QString path = dir.filePath("accounts.json");
    FakeAccountBackend backend;
    backend.setCodeSink({});
    keepAccountsIn(backend, path, readKeptAccounts(path));
    QJsonObject tokens;
    QCOMPARE(get(backend, "/vault/signup-password", {{"email", "ann@example.com"}, {"password", "h1"}}, &tokens), 200);
    QCOMPARE(get(backend, "/vault/send-code", {{"email", "ann@example.com"}}), 200);
    // The sign-in code is read straight from the backend so that the code sign-in row can fill in
    // {code}.
    const std::optional<QString> code = backend.pendingCode("ann@example.com", CodePurpose::signIn);
    QVERIFY(code);
    pathAndQuery.replace("{code}", *code).replace("{refresh}", tokens.value("refreshToken").toString());
    const auto change = [&]() -> AccountBackendAnswer {
      if (!method.isEmpty()) {
        return askAccount(backend, method, pathAndQuery,
                          withAccessToken ? tokens.value("accessToken").toString() : QString());
      }
      // A direct addUser reports a refused write by throwing StateNotKept; its answer body becomes
      // a 500 answer so this row is checked exactly like the HTTP rows.
      try {
        backend.addUser("new@example.com");
        return {200, {}};
      } catch (const StateNotKept& notKept) {
        return {500, notKept.answer().body};
      }
    };
    QSignalSpy deleted(&backend, &FakeAccountBackend::accountDeleted);
    // Snapshots of the state and of the file, taken before the refused change, to prove both are
    // restored.
    const QJsonObject before = backend.state();
    const QByteArray keptBefore = contentOf(path);

    AccountBackendAnswer refused;
    {
      // While `full` lives, FileSizeLimit(16) keeps the file from taking the change; closing the
      // scope lifts the limit before the retry.
      FileSizeLimit full(16);
      refused = change();
    }
    QCOMPARE(refused.status, 500);
    const QJsonObject said = QJsonDocument::fromJson(refused.body).object();
    QCOMPARE(said.value("error").toString(), QStringLiteral("change_not_kept"));
    // The message carries the file error after a fixed prefix; only the prefix is compared.
    QVERIFY2(said.value("message").toString().startsWith("The local accounts are not kept: Cannot"),
             refused.body.constData());
    QCOMPARE(backend.state(), before);
    // The pending code must survive the undo too, which the retry of the code sign-in row relies
    // on.
    QCOMPARE(backend.pendingCode("ann@example.com", CodePurpose::signIn), code);
    QCOMPARE(contentOf(path), keptBefore);
    QCOMPARE(deleted.size(), 0);

    // Retrying the very same request without the limit now succeeds: the code, refresh token and
    // access token are still valid because the refused attempt changed nothing.
    QCOMPARE(change().status, 200);
    QVERIFY(backend.state() != before);
    // After success the file holds exactly the compact JSON of the in-memory state.
    QCOMPARE(contentOf(path), QJsonDocument(backend.state()).toJson(QJsonDocument::Compact));
    // Only the account deletion row announces a deletion, and only after the change is kept.
    QCOMPARE(deleted.size(), method == "DELETE" ? 1 : 0);
  }

  // A new user waits for the check made before it (the breach service writing away a deleted
  // account's addresses): one it refuses leaves the user unmade, in memory and in the file,
  // whichever route makes it.
  void aNewUserWaitsForTheCheckBeforeIt() {
    QTemporaryDir dir;
    const QString path = dir.filePath("accounts.json");
    FakeAccountBackend backend;
    keepAccountsIn(backend, path, readKeptAccounts(path));
    QStringList checked;
    // The hook records each address it is asked about, then throws StateNotKept to refuse the new
    // user.
    backend.setBeforeUserMade([&checked](const QString& email) {
      checked.append(email);
      throw StateNotKept(QStringLiteral("The local breach monitor's addresses are not kept: full"));
    });
    QCOMPARE(get(backend, "/vault/signup-password", {{"email", "Ann@Example.com"}, {"password", "h1"}}), 500);
    // The 200 here, with bob listed just once in `checked`, shows that sending a code does not
    // make the user; the check comes at verify-code.
    QCOMPARE(get(backend, "/vault/send-code", {{"email", "bob@example.com"}}), 200);
    const std::optional<QString> code = backend.pendingCode("bob@example.com", CodePurpose::signIn);
    QVERIFY(code);
    QCOMPARE(get(backend, "/vault/verify-code", {{"email", "bob@example.com"}, {"code", *code}}), 500);
    QVERIFY_THROWS_EXCEPTION(StateNotKept, backend.addUser("cy@example.com"));
    QCOMPARE(checked, (QStringList{"ann@example.com", "bob@example.com", "cy@example.com"}));
    QVERIFY(!backend.user("ann@example.com") && !backend.user("bob@example.com") && !backend.user("cy@example.com"));
    QVERIFY(!contentOf(path).contains("@example.com"));

    // With a hook that accepts, the same code still signs bob in, since the refused verify left it
    // pending.
    backend.setBeforeUserMade([](const QString&) {});
    QCOMPARE(get(backend, "/vault/verify-code", {{"email", "bob@example.com"}, {"code", *code}}), 200);
    QVERIFY(contentOf(path).contains("bob@example.com"));
  }

  void aFileThatIsNotAnObjectIsRefused() {
    QTemporaryDir dir;
    const QString path = dir.filePath("accounts.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[not an object");
    file.close();
    // readKeptAccounts throws std::runtime_error for a document that starts as an array; the file
    // is then reread to show it was left exactly as written.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, readKeptAccounts(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[not an object"));
  }
};

KESTRIX_CORE_TEST(TestAccountStateFile)

}  // namespace tst_account_state_file

#include "tst_account_state_file.moc"
