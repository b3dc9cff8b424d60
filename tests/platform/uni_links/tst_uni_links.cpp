/*
 * Tests UniLinks against host handlers set up directly on a fresh local messenger pair for each
 * test. The initial link is fetched with one getInitialLink method call. Its answer is checked for
 * null, text, a host error, a missing handler, a non-text value and a text that is no valid URI.
 * Later links come through an event channel: the host keeps the listener's sink to push events,
 * and ending the App's stream cancels it on the host.
 */
#include <QTest>
#include <stdexcept>

#include "kestrix_core/common/log_capture.h"
#include "platform/channels/channel_test_support.h"
#include "platform/channels/event_sink.h"
#include "platform/channels/event_stream_handler.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/uni_links/uni_links.h"
#include "runner/test_registry.h"

namespace tst_uni_links {

using namespace kestrix::platform;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");

// The host's end of the universal-link event channel: keeps the listener's sink.
class LinkEvents : public EventStreamHandler {
 public:
  // Set once the App starts listening. The test waits for it before pushing events, and cancelling
  // drops it again.
  std::shared_ptr<EventSink> sink;
  // Lets the test check that dropping the App's stream cancels exactly once.
  int cancels = 0;
  void onListen(const EncodableValue&, std::shared_ptr<EventSink> newSink) override { sink = std::move(newSink); }
  void onCancel(const EncodableValue&) override {
    sink.reset();
    ++cancels;
  }
};

// How the host answers "getInitialLink".
enum class Answer { value, error, noHandler };

}  // namespace

class TestUniLinks : public QObject {
  Q_OBJECT

  std::unique_ptr<LocalMessengerPair> pair_;

 private slots:
  // Qt runs init and cleanup around each test function and each data row, so none of them shares a
  // pair or its handlers.
  void init() { pair_ = std::make_unique<LocalMessengerPair>(); }
  void cleanup() { pair_.reset(); }

  void channelNamesFollowTheApplicationIdentifier() {
    QCOMPARE(UniLinks::methodChannelName(kPrefix), "app.kestrix.test/uni_links");
    QCOMPARE(UniLinks::eventChannelName(kPrefix), "app.kestrix.test/uni_links/events");
  }

  void initialLinkIsAskedForAndRead_data() {
    QTest::addColumn<Answer>("kind");
    QTest::addColumn<EncodableValue>("answer");
    QTest::addColumn<std::optional<QUrl>>("uri");
    QTest::addColumn<QString>("failure");
    // A null answer means there is no initial link and gives an empty optional. An empty string,
    // by contrast, gives an optional holding an empty QUrl.
    QTest::newRow("none") << Answer::value << EncodableValue() << std::optional<QUrl>() << QString();
    QTest::newRow("link") << Answer::value << EncodableValue("https://kestrix.app/offer?code=1#top")
                          << std::optional<QUrl>(QUrl("https://kestrix.app/offer?code=1#top")) << QString();
    QTest::newRow("empty text is an empty url")
        << Answer::value << EncodableValue("") << std::optional<QUrl>(QUrl()) << QString();
    QTest::newRow("host refuses") << Answer::error << EncodableValue() << std::optional<QUrl>()
                                  << "PlatformException unavailable";
    QTest::newRow("no host service") << Answer::noHandler << EncodableValue() << std::optional<QUrl>()
                                     << "MissingPluginException";
    // Failures are compared by kind only: a number and a port beyond QUrl's range both end as
    // std::invalid_argument.
    QTest::newRow("not text") << Answer::value << EncodableValue(42) << std::optional<QUrl>() << "invalid_argument";
    QTest::newRow("not a valid uri") << Answer::value << EncodableValue("https://kestrix.app:99999/")
                                     << std::optional<QUrl>() << "invalid_argument";
  }
  void initialLinkIsAskedForAndRead() {
    QFETCH(Answer, kind);
    QFETCH(EncodableValue, answer);
    QFETCH(std::optional<QUrl>, uri);
    QFETCH(QString, failure);
    QStringList calls;
    // The noHandler row sets no handler. Otherwise the handler logs each method name it receives,
    // then throws or returns the row's answer.
    if (kind != Answer::noHandler) {
      MethodChannel(pair_->hostSide(), UniLinks::methodChannelName(kPrefix))
          .setMethodCallHandler([&calls, kind, answer](MethodCall call) -> QCoro::Task<EncodableValue> {
            calls << call.method;
            if (kind == Answer::error) throw PlatformException("unavailable", "No link service");
            co_return answer;
          });
    }

    const auto outcome = runTask(UniLinks(pair_->appSide(), kPrefix).getInitialUri());

    // Checked first, so a call that never ends fails here rather than when its value is read.
    QVERIFY(outcome.finished);
    if (failure.isEmpty()) {
      QVERIFY(!outcome.error);
      QCOMPARE(*outcome.value, uri);
    } else {
      QCOMPARE(failureKind(outcome.error), failure);
    }
    // Exactly one call reaches the host, named getInitialLink, even when its answer is then
    // refused.
    if (kind != Answer::noHandler) QCOMPARE(calls, QStringList{"getInitialLink"});
  }

  void laterLinksAndErrorsReachTheirHandlers() {
    LogCapture log;
    auto events = std::make_shared<LinkEvents>();
    EventChannel(pair_->hostSide(), UniLinks::eventChannelName(kPrefix)).setStreamHandler(events);
    QList<std::optional<QUrl>> links;
    QStringList errors;
    std::unique_ptr<EventStream> stream = UniLinks(pair_->appSide(), kPrefix)
                                              .listen([&links](std::optional<QUrl> uri) { links << uri; },
                                                      [&errors](std::exception_ptr e) { errors << failureKind(e); });
    // The sink is stored by onListen only after the listen request crosses the pair, hence the
    // retrying check.
    QTRY_VERIFY(events->sink);

    // Six events: a link, a number, a host error, a bad port, null and a second link. The number
    // is only logged and dropped. The error and the bad URI go to the error handler, and null
    // becomes an empty optional. That gives three links and two errors.
    events->sink->success("https://kestrix.app/a?x=1");
    events->sink->success(7);
    events->sink->error("broken", "The link service failed");
    events->sink->success("https://kestrix.app:99999/");
    events->sink->success(EncodableValue());
    events->sink->success("https://kestrix.app/b");

    const QList<std::optional<QUrl>> expected{QUrl("https://kestrix.app/a?x=1"), std::nullopt,
                                              QUrl("https://kestrix.app/b")};
    QTRY_COMPARE(links, expected);
    QCOMPARE(errors, (QStringList{"PlatformException broken", "invalid_argument"}));
    bool ignored = false;
    // The dropped number must leave a line saying it is not text in the uni-links log category.
    for (const auto& line : log.inCategory("kestrix.platform.unilinks")) {
      ignored = ignored || line.text.contains("not text");
    }
    QVERIFY(ignored);

    // Destroying the stream is what cancels the listen; onCancel then drops the sink and counts
    // one.
    stream.reset();
    QTRY_COMPARE(events->cancels, 1);
  }
};

KESTRIX_CORE_TEST(TestUniLinks)

}  // namespace tst_uni_links

#include "tst_uni_links.moc"
