#include <QTest>

#include "account_fixture.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "kestrix_core/common/web_exception.h"
#include "runner/test_registry.h"

namespace tst_api_helper {

using namespace kestrix;
using namespace kestrix::core;
using fakes::FakeHttpResponse;
using test::awaitTask;

class TestApiHelper : public QObject {
  Q_OBJECT

  std::unique_ptr<test::AccountFixture> fixture_;
  std::unique_ptr<ApiHelper> helper_;

  fakes::FakeHttpServer& profiles() { return fixture_->services.profiles().server(); }

 private slots:
  void init() {
    fixture_ = std::make_unique<test::AccountFixture>();
    helper_ = std::make_unique<ApiHelper>();
  }
  void cleanup() {
    helper_.reset();
    fixture_.reset();
  }

  void profileIsFetchedWithTheBearerToken() {
    profiles().setRoute("GET", "/", FakeHttpResponse{.status = 200, .body = R"({"skipOnboarding":true})"});
    QCOMPARE(awaitTask(helper_->getUserProfile("at-1")), QStringLiteral(R"({"skipOnboarding":true})"));
    const auto request = profiles().requests().first();
    QCOMPARE(request.headers.value(u"Authorization"), QStringLiteral("Bearer at-1"));
    QCOMPARE(request.headers.value(u"content-type"), QStringLiteral("application/json"));
  }

  void profileFailureStatusesRaise_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("401") << 401;
    QTest::newRow("404") << 404;
    QTest::newRow("502") << 502;
  }
  void profileFailureStatusesRaise() {
    QFETCH(int, status);
    profiles().setRoute("GET", "/", FakeHttpResponse{.status = status});
    const auto error = test::thrownBy<WebException>(helper_->getUserProfile("at-1"));
    QVERIFY(error);
    QCOMPARE(error->statusCode(), status);
  }

  void latestVersion_data() {
    QTest::addColumn<QString>("served");  // version set on the network, or empty for none
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("reports");
    QTest::newRow("version with line break") << "17.5.1" << true << "17.5.1" << 0;
    QTest::newRow("no file") << "" << true << "1.0.0" << 1;
    QTest::newRow("unreachable") << "" << false << "1.0.0" << 1;
  }
  void latestVersion() {
    QFETCH(QString, served);
    QFETCH(bool, reachable);
    QFETCH(QString, expected);
    QFETCH(int, reports);
    if (!served.isEmpty()) fixture_->services.contentDelivery().setLatestIosVersion("HT201222", served);
    if (!reachable) platform::AppSettings::set("contentDelivery.baseUrl", "http://127.0.0.1:1");
    QCOMPARE(awaitTask(helper_->getLastIOSVersion("HT201222")), expected);
    QTRY_COMPARE(fixture_->crashes->events().size(), reports);
    if (reachable) {
      QCOMPARE(fixture_->services.contentDelivery().server().requests().first().path,
               QStringLiteral("/last-ios-version-config/HT201222/config.txt"));
    }
  }
};

KESTRIX_CORE_TEST(TestApiHelper)

}  // namespace tst_api_helper

#include "tst_api_helper.moc"
