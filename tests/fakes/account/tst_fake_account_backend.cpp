/*
 * Drives the fake account backend over HTTP through getAccount and checks how it reads addresses
 * and what deleting an account takes with it. One table runs every address-taking route with three
 * spellings of the same address and expects a single account throughout. Another feeds the user
 * check encoded path segments. The last test deletes an account and checks that its tokens, codes
 * and web profile are gone while another account's session stays.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "account_backend_request.h"
#include "fakes/account/fake_account_backend.h"
#include "fakes/account/fake_profile_service.h"
#include "runner/test_registry.h"

namespace tst_fake_account_backend {

using kestrix::fakes::FakeAccountBackend;
using kestrix::fakes::FakeProfileService;
using kestrix::fakes::test::getAccount;
using CodePurpose = FakeAccountBackend::CodePurpose;

namespace {

// One account's address and password hash; routes send the hash as "password".
constexpr char kAddress[] = "alice@example.com";
constexpr char kHash[] = "h1";

// The user check's path for `address`, encoded as the app encodes it.
QString userCheck(const QString& address) {
  // Every byte outside the unreserved set is escaped, so "@" goes as %40 and "+" as %2B.
  return QStringLiteral("/users/exist/") + QString::fromLatin1(QUrl::toPercentEncoding(address));
}

}  // namespace

class TestFakeAccountBackend : public QObject {
  Q_OBJECT

 private slots:
  // Every route that takes an address finds the account of "alice@example.com" whatever the
  // spelling's letter case and surrounding spaces: none answers "unknown", none makes a
  // second account.
  void everyRouteReadsAnAddressAlike_data() {
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("codeFor");  // -1: no code; else the CodePurpose of the code sent first
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");  // a part of the answer's body
    const int signIn = int(CodePurpose::signIn);
    const int reset = int(CodePurpose::passwordReset);
    // Mixed case, surrounding spaces and all upper case must each reach the one account.
    for (const char* spelling : {"Alice@Example.com", " alice@example.com ", "ALICE@EXAMPLE.COM"}) {
      // Names each row after its route and spelling and fills the first two columns; the caller
      // appends the rest.
      const auto row = [spelling](const char* route) -> QTestData& {
        return QTest::addRow("%s '%s'", route, spelling) << QString(spelling) << QString(route);
      };
      row("users/exist") << -1 << 200 << QByteArray("true");
      row("send-code") << -1 << 200 << QByteArray("true");
      row("verify-code") << signIn << 200 << QByteArray("accessToken");
      row("can-login-with-password") << -1 << 200 << QByteArray("true");
      row("login-password") << -1 << 200 << QByteArray("accessToken");
      // Signing up again with an existing address in another spelling is refused with 400 and
      // email_already_in_use, so no second account is made.
      row("signup-password") << -1 << 400 << QByteArray("email_already_in_use");
      row("send-reset-password-code") << -1 << 200 << QByteArray("true");
      row("validate-reset-password-code") << reset << 200 << QByteArray("true");
      row("reset-password") << reset << 200 << QByteArray("accessToken");
    }
  }

  void everyRouteReadsAnAddressAlike() {
    QFETCH(QString, spelling);
    QFETCH(QString, route);
    QFETCH(int, codeFor);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    FakeAccountBackend backend;
    backend.setCodeSink({});
    backend.addUser(kAddress, QString(kHash));
    QString code;
    // Routes that need a code get one sent first to the lower-case address, then read back from
    // the backend.
    if (codeFor >= 0) {
      const QString sender = codeFor == int(CodePurpose::signIn) ? "/vault/send-code" : "/vault/send-reset-password-code";
      QCOMPARE(getAccount(backend, sender, {{"email", kAddress}}).status, 200);
      code = backend.pendingCode(kAddress, CodePurpose(codeFor)).value_or(QString());
    }
    // The user check takes the address in its path and needs the service token; the other routes
    // take query items, and each is sent email, password and code whether it uses them or not.
    const auto answer = route == "users/exist"
                            ? getAccount(backend, userCheck(spelling), true)
                            : getAccount(backend, "/vault/" + route,
                                         {{"email", spelling}, {"password", kHash}, {"code", code}});
    QCOMPARE(answer.status, status);
    QVERIFY2(answer.body.contains(body), answer.body.constData());
    // Whatever the route, the backend still holds a single user.
    QCOMPARE(backend.state().value("users").toArray().size(), 1);
    const QString access = QJsonDocument::fromJson(answer.body).object().value("accessToken").toString();
    // Any access token returned belongs to the lower-case address.
    if (!access.isEmpty()) QCOMPARE(backend.emailForAccessToken(access), QString(kAddress));
    // Sending routes leave a code pending under the lower-case address.
    if (route.startsWith("send-")) {
      const auto purpose = route == "send-code" ? CodePurpose::signIn : CodePurpose::passwordReset;
      QVERIFY(backend.pendingCode(kAddress, purpose));
    }
  }

  // The user check's address is its one path segment, decoded once: a "+" stays a "+", an
  // encoded "%" or "/" is part of the address, and a path with more segments checks nobody.
  void theUserCheckReadsItsWholeSegmentOnce_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("segment");  // as sent, percent-encoded
    QTest::addColumn<int>("status");
    QTest::newRow("plus") << "tag+one@example.com" << "Tag%2BOne%40example.com" << 200;
    QTest::newRow("plus sent bare") << "tag+one@example.com" << "tag+one@example.com" << 200;
    QTest::newRow("plus is no space") << "tag one@example.com" << "tag+one%40example.com" << 404;
    QTest::newRow("percent") << "100%@example.com" << "100%25%40example.com" << 200;
    QTest::newRow("decoded once") << "aa@example.com" << "a%2541%40example.com" << 404;
    QTest::newRow("encoded slash") << "a/b@example.com" << "a%2Fb%40example.com" << 200;
    // An unencoded "/" makes two segments, and such a path checks no one.
    QTest::newRow("two segments") << "b@example.com" << "a/b@example.com" << 404;
    QTest::newRow("nothing") << "b@example.com" << "" << 404;
  }

  void theUserCheckReadsItsWholeSegmentOnce() {
    QFETCH(QString, user);
    QFETCH(QString, segment);
    QFETCH(int, status);
    FakeAccountBackend backend;
    backend.addUser(user);
    QCOMPARE(getAccount(backend, "/users/exist/" + segment, true).status, status);
    // Only with the service token.
    QCOMPARE(getAccount(backend, userCheck(user)).status, 401);
  }

  // Deleting the account ends its sessions (its access and refresh tokens answer 401) and
  // drops its pending codes and its web profile, leaves other accounts' sessions alone, and
  // tells the services that keep more for it: an account made again starts without them.
  void aDeletedAccountTakesWhatIsKeptForItAlong() {
    FakeAccountBackend backend;
    FakeProfileService profiles(backend);
    backend.setCodeSink({});
    backend.addUser(kAddress, QString(kHash));
    backend.addUser("bob@example.com", QString(kHash));
    // Signs in with the password route and returns the token pair from the JSON body.
    const auto signIn = [&backend](const char* address) {
      return QJsonDocument::fromJson(
                 getAccount(backend, "/vault/login-password", {{"email", address}, {"password", kHash}}).body)
          .object();
    };
    const QJsonObject alice = signIn(kAddress);
    const QJsonObject bob = signIn("bob@example.com");
    profiles.setProfile(kAddress, R"({"skipOnboarding": true})");
    // The profile service's answer to a bearer of `tokens`.
    const auto profileStatus = [&profiles](const QJsonObject& tokens) {
      QNetworkRequest request(profiles.url());
      request.setRawHeader("Authorization", "Bearer " + tokens.value("accessToken").toString().toUtf8());
      QNetworkAccessManager network;
      const std::unique_ptr<QNetworkReply> reply(network.get(request));
      QSignalSpy finished(reply.get(), &QNetworkReply::finished);
      // Answers -1 when no answer came within ten seconds.
      return finished.wait(10000) ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : -1;
    };
    QCOMPARE(profileStatus(alice), 200);
    // Leaves a password-reset code pending for Alice, to show that deletion drops it.
    QCOMPARE(getAccount(backend, "/vault/send-reset-password-code", {{"email", kAddress}}).status, 200);
    QSignalSpy deleted(&backend, &FakeAccountBackend::accountDeleted);

    // Deletion is DELETE /account/users/current with Alice's access token; the bearer chooses the
    // account.
    QNetworkRequest request(QUrl(backend.origin().toString() + QStringLiteral("/account/users/current")));
    request.setRawHeader("Authorization", "Bearer " + alice.value("accessToken").toString().toUtf8());
    QNetworkAccessManager network;
    const std::unique_ptr<QNetworkReply> reply(network.deleteResource(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);

    QCOMPARE(deleted.size(), 1);
    // The signal carries the deleted address as its first argument.
    QCOMPARE(deleted[0][0].toString(), QString(kAddress));
    QVERIFY(!backend.user(kAddress));
    QVERIFY(!backend.emailForAccessToken(alice.value("accessToken").toString()));
    const QString refresh = alice.value("refreshToken").toString();
    QCOMPARE(getAccount(backend, "/vault/refresh-token", {{"token", refresh}}).status, 401);
    QVERIFY(!backend.pendingCode(kAddress, CodePurpose::passwordReset));
    QCOMPARE(backend.emailForAccessToken(bob.value("accessToken").toString()), QString("bob@example.com"));
    // Only Bob's session is left in the state.
    QCOMPARE(backend.state().value("sessions").toArray().size(), 1);
    backend.addUser(kAddress, QString(kHash));
    // An account made again under the same address gets 404 from the profile service, so the old
    // profile went with the deletion.
    QCOMPARE(profileStatus(signIn(kAddress)), 404);
  }
};

KESTRIX_CORE_TEST(TestFakeAccountBackend)

}  // namespace tst_fake_account_backend

#include "tst_fake_account_backend.moc"
