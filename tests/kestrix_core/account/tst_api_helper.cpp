#include <QTest>

#include "account_fixture.h"
#include "kestrix_core/common/log_capture.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "kestrix_core/common/web_exception.h"
#include "runner/test_registry.h"

namespace tst_api_helper {

using namespace kestrix;
using namespace kestrix::core;
using fakes::FakeHttpResponse;
using test::awaitTask;
using ::LogCapture;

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

  // The file's text without surrounding white space when it is a version: dotted whole
  // numbers in ASCII digits. Any other text, an error page served with status 200 included,
  // is a failed fetch as a missing file is: answered with nothing and reported once, the
  // report saying only that the file holds no version (the text reaches no report or log).
  void latestVersion_data() {
    QTest::addColumn<QByteArray>("body");  // served with status 200; null: no file
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<std::optional<QString>>("expected");
    const auto version = [](const char* name, const QByteArray& body, const char* expected) {
      QTest::newRow(name) << body << true << std::optional<QString>(QString::fromUtf8(expected));
    };
    const auto noVersion = [](const char* name, const QByteArray& body) {
      QTest::newRow(name) << body << true << std::optional<QString>();
    };
    version("three parts, line break", "17.5.1\n", "17.5.1");
    version("one part", "18", "18");
    version("two-digit part, white space around", " \t16.7.10\r\n", "16.7.10");
    // A part beyond a machine word is a version like any other: the OS-update check orders it exactly.
    version("part beyond a machine word", "18446744073709551633.5.1", "18446744073709551633.5.1");
    noVersion("empty", "");
    noVersion("white space only", " \n");
    noVersion("dash", "-");
    noVersion("word", "Maintenance");
    noVersion("web page", "<html><body><h1>Service unavailable</h1></body></html>\n");
    noVersion("letter part", "17.5.x");
    noVersion("empty part", "17..5");
    noVersion("leading dot", ".17");
    noVersion("trailing dot", "17.");
    noVersion("prefix", "v17.5");
    noVersion("two lines", "17.5.1\n18.0");
    noVersion("full-width digits", QStringLiteral(u"\uFF11\uFF17.\uFF15").toUtf8());
    noVersion("Arabic-Indic digits", QStringLiteral(u"\u0661\u0667.\u0665").toUtf8());
    QTest::newRow("no file") << QByteArray() << true << std::optional<QString>();
    QTest::newRow("unreachable") << QByteArray() << false << std::optional<QString>();
  }
  void latestVersion() {
    QFETCH(QByteArray, body);
    QFETCH(bool, reachable);
    QFETCH(std::optional<QString>, expected);
    const QString path = QStringLiteral("/last-ios-version-config/HT201222/config.txt");
    if (!body.isNull()) {
      fixture_->services.contentDelivery().server().setRoute("GET", path, FakeHttpResponse{.status = 200, .body = body});
    }
    if (!reachable) platform::AppSettings::set("contentDelivery.baseUrl", "http://127.0.0.1:1");
    const LogCapture logs;
    QCOMPARE(awaitTask(helper_->tryGetLastIOSVersion("HT201222")), expected);
    QTRY_COMPARE(fixture_->crashes->events().size(), expected ? 0 : 1);
    if (reachable) QCOMPARE(fixture_->services.contentDelivery().server().requests().first().path, path);
    // The never-failing form answers the unknown version instead of nothing.
    QCOMPARE(awaitTask(helper_->getLastIOSVersion("HT201222")),
             expected.value_or(QString::fromLatin1(ApiHelper::kUnknownVersion)));
    if (expected || !reachable || body.isNull()) return;
    QCOMPARE(fixture_->crashes->events().first().event.message,
             QStringLiteral("The latest-version file of HT201222 holds no version"));
    const QString text = QString::fromUtf8(body).trimmed();
    if (text.size() < 4) return;  // short texts occur in any log
    for (const LogCapture::Line& line : logs.all()) QVERIFY2(!line.text.contains(text), qPrintable(line.text));
  }
};

KESTRIX_CORE_TEST(TestApiHelper)

}  // namespace tst_api_helper

#include "tst_api_helper.moc"
