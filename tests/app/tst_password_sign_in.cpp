#include <QTest>

#include "app/password_sign_in.h"
#include "fakes/http/fake_http_server.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "kestrix_mobile/app/fake_account_repository.h"
#include "platform/http/network_http_client.h"

using namespace kestrix;
using namespace std::chrono_literals;

// The sign-in form's session against an account backend that never answers.
class TestPasswordSignIn : public QObject {
  Q_OBJECT

 private slots:
  // The request ends at the HTTP client's time-out: the form is usable again, shows the
  // connection error, and the next tap sends again. A tap while busy sends nothing.
  void aSilentBackendHandsTheFormBack() {
    fakes::FakeHttpServer server;
    const QString email = QStringLiteral("someone@example.com");
    const QString path =
        QStringLiteral("/account/users/exist/") + QString::fromLatin1(QUrl::toPercentEncoding(email));
    server.setRoute("GET", QUrl(path).path(QUrl::FullyEncoded), fakes::FakeHttpResponse{.delay = 10min});
    core::AuthApiClient client(core::AuthApiClient::Options{
        .accountOrigin = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port())),
        .http = std::make_shared<platform::NetworkHttpClient>(
            platform::NetworkHttpClient::Options{.defaultTimeout = 50ms})});
    FakeAccountRepository repository;
    app::PasswordSignIn session(client, repository);

    for (int tap = 1; tap <= 2; ++tap) {
      session.signUp(email, QStringLiteral("Secret123"));
      QVERIFY(session.busy());
      session.signUp(email, QStringLiteral("Secret123"));
      QTRY_VERIFY(!session.busy());
      QCOMPARE(session.error(), QStringLiteral("noInternet"));
      QCOMPARE(server.requests().size(), tap);
    }
  }
};

QTEST_GUILESS_MAIN(TestPasswordSignIn)
#include "tst_password_sign_in.moc"
