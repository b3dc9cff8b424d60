/*
 * Tests the clipboard client that reaches a host over a named method channel. A ChannelClipboard
 * on the app side of an in-process LocalMessengerPair asks a SimulatedClipboard on the host side.
 * Every call is driven to its end by runTask, whose result carries either a value or an error that
 * errorAs can check by type. The last test covers RecordingClipboard, a fake that keeps each
 * written text and fails reads on demand.
 */
#include <QTest>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/clipboard/channel_clipboard.h"
#include "platform/clipboard/recording_clipboard.h"
#include "platform/clipboard/simulated_clipboard.h"
#include "runner/test_registry.h"

namespace tst_clipboard {

using namespace kestrix::platform;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");

}  // namespace

class TestClipboard : public QObject {
  Q_OBJECT

 private slots:
  void textGoesToTheHostAndComesBack() {
    LocalMessengerPair pair;
    SimulatedClipboard host(pair.hostSide(), kPrefix);
    ChannelClipboard app(pair.appSide(), kPrefix);
    const auto empty = runTask(app.text());
    // Before any write the host answers with an empty optional, so the outer value is present but
    // holds nothing.
    QVERIFY(empty.value);
    QVERIFY(!empty.value->has_value());

    // The last text wins; text outside the basic plane and an empty text arrive whole.
    for (const QString& text : {QStringLiteral("first"), QString::fromUtf8("support@example.com \U0001F600"), QString()}) {
      QVERIFY(runTask(completed(app.setText(text))).value);
      // Even the null QString of the last pass arrives as a present value, unlike the nothing
      // answered before any write.
      QCOMPARE(host.text(), std::optional<QString>(text));
      const auto read = runTask(app.text());
      QVERIFY(read.value);
      QCOMPARE(*read.value, std::optional<QString>(text));
    }
  }

  void failuresReachTheAppAsTypedErrors() {
    LocalMessengerPair pair;
    ChannelClipboard app(pair.appSide(), kPrefix);
    // With no host handler registered on the channel, both the write and the read fail with
    // MissingPluginException.
    QVERIFY(runTask(completed(app.setText("text"))).errorAs<MissingPluginException>());
    QVERIFY(runTask(app.text()).errorAs<MissingPluginException>());

    SimulatedClipboard host(pair.hostSide(), kPrefix);
    // A raw MethodChannel under the client's own channel name can send an argument the client
    // would never send, here the number 5 instead of text.
    const MethodChannel channel(pair.appSide(), ChannelClipboard::channelName(kPrefix));
    const auto refused = runTask(channel.invokeMethod(QStringLiteral("setText"), 5)).errorAs<PlatformException>();
    QVERIFY(refused);
    QCOMPARE(refused->code(), QStringLiteral("bad-arguments"));
    // The refused call leaves the host's text unset.
    QVERIFY(!host.text());
  }

  void recordingFakeKeepsEveryText() {
    RecordingClipboard fake;
    QVERIFY(runTask(completed(fake.setText("a"))).value && runTask(completed(fake.setText("b"))).value);
    // Every write is kept in order, not only the last one.
    QCOMPARE(fake.written(), (QStringList{"a", "b"}));
    QCOMPARE(*runTask(fake.text()).value, std::optional<QString>("b"));
    // Once setFails(true) is set, reads fail with PlatformException even though texts were stored.
    fake.setFails(true);
    QVERIFY(runTask(fake.text()).errorAs<PlatformException>());
  }
};

KESTRIX_CORE_TEST(TestClipboard)

}  // namespace tst_clipboard

#include "tst_clipboard.moc"
