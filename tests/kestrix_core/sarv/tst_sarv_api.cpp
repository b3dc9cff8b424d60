/*
 * Tests SarvApi, the client of the breach-monitoring service, against the fake service that
 * SarvWorld starts on the local host, reached through the authorised HTTP client over a recording
 * one. init() builds a fresh world for each test function and cleanup() drops it. Tests queue
 * scripted answers per method and path with answerNext(), call one API operation, then check the
 * returned value or exception, the crash reports and captured log lines. Besides the full path
 * through every operation, they cover identifier encoding, which routes throw and which answer
 * false with one report, and that no error or breach body text leaks anywhere.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <functional>

#include "kestrix_core/common/log_capture.h"
#include "kestrix_core/common/web_exception.h"
#include "kestrix_core/sarv/sarv_api/sarv_ui_exception.h"
#include "kestrix_core/sarv/sarv_samples.h"
#include "kestrix_core/sarv/sarv_world.h"
#include "platform/crash/local_crash_reporter.h"
#include "platform/support/file_size_limit.h"
#include "runner/test_registry.h"

namespace tst_sarv_api {

using namespace kestrix;
using core::SarvApi;
using fakes::FakeHttpResponse;
using kestrix::testing::FileSizeLimit;
using platform::test::awaitTask;
using Json = nlohmann::ordered_json;

namespace {

// This is the path of the first item the fake assigns. Every test adds one address first, so its
// id is "si-1".
const QString kItemPath = QStringLiteral("/v1/sarv/scan-item/si-1");

// What an error answer of the service may echo: the address and a password.
const QString kSentinelEmail = QStringLiteral("leak.victim@example.org");
// Both sentinels are searched for verbatim in logs, reports and exception texts; any match fails
// the test.
const QString kSentinelPassword = QStringLiteral("Hunt3r-2-SENTINEL");

// Everything the crash reporter was given, as one text.
QString reportedText(const platform::RecordingCrashReporter& reporter) {
  // Starts from the reporter's journal and adds every text of each event: the hint map serialised
  // as JSON, both tag sets and each breadcrumb, with an absent crumb as an empty string. One
  // contains() check then covers all of them.
  QStringList parts = reporter.journal();
  for (const auto& recorded : reporter.events()) {
    parts << recorded.event.errorType << recorded.event.message << recorded.event.stackTrace
          << QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(recorded.event.hint)).toJson())
          << recorded.event.tags.values() << recorded.globalTags.values();
    for (const auto& crumb : recorded.breadcrumbs) parts << crumb.value_or(QString());
  }
  return parts.join(u'\n');
}

}  // namespace

class TestSarvApi : public QObject {
  Q_OBJECT

 private slots:
  void init() { world_.emplace(); }
  void cleanup() { world_.reset(); }

  // Add, scan, list, codes, breaches, fixing and removing against the local service, with
  // the bodies sent as JSON under the authorised client's form content type.
  void worksTheWholeRoadAgainstTheLocalService() {
    SarvApi& api = *world_->api;
    QString code;
    // Captures the code the fake would e-mail, so the test can submit the right one.
    world_->service.setCodeSink([&code](const QString&, const QString& sent) { code = sent; });

    const core::AddEmailResponse added = awaitTask(api.addScanItem(QStringLiteral("ada@example.com")));
    QCOMPARE(added.id, QStringLiteral("si-1"));
    const RecordedBody addBody = lastBody();
    QCOMPARE(addBody.contentType, QStringLiteral("application/x-www-form-urlencoded"));
    // The check compares dumped strings, so key order counts as well: type, value, then
    // monitoring_enabled.
    QCOMPARE(addBody.json.dump(), std::string(R"({"type":"email","value":"ada@example.com","monitoring_enabled":true})"));

    const core::EmailSarvDataModel scanned = awaitTask(api.scanScanItem(added.id));
    QCOMPARE(scanned.value, QStringLiteral("ada@example.com"));
    QCOMPARE(scanned.breachCount, 4);
    QCOMPARE(scanned.hasNewBreachesWithSite, std::optional<bool>(true));
    // The exposed kinds under the type names the screens know.
    QCOMPARE(scanned.types, QStringList({"password", "cc_last_four", "phone", "social_security_number"}));
    QCOMPARE(awaitTask(api.getAllScanItems()), QList<core::EmailSarvDataModel>{scanned});

    QVERIFY(awaitTask(api.sendVerificationCode(added.id)));
    // The fake issues four-character codes, so the seven-character "000000x" can never match.
    QCOMPARE(code.size(), 4);
    QVERIFY(!awaitTask(api.verifyCode(added.id, QStringLiteral("000000x"))));
    QVERIFY(awaitTask(api.verifyCode(added.id, code)));
    QVERIFY(!awaitTask(api.verifyCode(added.id, code)));  // used: the service no longer holds it

    const QList<core::BreachDataModel> breaches = awaitTask(api.retrieveBreaches(added.id));
    QCOMPARE(breaches.size(), 4);
    // The ids are sent in the order given, second breach first, as the body check below shows.
    // After two are fixed, a rescan counts 2 fixed breaches.
    QVERIFY(awaitTask(api.updateBreaches(added.id, {breaches[1].id, breaches[0].id})));
    QCOMPARE(lastBody().json.dump(),
             std::string(R"({"breach_ids":["si-1-b2","si-1-b1"],"status":"fixed"})"));
    QCOMPARE(awaitTask(api.scanScanItem(added.id)).fixedBreachCount, 2);

    QVERIFY(awaitTask(api.updateMonitoringEnabled(added.id)));
    QCOMPARE(lastBody().json.dump(), std::string(R"({"monitoring_enabled":true})"));
    QVERIFY(awaitTask(api.removeScanItem(added.id)));
    QVERIFY(awaitTask(api.getAllScanItems()).isEmpty());
    QVERIFY(world_->crashes->events().isEmpty());
    // Every request sent, not only the last, must carry the 30-second timeout.
    for (const auto& request : world_->http->sent) QCOMPARE(request.timeout, std::optional(std::chrono::milliseconds(30000)));
  }

  void identifiersAreOnePathSegment() {
    // The HTTP client is null because only URL building is exercised here.
    SarvApi api(nullptr, QUrl(QStringLiteral("https://sarv.example/base/")));
    // The id is percent-encoded into one path segment: "/" becomes %2F, a space %20, "?" %3F and
    // "%" %25. It is appended under the base path, whose trailing slash keeps "base" in the URL.
    QCOMPARE(api.scanItemUrl(QStringLiteral("a/b c?%"), QStringLiteral("scan")).toString(QUrl::FullyEncoded),
             QStringLiteral("https://sarv.example/base/v1/sarv/scan-item/a%2Fb%20c%3F%25/scan"));
    // With no id and no action, the URL is the collection path with no trailing slash.
    QCOMPARE(api.scanItemUrl().toString(), QStringLiteral("https://sarv.example/base/v1/sarv/scan-item"));
  }

  // An address the service rejects surfaces as SarvUIException with a message meant for the
  // screen. Any other 400 surfaces as WebException carrying the status code.
  void addingTellsARejectedAddressFromOtherFailures() {
    SarvApi& api = *world_->api;
    try {
      awaitTask(api.addScanItem(QStringLiteral("not-an-address")));
      QFAIL("no failure");
    } catch (const core::SarvUIException& error) {
      QCOMPARE(error.message(), QStringLiteral("Email is not valid"));
    }
    // Two answers are queued for the next two adds: a 400 with an error body, then a 201 whose
    // body is an empty array. The add must reject both with an exception.
    world_->service.answerNext("POST", QStringLiteral("/v1/sarv/scan-item"),
                               {jsonAnswer(400, Json{{"error", "quota"}}), jsonAnswer(201, Json::array())});
    try {
      awaitTask(api.addScanItem(QStringLiteral("ada@example.com")));
      QFAIL("no failure");
    } catch (const core::WebException& error) {
      QCOMPARE(error.statusCode(), 400);
    }
    QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(api.addScanItem(QStringLiteral("ada@example.com"))));
    // None of the three thrown failures produced a crash report.
    QVERIFY(world_->crashes->events().isEmpty());
  }

  // Operations that never throw: each failure gives false (or no breaches) and one report.
  void failuresAreReportedAndAnsweredFalse_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<FakeHttpResponse>("response");
    QTest::addColumn<QString>("report");
    QTest::newRow("remove refused") << QByteArray("DELETE") << kItemPath << jsonAnswer(500, Json::object())
                                    << "sarv removeScanItem error";
    QTest::newRow("monitoring refused") << QByteArray("PATCH") << kItemPath << jsonAnswer(403, Json::object())
                                        << "sarv updateMonitoringEnabled error";
    QTest::newRow("breaches as an object") << QByteArray("GET") << kItemPath + "/breach"
                                           << jsonAnswer(200, Json::object()) << "sarv retrieveBreaches error";
    // The single element lacks the breach fields, so the whole answer fails to parse and no
    // breaches at all are returned.
    QTest::newRow("breach element broken") << QByteArray("GET") << kItemPath + "/breach"
                                           << jsonAnswer(200, Json::array({Json{{"id", 1}}}))
                                           << "sarv retrieveBreaches error";
    QTest::newRow("fix refused") << QByteArray("PATCH") << kItemPath + "/breach" << jsonAnswer(404, Json::object())
                                 << "sarv updateBreaches error";
    QTest::newRow("code not sent") << QByteArray("POST") << kItemPath + "/verification-code"
                                   << jsonAnswer(502, Json::object()) << "sarv sendVerificationCode error";
    QTest::newRow("verify failed") << QByteArray("POST") << kItemPath + "/verification-code/verify"
                                   << jsonAnswer(500, Json{{"error", "boom"}}) << "sarv verifyCode error";
    // A 200 carrying an error body is a wrong code, not a failure: it answers false with no
    // report, hence the empty report column.
    QTest::newRow("verify with a wrong code in a 200") << QByteArray("POST") << kItemPath + "/verification-code/verify"
                                                       << jsonAnswer(200, Json{{"error", "verification_code_is_wrong"}})
                                                       << QString();
  }

  void failuresAreReportedAndAnsweredFalse() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(FakeHttpResponse, response);
    QFETCH(QString, report);
    SarvApi& api = *world_->api;
    awaitTask(api.addScanItem(QStringLiteral("ada@example.com")));
    world_->service.answerNext(method, path, {response});
    // Maps the row's method and path back to one API call and turns its result into a bool, where
    // false means failure; for retrieveBreaches that is an empty list. An unmapped row falls
    // through to true and fails the QVERIFY below.
    const auto answer = [&api, &method, &path] {
      const QString id = QStringLiteral("si-1");
      if (path.endsWith(u"/breach") && method == "GET") return !awaitTask(api.retrieveBreaches(id)).isEmpty();
      if (path.endsWith(u"/breach") && method == "PATCH") return awaitTask(api.updateBreaches(id, {QStringLiteral("b")}));
      if (path == kItemPath && method == "DELETE") return awaitTask(api.removeScanItem(id));
      if (path == kItemPath && method == "PATCH") return awaitTask(api.updateMonitoringEnabled(id));
      if (path.endsWith(u"/verification-code")) return awaitTask(api.sendVerificationCode(id));
      if (path.endsWith(u"/verify")) return awaitTask(api.verifyCode(id, QStringLiteral("123456")));
      return true;
    };
    QVERIFY(!answer());
    // An empty report column marks the wrong-code row, which must produce no report at all.
    QCOMPARE(world_->reports(), report.isEmpty() ? QStringList() : QStringList{report});

    // With the crash reporter's file on a full disk the report is lost, not the answer.
    QTemporaryDir crashDirectory;
    // Replaces the recording reporter with one that writes events to files in a fresh directory,
    // so the size limit below makes its write fail.
    auto local = std::make_shared<platform::LocalCrashReporter>(crashDirectory.path());
    awaitTask(local->start({}));
    platform::installCrashReporter(local);
    world_->service.answerNext(method, path, {response});
    // Only rows that report expect the warning; ignoreMessage fails the test if the listed message
    // is never printed. The regular expression accepts any 32-hex-digit event id.
    if (!report.isEmpty()) {
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Crash event [0-9a-f]{32} not kept: Cannot write .+: "
                                                            "File too large - reported: kestrix::core::\\w+: "));
    }
    bool answered = true;
    {
      // The zero limit is scoped to this block, so only writes during this call fail. The answer
      // must still be false.
      const FileSizeLimit full(0);
      answered = answer();
    }
    QVERIFY(!answered);
  }

  // Every route: an error answer whose body echoes the address and a password. The status
  // and route reach the report or the exception text; nothing of the body reaches a report,
  // a log line or an exception text.
  void errorBodiesStayOutOfReportsLogsAndExceptions_data() {
    // operation selects one of the lambdas below; path and status are what the fake answers with.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    const QString list = QStringLiteral("/v1/sarv/scan-item");
    QTest::newRow("list") << "list" << QByteArray("GET") << list << 503;
    QTest::newRow("add") << "add" << QByteArray("POST") << list << 500;
    QTest::newRow("scan") << "scan" << QByteArray("POST") << kItemPath + "/scan" << 500;
    QTest::newRow("remove") << "remove" << QByteArray("DELETE") << kItemPath << 500;
    QTest::newRow("monitoring") << "monitoring" << QByteArray("PATCH") << kItemPath << 403;
    QTest::newRow("breaches") << "breaches" << QByteArray("GET") << kItemPath + "/breach" << 500;
    QTest::newRow("fix") << "fix" << QByteArray("PATCH") << kItemPath + "/breach" << 409;
    QTest::newRow("send code") << "send code" << QByteArray("POST") << kItemPath + "/verification-code" << 429;
    QTest::newRow("verify") << "verify" << QByteArray("POST") << kItemPath + "/verification-code/verify" << 500;
  }

  void errorBodiesStayOutOfReportsLogsAndExceptions() {
    QFETCH(QString, operation);
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(int, status);
    SarvApi& api = *world_->api;
    const QString id = QStringLiteral("si-1");
    awaitTask(api.addScanItem(QStringLiteral("ada@example.com")));
    // The echoed body holds both sentinels, so any copy of the body into a text shows up in the
    // checks below.
    const Json echo{{"error", "failed"},
                    {"value", kSentinelEmail.toStdString()},
                    {"password", kSentinelPassword.toStdString()}};
    world_->service.answerNext(method, path, {jsonAnswer(status, echo)});
    // The remove, monitoring, breaches, fix, send-code and verify routes must answer a failure
    // here. list, add and scan are expected to throw, and the catch below keeps their text. A
    // QVERIFY inside a lambda only returns from that lambda.
    const QHash<QString, std::function<void()>> operations{
        {"list", [&] { awaitTask(api.getAllScanItems()); }},
        {"add", [&] { awaitTask(api.addScanItem(kSentinelEmail)); }},
        {"scan", [&] { awaitTask(api.scanScanItem(id)); }},
        {"remove", [&] { QVERIFY(!awaitTask(api.removeScanItem(id))); }},
        {"monitoring", [&] { QVERIFY(!awaitTask(api.updateMonitoringEnabled(id))); }},
        {"breaches", [&] { QVERIFY(awaitTask(api.retrieveBreaches(id)).isEmpty()); }},
        {"fix", [&] { QVERIFY(!awaitTask(api.updateBreaches(id, {QStringLiteral("b")}))); }},
        {"send code", [&] { QVERIFY(!awaitTask(api.sendVerificationCode(id))); }},
        {"verify", [&] { QVERIFY(!awaitTask(api.verifyCode(id, QStringLiteral("123456")))); }},
    };

    QString thrown;
    {
      // The capture is scoped to the call, so only lines logged during this operation are checked.
      LogCapture log;
      try {
        operations.value(operation)();
      } catch (const std::exception& error) {
        thrown = QString::fromUtf8(error.what());
      }
      for (const auto& line : log.all()) {
        QVERIFY2(!line.text.contains(kSentinelEmail) && !line.text.contains(kSentinelPassword), qPrintable(line.text));
      }
    }
    const QString reported = reportedText(*world_->crashes);
    for (const QString& text : {thrown, reported}) {
      QVERIFY2(!text.contains(kSentinelEmail) && !text.contains(kSentinelPassword), qPrintable(text));
    }
    // The list, adding and scanning throw; every other route reports and answers.
    const QString failure = thrown.isEmpty() ? reported : thrown;
    // For the "fix" row, the text must hold "statusCode: 409" and "uri:
    // <base>/v1/sarv/scan-item/si-1/breach," with the comma. The comma stops a longer route from
    // matching.
    QVERIFY2(failure.contains(QStringLiteral("statusCode: %1").arg(status)), qPrintable(failure));
    const QString route = world_->service.baseUrl().toString() + path;
    QVERIFY2(failure.contains(QStringLiteral("uri: %1,").arg(route)), qPrintable(failure));
  }

  void networkDownIsOneReport() {
    // Listens on an ephemeral port and lets the probe close when the lambda ends, so nothing
    // listens there when the API calls it.
    const quint16 closedPort = [] {
      QTcpServer probe;
      probe.listen(QHostAddress::LocalHost, 0);
      return probe.serverPort();
    }();
    SarvApi api(std::make_shared<core::AuthorizedHttpClient>(world_->account),
                fakes::FakeHttpServer::localUrl(closedPort, QString()));
    QVERIFY(!awaitTask(api.removeScanItem(QStringLiteral("si-1"))));
    // A refused connection must give false and exactly one report.
    QCOMPARE(world_->reports(), QStringList{QStringLiteral("sarv removeScanItem error")});
  }

  // Leaked data in a breach answer never reaches a report, a log line or an exception text.
  void breachBodiesStayOutOfReportsAndLogs() {
    // The sentinel is searched for verbatim in every report and log line below.
    const std::string sentinel = "SENTINEL-4111111111111111-078-05-1120";
    Json broken = sarv_samples::breachJson();
    broken["password"] = sentinel;
    broken["social_security_number"] = sentinel;
    // Removing title makes this record fail to parse even though it comes in a 200.
    broken.erase("title");
    FakeHttpResponse serverError = jsonAnswer(500, Json::array({sarv_samples::breachJson()}));
    // The raw body of the 500 answer has the sample password replaced by the sentinel.
    serverError.body.replace("p4ss", QByteArray::fromStdString(sentinel));
    LogCapture log;
    awaitTask(world_->api->addScanItem(QStringLiteral("ada@example.com")));
    // One answer per round: an unparsable record, a server error carrying the sentinel, and a 200
    // whose body stops mid-string, so it is not valid JSON.
    world_->service.answerNext("GET", kItemPath + "/breach",
                               {jsonAnswer(200, Json::array({broken})), serverError,
                                {.status = 200, .body = QByteArray::fromStdString("[{\"password\": \"" + sentinel)}});
    for (int round = 0; round < 3; ++round) QVERIFY(awaitTask(world_->api->retrieveBreaches(QStringLiteral("si-1"))).isEmpty());

    // Each failed round is reported exactly once: three rounds, three reports.
    QCOMPARE(world_->crashes->events().size(), 3);
    const QString needle = QString::fromStdString(sentinel);
    for (const auto& event : world_->crashes->events()) {
      QVERIFY2(!event.event.message.contains(needle), qPrintable(event.event.message));
      QVERIFY(!event.event.errorType.contains(needle));
      for (const auto& crumb : event.breadcrumbs) QVERIFY(!crumb.value_or(QString()).contains(needle));
    }
    // Only these log categories are searched for the sentinel.
    for (const auto& category : {QStringLiteral("SENTRY"), QStringLiteral("SarvRepo"), QStringLiteral("default")}) {
      for (const auto& line : log.inCategory(category)) QVERIFY2(!line.text.contains(needle), qPrintable(line.text));
    }
  }

 private:
  // Holds the content type and parsed JSON body of the last request the fake service received.
  struct RecordedBody {
    QString contentType;
    Json json;
  };
  RecordedBody lastBody() {
    const auto& requests = world_->service.server().requests();
    const auto& last = requests.last();
    // Json::parse throws when the body is not JSON, so call this only after a request that sent a
    // JSON body. The header is looked up by its lowercase name.
    return {last.headers.value(u"content-type").value_or(QString()), Json::parse(last.body.toStdString())};
  }

  // Kept in an optional so init() can build, and cleanup() destroy, a whole world for each test
  // function, including its temporary directory and fake service.
  std::optional<SarvWorld> world_;
};

KESTRIX_CORE_TEST(TestSarvApi)

}  // namespace tst_sarv_api

#include "tst_sarv_api.moc"
