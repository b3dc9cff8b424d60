#include <QFile>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>

#include "platform/analytics_vendors/attribution_device_profile.h"
#include "platform/analytics_vendors/local_apps_flyer_service.h"
#include "platform/analytics_vendors/local_facebook_app_events_service.h"
#include "platform/analytics_vendors/local_mixpanel_service.h"
#include "platform/analytics_vendors/recording_vendor_calls.h"
#include "platform/analytics_vendors/vendor_call_log.h"
#include "platform/async/fake_clock.h"
#include "platform/channels/channel_test_support.h"
#include "runner/test_registry.h"

namespace tst_local_vendor_services {

using namespace kestrix::platform;
using Json = nlohmann::ordered_json;

namespace {

// Parses each non-empty newline-separated piece as one JSON value, skipping pieces such as the
// empty one after a final newline. An unopenable file gives an empty vector, so a missing log
// shows up as a wrong line count; a malformed line makes Json::parse throw.
std::vector<Json> readLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<Json> lines;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.isEmpty()) lines.push_back(Json::parse(line.toStdString()));
  }
  return lines;
}

}  // namespace

class TestLocalVendorServices : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init before every test slot; emplace destroys the previous QTemporaryDir, which
  // removes its directory, so no test sees another's files.
  void init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
  }

  // A person can read what would have been sent, without the secrets and e-mail addresses.
  void writesEveryCallAsARedactedJsonLine() {
    // The nested directory does not exist yet, so the log must create it.
    const QString directory = dir_->filePath(QStringLiteral("support/app"));
    FakeClock clock;
    // Both services write into this one log, so their calls land in one file, in call order.
    auto log = std::make_shared<VendorCallLog>(directory, LocalMixpanelService::fileName(), clock);
    LocalMixpanelService mixpanel(log);
    LocalFacebookAppEventsService facebook(log);

    QVERIFY(runTask(completed(mixpanel.init({QStringLiteral("0123456789abcdef0123456789abcdef")}))).value);
    // The two-second step shows up as exactly 2000 ms between the first two timestamps, so each
    // line is stamped with the clock's time at the call.
    clock.advance(std::chrono::seconds(2));
    QVERIFY(runTask(completed(mixpanel.track(
        QStringLiteral("RegisterDevice"),
        Json::parse(R"({"distinct_id": "ann@example.com", "count": 2, "step": {"resetCode": "4711"}, "kind": "wifi"})")))).value);
    QVERIFY(runTask(completed(facebook.setUserData(QStringLiteral("ann@example.com")))).value);

    QCOMPARE(log->filePath(), directory + QStringLiteral("/mixpanel_calls.jsonl"));
    // 0x0077 selects the group and other bits of QFileDevice::Permissions, so the directory and
    // the file must both be closed to everyone but the owner.
    QCOMPARE(QFile::permissions(directory) & 0x0077, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(log->filePath()) & 0x0077, QFileDevice::Permissions());
    const std::vector<Json> lines = readLines(log->filePath());
    // One line per call across both services: init, track, setUserData.
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0]["timestamp"], Json("2026-01-01T12:00:00.000"));
    QCOMPARE(lines[1]["timestamp"], Json("2026-01-01T12:00:02.000"));
    QCOMPARE(lines[0]["call"], Json("init"));
    // Compared as dumped text because ordered_json keeps insertion order, so the key order of the
    // logged arguments is checked too. Only the token was passed; the three other keys are the
    // defaults that init filled in.
    QCOMPARE(lines[0]["arguments"].dump(),
             Json::parse(R"({"token": "<redacted>", "optOutTrackingDefault": false, "trackAutomaticEvents": false,
                              "superProperties": {}})").dump());
    QCOMPARE(lines[1]["call"], Json("track"));
    // distinct_id and the resetCode nested inside step are redacted while count and kind keep
    // their values, so redaction reaches into nested objects.
    QCOMPARE(lines[1]["arguments"].dump(),
             Json::parse(R"({"eventName": "RegisterDevice", "properties": {"distinct_id": "<redacted>", "count": 2,
                              "step": {"resetCode": "<redacted>"}, "kind": "wifi"}})").dump());
    QCOMPARE(lines[2]["call"], Json("setUserData"));
    QCOMPARE(lines[2]["arguments"], Json::parse(R"({"email": "<redacted>"})"));
  }

  void aCallThatCannotBeWrittenFails() {
    QFile blocker(dir_->filePath(QStringLiteral("not-a-directory")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A regular file stands where the log expects its directory, so nothing below it can be
    // created.
    LocalMixpanelService mixpanel(std::make_shared<VendorCallLog>(blocker.fileName(), LocalMixpanelService::fileName()));
    const TaskOutcome<bool> outcome = runTask(completed(mixpanel.track(QStringLiteral("Tapped"), Json::object())));
    // The failure arrives as an error in the finished task, not as an exception from track itself.
    QVERIFY(outcome.finished);
    QVERIFY(outcome.error);
    // Unlike track, setLoggingEnabled reports the unwritable log by throwing at once.
    QVERIFY_THROWS_EXCEPTION(std::system_error, mixpanel.setLoggingEnabled(false));
  }

  // The install-conversion answer comes from the device profile, after the start.
  void attributionAnswersFromTheProfile_data() {
    // Rows: the profile JSON, whether start asks for conversion data, and the JSON expected to be
    // delivered. With no key the answer is an organic success; a failure passes through unchanged;
    // null gives no answer even when asked; and when not asked, nothing is delivered even with the
    // default.
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("conversionData");  // asked for at the start
    QTest::addColumn<QString>("answer");       // empty: none
    QTest::newRow("no key: an organic install") << "{}" << true << R"({"status":"success","payload":{"af_status":"Organic"}})";
    QTest::newRow("the profile's answer")
        << R"({"attributionConversionData": {"status": "success", "payload": {"af_status": "Non-organic", "campaign": "spring"}}})"
        << true << R"({"status":"success","payload":{"af_status":"Non-organic","campaign":"spring"}})";
    QTest::newRow("a failure answer") << R"({"attributionConversionData": {"status": "failure"}})" << true
                                      << R"({"status":"failure"})";
    QTest::newRow("null: no answer") << R"({"attributionConversionData": null})" << true << "";
    QTest::newRow("not asked for") << "{}" << false << "";
  }

  void attributionAnswersFromTheProfile() {
    QFETCH(QString, profile);
    QFETCH(bool, conversionData);
    QFETCH(QString, answer);
    const AttributionDeviceProfile device =
        AttributionDeviceProfile::fromJson(QJsonDocument::fromJson(profile.toUtf8()).object());
    auto calls = std::make_shared<RecordingVendorCalls>();
    LocalAppsFlyerService service(calls, device.conversionAnswer);
    // Compared without key order: the profile is read as a Qt JSON object, which sorts its keys.
    std::vector<nlohmann::json> answers;
    // Going through dump and parse into nlohmann::json, whose objects keep sorted keys, makes the
    // comparison below ignore insertion order.
    service.onInstallConversionData([&answers](const Json& given) { answers.push_back(nlohmann::json::parse(given.dump())); });

    QVERIFY(runTask(completed(service.start({QStringLiteral("key")}, conversionData, true))).value);
    QVERIFY(answers.empty());  // the answer comes later, as the service's does
    // One pass of the event loop is enough to deliver the queued answer.
    QCoreApplication::processEvents();
    QCOMPARE(answers.size(), std::size_t(answer.isEmpty() ? 0 : 1));
    if (!answer.isEmpty()) QVERIFY(answers[0] == nlohmann::json::parse(answer.toStdString()));
    // Registering the handler and delivering the answer are not recorded; only the start call is.
    QCOMPARE(calls->names(), QStringList{"start"});
  }

  void anUnusableProfileAnswerIsRefused() {
    // A string where an object or null belongs is refused while the profile is read, before any
    // service sees it.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             AttributionDeviceProfile::fromJson(QJsonObject{{"attributionConversionData", "organic"}}));
  }

 private:
  // Optional so init can build a new directory for each test.
  std::optional<QTemporaryDir> dir_;
};

KESTRIX_CORE_TEST(TestLocalVendorServices)

}  // namespace tst_local_vendor_services

#include "tst_local_vendor_services.moc"
