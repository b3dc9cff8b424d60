/*
 * Tests the exception-capture helpers against a RecordingCrashReporter and an
 * OrderCheckingAnalytics, which init installs globally and cleanup removes. The event form reports
 * to the crash reporter first, then tracks an analytics event whose properties carry the crash
 * event id. The plain form reports and logs that id under the SENTRY category, without analytics.
 * When no reporter is running the id is 32 zeros, and the fire-and-forget forms log a report
 * failure instead of throwing it.
 */
#include <QRegularExpression>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>

#include <qcoro/qcorotask.h>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/web_exception.h"
#include "kestrix_core/common/log_capture.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "runner/test_registry.h"

namespace tst_capture_exception {

using namespace kestrix::core;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;

namespace {

// Notes how many crash events existed when each analytics event arrived.
class OrderCheckingAnalytics : public RecordingAnalyticsService {
 public:
  // The analytics object keeps a reference to the reporter, so the reporter must outlive it. init
  // creates the reporter first, and both live in members.
  explicit OrderCheckingAnalytics(const RecordingCrashReporter& reporter) : reporter_(reporter) {}
  void track(const QString& eventName, Json properties) override {
    // The count is taken before forwarding, so it equals the crash events that already existed
    // when track was called.
    crashEventsAtTrack.append(reporter_.events().size());
    RecordingAnalyticsService::track(eventName, std::move(properties));
  }
  QList<qsizetype> crashEventsAtTrack;

 private:
  const RecordingCrashReporter& reporter_;
};

std::exception_ptr runtimeError(const char* text) {
  return std::make_exception_ptr(std::runtime_error(text));
}

// A valid event id is exactly 32 lowercase hex digits.
bool isEventId(const QString& id) {
  return QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch();
}

}  // namespace

class TestCaptureException : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    reporter_ = std::make_shared<RecordingCrashReporter>();
    // Starting the reporter makes it a running one, and its journal then opens with "start dsn".
    QCoro::waitFor(reporter_->start({"dsn"}));
    analytics_ = std::make_shared<OrderCheckingAnalytics>(*reporter_);
    installCrashReporter(reporter_);
    installAnalyticsService(analytics_);
  }

  void cleanup() {
    // Installing null keeps one test's recorders from leaking into the next.
    installCrashReporter(nullptr);
    installAnalyticsService(nullptr);
  }

  void eventIsReportedAndMirrored() {
    QCoro::waitFor(captureExceptionWithEventAsync(runtimeError("link broke"), "DeepLinkError"));

    QCOMPARE(reporter_->events().size(), 1);
    const auto& recorded = reporter_->events().first();
    QVERIFY(isEventId(recorded.id));
    // The expected order is start, a breadcrumb naming the event, then the event itself.
    QCOMPARE(reporter_->journal(),
             (QStringList{"start dsn", "breadcrumb DeepLinkError", "event " + recorded.id}));
    QCOMPARE(recorded.event.tags, (QMap<QString, QString>{{"eventName", "DeepLinkError"}}));
    QCOMPARE(recorded.event.hint, (QVariantMap{{"eventName", "DeepLinkError"}}));
    QCOMPARE(recorded.event.errorType, "std::runtime_error");
    QCOMPARE(recorded.event.message, "link broke");

    QCOMPARE(analytics_->tracked().size(), size_t(1));
    QCOMPARE(analytics_->tracked()[0].name, "DeepLinkError");
    QCOMPARE(analytics_->tracked()[0].properties, (Json{{"sentryEventId", recorded.id.toStdString()}}));
    // A value of 1 proves that the crash event was recorded before analytics was told.
    QCOMPARE(analytics_->crashEventsAtTrack, QList<qsizetype>{1});
  }

  void mirrorProperties_data() {
    QTest::addColumn<QString>("props");
    QTest::addColumn<QString>("expected");  // "<id>" stands for the crash event id
    QTest::newRow("none") << "null" << R"({"sentryEventId":"<id>"})";
    QTest::newRow("empty") << "{}" << R"({"sentryEventId":"<id>"})";
    QTest::newRow("id first, then the caller's") << R"({"screen":"emails","count":2})"
                                                 << R"({"sentryEventId":"<id>","screen":"emails","count":2})";
    // A caller's own sentryEventId wins over the reporter's id and still comes first. Since
    // ordered_json keeps order, the dump comparison checks position as well.
    QTest::newRow("caller's id replaces in place") << R"({"a":1,"sentryEventId":"mine","b":2.5})"
                                                   << R"({"sentryEventId":"mine","a":1,"b":2.5})";
  }

  void mirrorProperties() {
    QFETCH(QString, props);
    QFETCH(QString, expected);
    // The "null" row parses to a JSON null, which is treated like passing no properties.
    QCoro::waitFor(captureExceptionWithEventAsync(runtimeError("x"), "ErrorAddSarvEmail",
                                                  Json::parse(props.toStdString())));
    QCOMPARE(analytics_->tracked().size(), size_t(1));
    const QString id = reporter_->events().value(0).id;
    QCOMPARE(QString::fromStdString(analytics_->tracked()[0].properties.dump()),
             QString(expected).replace("<id>", id));
  }

  void plainCaptureLogsTheEventId_data() {
    QTest::addColumn<std::optional<QString>>("message");
    QTest::addColumn<QString>("breadcrumb");
    QTest::newRow("without message") << std::optional<QString>() << "breadcrumb";
    QTest::newRow("with message") << std::optional<QString>("Loading photos") << "breadcrumb Loading photos";
  }

  void plainCaptureLogsTheEventId() {
    QFETCH(std::optional<QString>, message);
    QFETCH(QString, breadcrumb);
    LogCapture log;
    // The third argument is a stack trace text, which must reach the event unchanged.
    QCoro::waitFor(captureExceptionAsync(runtimeError("x"), message, "#0 f()\n#1 main"));

    QCOMPARE(reporter_->events().size(), 1);
    const auto& recorded = reporter_->events().first();
    QCOMPARE(reporter_->journal(), (QStringList{"start dsn", breadcrumb, "event " + recorded.id}));
    QCOMPARE(reporter_->breadcrumbs(), QList<std::optional<QString>>{message});
    // The plain form tags an empty exceptionTag, adds no hint and tracks nothing.
    QCOMPARE(recorded.event.tags, (QMap<QString, QString>{{"exceptionTag", ""}}));
    QVERIFY(recorded.event.hint.isEmpty());
    QCOMPARE(recorded.event.stackTrace, "#0 f()\n#1 main");
    QVERIFY(analytics_->tracked().empty());
    const auto lines = log.inCategory("SENTRY");
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].text, "eventId " + recorded.id);
  }

  void withoutRunningReporterTheIdIsZeros_data() {
    QTest::addColumn<bool>("installed");
    // "not started" installs a reporter that was never started, while "none installed" installs
    // none at all.
    QTest::newRow("not started") << true;
    QTest::newRow("none installed") << false;
  }

  void withoutRunningReporterTheIdIsZeros() {
    QFETCH(bool, installed);
    auto idle = std::make_shared<RecordingCrashReporter>();
    installCrashReporter(installed ? idle : nullptr);
    LogCapture log;

    QCoro::waitFor(captureExceptionWithEventAsync(runtimeError("x"), "MainError"));
    QCoro::waitFor(captureExceptionAsync(runtimeError("x")));

    // The idle reporter records nothing, not even a breadcrumb.
    QVERIFY(idle->journal().isEmpty());
    QCOMPARE(analytics_->tracked().size(), size_t(1));
    // Analytics is still tracked, carrying an id of 32 zeros.
    QCOMPARE(analytics_->tracked()[0].properties, (Json{{"sentryEventId", std::string(32, '0')}}));
    QCOMPARE(log.inCategory("SENTRY").value(0).text, "eventId " + QString(32, '0'));
  }

  void eventDescribesTheError_data() {
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");
    // The expected message replaces the body with its character count (4 for "oops"), drops the
    // query from the URI and shows the missing reason phrase as null.
    QTest::newRow("web exception") << std::make_exception_ptr(WebException(
                                          500, "oops", QUrl("https://h.test/p?token=t"), std::nullopt))
                                   << "kestrix::core::WebException"
                                   << "WebException{statusCode: 500, body: <4 characters withheld>, uri: https://h.test/p, reasonPhrase: null}";
    // A thrown int is named "int" with an empty message, and a null exception_ptr is named "null".
    QTest::newRow("not an exception class") << std::make_exception_ptr(42) << "int" << "";
    QTest::newRow("null") << std::exception_ptr() << "null" << "";
  }

  void eventDescribesTheError() {
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, type);
    QFETCH(QString, message);
    QCoro::waitFor(captureExceptionWithEventAsync(error, "E"));
    QCOMPARE(reporter_->events().value(0).event.errorType, type);
    QCOMPARE(reporter_->events().value(0).event.message, message);
  }

  void fireAndForgetFormsReport() {
    // These forms return without waiting, so the QTRY checks let them finish on the event loop.
    captureException(runtimeError("a"), QStringLiteral("first"));
    captureExceptionWithEvent(runtimeError("b"), "SarvInitFailed", Json{{"k", "v"}});
    QTRY_COMPARE(reporter_->events().size(), 2);
    QTRY_COMPARE(analytics_->tracked().size(), size_t(1));
    QCOMPARE(analytics_->tracked()[0].properties["k"], "v");
  }

  // A report that fails is logged with why it failed and with the reported error.
  void fireAndForgetFormsSwallowReportFailures() {
    reporter_->setCaptureFails(true);
    LogCapture log;
    captureException(runtimeError("a"), QStringLiteral("Loading photos"));
    captureExceptionWithEvent(runtimeError("b"), "MainError");
    // The two reports finish in no fixed order, so their texts are sorted before comparison.
    QTRY_COMPARE(log.inCategory("SENTRY").size(), 2);
    QStringList texts;
    for (const LogCapture::Line& line : log.inCategory("SENTRY")) {
      QCOMPARE(line.type, QtWarningMsg);
      texts.append(line.text);
    }
    texts.sort();
    // Each warning gives the failure's type and text, then what was being reported: the message or
    // event name, followed by the original error's type and text.
    const QString why = "Crash report failed: std::runtime_error crash report capture failed - reported: ";
    QCOMPARE(texts, (QStringList{why + "Loading photos: std::runtime_error: a",
                                 why + "MainError: std::runtime_error: b"}));
    QVERIFY(reporter_->events().isEmpty());
    // No analytics event is tracked when the crash capture fails.
    QVERIFY(analytics_->tracked().empty());
  }

 private:
  std::shared_ptr<RecordingCrashReporter> reporter_;
  std::shared_ptr<OrderCheckingAnalytics> analytics_;
};

KESTRIX_CORE_TEST(TestCaptureException)

}  // namespace tst_capture_exception

#include "tst_capture_exception.moc"
