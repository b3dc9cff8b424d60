#include <QTest>
#include <optional>

#include "platform/support/recorded_reports.h"

#include "kestrix_mobile/uni_links/init_uni_links.h"
#include "platform/channels/event_sink.h"
#include "platform/channels/event_stream_handler.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/platform_exception.h"
#include "runner/test_registry.h"

namespace tst_init_uni_links {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");

// The host's end of the universal-link event channel: keeps the listener's sink.
class LinkEvents : public EventStreamHandler {
 public:
  std::shared_ptr<EventSink> sink;
  void onListen(const EncodableValue&, std::shared_ptr<EventSink> newSink) override { sink = std::move(newSink); }
  void onCancel(const EncodableValue&) override { sink.reset(); }
};

// How the host answers "getInitialLink".
enum class Answer { value, error, noHandler };

}  // namespace

class TestInitUniLinks : public QObject {
  Q_OBJECT

  std::optional<kestrix::testing::RecordedReports> reports_;
  std::unique_ptr<LocalMessengerPair> pair_;
  std::shared_ptr<LinkEvents> events_;
  std::unique_ptr<EventStream> subscription_;

  // Starts the intake against a host that answers the launching-link request as `kind` says;
  // answers what the intake threw.
  std::exception_ptr start(Answer kind, const EncodableValue& answer = {}) {
    if (kind != Answer::noHandler) {
      MethodChannel(pair_->hostSide(), UniLinks::methodChannelName(kPrefix))
          .setMethodCallHandler([kind, answer](MethodCall) -> QCoro::Task<EncodableValue> {
            if (kind == Answer::error) throw PlatformException("unavailable", "No link service");
            co_return answer;
          });
    }
    EventChannel(pair_->hostSide(), UniLinks::eventChannelName(kPrefix)).setStreamHandler(events_);
    std::exception_ptr failure;
    QCoro::waitFor(runIntake(UniLinks(pair_->appSide(), kPrefix), failure));
    return failure;
  }

  // Keeps the intake's subscription or what it threw (QCoro::waitFor passes on neither).
  QCoro::Task<> runIntake(UniLinks links, std::exception_ptr& failure) {
    try {
      subscription_ = co_await initUniLinks(std::move(links));
    } catch (...) {
      failure = std::current_exception();
    }
  }

  QStringList trackedNames() const {
    QStringList names;
    for (const auto& event : reports_->analytics->tracked()) names << event.name;
    return names;
  }

  // The "uri" reported by every "UniversalLinkHandled" so far.
  QStringList handledUris() const {
    QStringList uris;
    for (const auto& event : reports_->analytics->tracked()) {
      if (event.name != "UniversalLinkHandled") continue;
      if (event.properties.size() != 1) return {"unexpected properties " + QString::fromStdString(event.properties.dump())};
      uris << QString::fromStdString(event.properties.value("uri", std::string("(none)")));
    }
    return uris;
  }

 private slots:
  void init() {
    reports_.emplace();
    pair_ = std::make_unique<LocalMessengerPair>();
    events_ = std::make_shared<LinkEvents>();
  }

  void cleanup() {
    subscription_.reset();
    pair_.reset();
    reports_.reset();
  }

  void launchingLinkIsReportedRedacted_data() {
    QTest::addColumn<EncodableValue>("answer");
    QTest::addColumn<QString>("reported");
    QTest::newRow("no link") << EncodableValue() << "empty uri";
    QTest::newRow("empty link") << EncodableValue("") << "empty uri";
    QTest::newRow("query and fragment") << EncodableValue("https://kestrix.app/offer/spring?code=Zx81&ref=mail#terms")
                                        << "https://kestrix.app/offer/spring";
    QTest::newRow("user info and port") << EncodableValue("https://ann:secret@kestrix.app:8443/a%20b")
                                        << "https://kestrix.app/a%20b";
  }
  void launchingLinkIsReportedRedacted() {
    QFETCH(EncodableValue, answer);
    QFETCH(QString, reported);

    QVERIFY(!start(Answer::value, answer));

    QCOMPARE(trackedNames(), QStringList{"UniversalLinkHandled"});
    QCOMPARE(handledUris(), QStringList{reported});
    QVERIFY(reports_->reporter->events().isEmpty());
    QTRY_VERIFY(events_->sink);
  }

  void platformErrorOfTheLaunchingLinkIsReportedAndLinksStillArrive() {
    QVERIFY(!start(Answer::error));

    QTRY_COMPARE(reports_->crashEventNames(), QStringList{"GetInitialUriError"});
    QVERIFY(reports_->reporter->events().front().event.message.contains("unavailable"));
    QTRY_COMPARE(trackedNames(), QStringList{"GetInitialUriError"});

    QTRY_VERIFY(events_->sink);
    events_->sink->success("https://kestrix.app/later?code=1");
    QTRY_COMPARE(handledUris(), QStringList{"https://kestrix.app/later"});
  }

  void otherFailuresOfTheLaunchingLinkPropagate_data() {
    QTest::addColumn<Answer>("kind");
    QTest::addColumn<EncodableValue>("answer");
    QTest::newRow("no host service") << Answer::noHandler << EncodableValue();
    QTest::newRow("answer is not text") << Answer::value << EncodableValue(42);
  }
  void otherFailuresOfTheLaunchingLinkPropagate() {
    QFETCH(Answer, kind);
    QFETCH(EncodableValue, answer);

    QVERIFY(start(kind, answer));

    QVERIFY(!subscription_);
    QTest::qWait(5);
    QVERIFY(!events_->sink);
    QVERIFY(reports_->analytics->tracked().empty());
    QVERIFY(reports_->reporter->events().isEmpty());
  }

  void streamErrorsAreReportedAndTheSubscriptionStays() {
    QVERIFY(!start(Answer::value));
    QTRY_VERIFY(events_->sink);

    events_->sink->error("broken", "The link service failed");
    events_->sink->success("https://kestrix.app:99999/offer");
    events_->sink->success(EncodableValue());
    events_->sink->success("https://kestrix.app/after#top");

    QTRY_COMPARE(handledUris(), (QStringList{"empty uri", "empty uri", "https://kestrix.app/after"}));
    QTRY_COMPARE(reports_->crashEventNames(), (QStringList{"ListenUriStreamError", "ListenUriStreamError"}));
    QVERIFY(reports_->reporter->events().front().event.message.contains("broken"));
    QVERIFY(subscription_->isActive());
  }
};

KESTRIX_CORE_TEST(TestInitUniLinks)

}  // namespace tst_init_uni_links

#include "tst_init_uni_links.moc"
