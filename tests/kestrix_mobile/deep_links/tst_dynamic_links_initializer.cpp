#include <QTest>
#include <optional>

#include "platform/support/recorded_reports.h"

#include "kestrix_core/common/log_capture.h"
#include "kestrix_mobile/deep_links/auto_login_handler.h"
#include "kestrix_mobile/deep_links/dynamic_links_initializer.h"
#include "platform/channels/event_sink.h"
#include "platform/channels/event_stream_handler.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/platform_exception.h"
#include "runner/test_registry.h"

namespace tst_dynamic_links_initializer {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;

namespace {

const QString kAppChannel = QStringLiteral("app.kestrix.test/channel");

class RecordingAutoLogin : public AutoLoginHandler {
 public:
  QList<std::optional<QString>> codes;
  QCoro::Task<bool> handleAutoLogin(std::optional<QString> code) override {
    codes.append(std::move(code));
    co_return false;
  }
};

// The host's end of the deep-link event channel: keeps the listener's sink.
class LinkEvents : public EventStreamHandler {
 public:
  std::shared_ptr<EventSink> sink;
  void onListen(const EncodableValue&, std::shared_ptr<EventSink> newSink) override { sink = std::move(newSink); }
  void onCancel(const EncodableValue&) override { sink.reset(); }
};

// How the host answers "initialLink".
enum class InitialLink { none, value, error, noHandler };

}  // namespace

class TestDynamicLinksInitializer : public QObject {
  Q_OBJECT

  std::optional<kestrix::testing::RecordedReports> reports_;
  std::unique_ptr<LocalMessengerPair> pair_;
  std::shared_ptr<LinkEvents> events_;
  RecordingAutoLogin autoLogin_;
  std::unique_ptr<DynamicLinksInitializer> initializer_;

  void start(InitialLink kind, const EncodableValue& link = {}) {
    MethodChannel hostAppChannel(pair_->hostSide(), kAppChannel);
    if (kind != InitialLink::noHandler) {
      hostAppChannel.setMethodCallHandler([kind, link](MethodCall call) -> QCoro::Task<EncodableValue> {
        if (call.method != "initialLink") throw std::logic_error("unexpected call");
        if (kind == InitialLink::error) throw PlatformException("unavailable", "No link service");
        co_return kind == InitialLink::value ? link : EncodableValue();
      });
    }
    EventChannel(pair_->hostSide(), DynamicLinksInitializer::eventChannelName).setStreamHandler(events_);
    initializer_ = std::make_unique<DynamicLinksInitializer>(
        EventChannel(pair_->appSide(), DynamicLinksInitializer::eventChannelName),
        MethodChannel(pair_->appSide(), kAppChannel), autoLogin_);
    initializer_->initDynamicLinks();
  }

  QStringList trackedNames() const {
    QStringList names;
    for (const auto& event : reports_->analytics->tracked()) names << event.name;
    return names;
  }

 private slots:
  void init() {
    reports_.emplace();
    pair_ = std::make_unique<LocalMessengerPair>();
    events_ = std::make_shared<LinkEvents>();
    autoLogin_.codes.clear();
  }

  void cleanup() {
    initializer_.reset();
    pair_.reset();
    reports_.reset();
  }

  void linksAreReportedAndCommandsRun_data() {
    QTest::addColumn<bool>("asEvent");
    QTest::addColumn<EncodableValue>("link");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("reportedLink");
    QTest::addColumn<QList<std::optional<QString>>>("codes");
    const QString autoLogin = "kestrix://open/login?command=auto-login-mobile&code=Zx81";
    for (const bool asEvent : {false, true}) {
      const QByteArray via = asEvent ? "event: " : "launch: ";
      QTest::newRow((via + "none").constData()) << asEvent << EncodableValue() << QStringList{"DeepLinkEmpty"} << QString()
                                  << QList<std::optional<QString>>{};
      QTest::newRow((via + "empty").constData()) << asEvent << EncodableValue("") << QStringList{"DeepLinkEmpty"} << QString()
                                   << QList<std::optional<QString>>{};
      QTest::newRow((via + "auto-login").constData()) << asEvent << EncodableValue(autoLogin) << QStringList{"DeepLinkReceived"}
                                        << "kestrix://open/login"
                                        << QList<std::optional<QString>>{QString("Zx81")};
    }
    QTest::newRow("auto-login without code")
        << true << EncodableValue("kestrix://open?command=auto-login-mobile") << QStringList{"DeepLinkReceived"}
        << "kestrix://open" << QList<std::optional<QString>>{std::nullopt};
    QTest::newRow("encoded code") << true << EncodableValue("kestrix://open?command=auto-login-mobile&code=a%2Fb")
                                  << QStringList{"DeepLinkReceived"} << "kestrix://open"
                                  << QList<std::optional<QString>>{QString("a/b")};
    QTest::newRow("command differs in case")
        << true << EncodableValue("kestrix://open?command=Auto-Login-Mobile&code=1") << QStringList{"DeepLinkReceived"}
        << "kestrix://open" << QList<std::optional<QString>>{};
    QTest::newRow("other command") << false << EncodableValue("https://kestrix.app/promo?command=share")
                                   << QStringList{"DeepLinkReceived"} << "https://kestrix.app/promo"
                                   << QList<std::optional<QString>>{};
    QTest::newRow("no command") << true << EncodableValue("https://kestrix.app/promo")
                                << QStringList{"DeepLinkReceived"} << "https://kestrix.app/promo"
                                << QList<std::optional<QString>>{};
  }
  void linksAreReportedAndCommandsRun() {
    QFETCH(bool, asEvent);
    QFETCH(EncodableValue, link);
    QFETCH(QStringList, events);
    QFETCH(QString, reportedLink);
    QFETCH(QList<std::optional<QString>>, codes);

    if (asEvent) {
      start(InitialLink::value, "https://kestrix.app/launch");
      QTRY_VERIFY(events_->sink);
      QTRY_COMPARE(reports_->analytics->tracked().size(), size_t(1));
      events_->sink->success(link);
      events.prepend("DeepLinkReceived");
    } else {
      start(InitialLink::value, link);
    }

    QTRY_COMPARE(trackedNames(), events);
    QTest::qWait(5);
    QCOMPARE(trackedNames(), events);
    const Json& properties = reports_->analytics->tracked().back().properties;
    if (reportedLink.isEmpty()) {
      QCOMPARE(properties.dump(), "{}");
    } else {
      QCOMPARE(properties.dump(), Json({{"link", reportedLink.toStdString()}}).dump());
    }
    QCOMPARE(autoLogin_.codes, codes);
    QVERIFY(reports_->reporter->events().isEmpty());
  }

  void invalidLinkIsReportedAsDeepLinkError() {
    start(InitialLink::value, "kestrix://open?command=auto-login-mobile&code=12 34");

    QTRY_COMPARE(trackedNames(), (QStringList{"DeepLinkReceived", "DeepLinkError"}));
    QCOMPARE(reports_->analytics->tracked().front().properties.dump(), R"({"link":"unparseable uri"})");
    QCOMPARE(reports_->reporter->events().size(), 1);
    const auto& crash = reports_->reporter->events().front();
    QCOMPARE(crash.event.tags.value("eventName"), "DeepLinkError");
    QVERIFY(!crash.event.message.contains("12 34"));
    QCOMPARE(reports_->analytics->tracked().back().properties.dump(),
             Json({{"sentryEventId", crash.id.toStdString()}}).dump());
    QVERIFY(autoLogin_.codes.isEmpty());
  }

  void failedLaunchingLinkRequestIsReportedAndLinksStillArrive_data() {
    QTest::addColumn<InitialLink>("kind");
    QTest::addColumn<EncodableValue>("answer");
    QTest::newRow("host refuses") << InitialLink::error << EncodableValue();
    QTest::newRow("host has no handler") << InitialLink::noHandler << EncodableValue();
    QTest::newRow("answer is not text") << InitialLink::value << EncodableValue(42);
  }
  void failedLaunchingLinkRequestIsReportedAndLinksStillArrive() {
    QFETCH(InitialLink, kind);
    QFETCH(EncodableValue, answer);
    start(kind, answer);

    QTRY_COMPARE(reports_->reporter->events().size(), 1);
    QCOMPARE(reports_->reporter->events().front().event.tags.value("exceptionTag"), "");
    QVERIFY(reports_->analytics->tracked().empty());

    QTRY_VERIFY(events_->sink);
    events_->sink->success("https://kestrix.app/later");
    QTRY_COMPARE(trackedNames(), QStringList{"DeepLinkReceived"});
  }

  void streamErrorsAndOtherEventsKeepTheSubscription() {
    LogCapture log;
    start(InitialLink::none);
    QTRY_VERIFY(events_->sink);
    QTRY_COMPARE(trackedNames(), QStringList{"DeepLinkEmpty"});

    events_->sink->success(7);
    events_->sink->error("broken", "The link service failed");
    events_->sink->success("https://kestrix.app/after");

    QTRY_COMPARE(trackedNames(), (QStringList{"DeepLinkEmpty", "DeepLinkReceived"}));
    QTRY_COMPARE(reports_->reporter->events().size(), 1);
    QCOMPARE(reports_->reporter->events().front().event.tags.value("exceptionTag"), "");
    QVERIFY(reports_->reporter->events().front().event.message.contains("broken"));
    bool ignored = false;
    for (const auto& line : log.inCategory("kestrix.mobile.deeplinks")) {
      ignored = ignored || line.text.contains("not text");
    }
    QVERIFY(ignored);
  }
};

KESTRIX_CORE_TEST(TestDynamicLinksInitializer)

}  // namespace tst_dynamic_links_initializer

#include "tst_dynamic_links_initializer.moc"
