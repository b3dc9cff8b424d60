/*
 * End-to-end tests for `PluginIdfaPlugin` and `NativeIdfaApiSetup` over a `LocalMessengerPair`.
 * The host side carries the plugin and the app side sends requests on one channel. A shared
 * temporary directory holds a machine-id file that `initTestCase` writes before any row runs. Rows
 * set up a `SimulatedTrackingServices` profile, send requests and compare the reply bytes with
 * expected hex. They also check prompt counts, the failure lists built from exceptions, which
 * thread the reply is sent on, and that setting up without an api removes the handler.
 */
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_message_codec.h"
#include "runner/test_registry.h"
#include "tessaly/native_idfa_api_codec.h"
#include "tessaly/native_idfa_api_setup.h"
#include "tessaly/plugin_idfa_plugin.h"
#include "tessaly/simulated_tracking_services.h"

namespace tst_plugin_idfa_plugin {

using namespace kestrix::platform;
using namespace kestrix::tessaly;

namespace {

// The one channel the plugin registers; `HandlerMessenger` keeps only handlers for this name.
const QString kChannel =
    QStringLiteral("dev.flutter.pigeon.NativeIdfaApi.getTrackingAuthorizationStatus");
const QUuid kAdvertisingId(QStringLiteral("6d92078a-8246-4ba4-ae5b-76104861e7dc"));
// 32 hex characters and a newline, written as the machine-id file from which the vendor identifier
// is derived.
const QByteArray kMachineId = "0123456789abcdef0123456789abcdef\n";

// A string value: 0x07, its length (below 254) and its characters.
QByteArray stringHex(const QByteArray& text) {
  // The length is one byte, so a longer text would not fit. Example: for "code" this gives "07",
  // then "04", then "636f6465".
  return "07" + QByteArray(1, static_cast<char>(text.size())).toHex() + text.toHex();
}
const QByteArray kAdvertisingIdHex = stringHex("6D92078A-8246-4BA4-AE5B-76104861E7DC");
// The vendor identifier of machine kMachineId and product "kestrix": stable across versions.
const QByteArray kVendorIdHex = stringHex("FCFFAA21-0AD8-5A51-BD01-77918D1E550B");

// Hands the plugin the host-side messenger so it registers its handler there.
class TestRegistrar : public PluginRegistrar {
 public:
  explicit TestRegistrar(BinaryMessenger& messenger) : messenger_(messenger) {}
  BinaryMessenger& messenger() override { return messenger_; }

 private:
  BinaryMessenger& messenger_;
};

// An api whose every call runs `behaviour`.
class ScriptedApi : public NativeIdfaApi {
 public:
  explicit ScriptedApi(std::function<void(Completion)> behaviour)
      : behaviour_(std::move(behaviour)) {}
  void getTrackingAuthorizationStatus(Completion completion) override {
    behaviour_(std::move(completion));
  }

 private:
  std::function<void(Completion)> behaviour_;
};

// A messenger that only keeps the handlers, so a test can deliver messages itself.
class HandlerMessenger : public BinaryMessenger {
 public:
  // A handler for any other channel is dropped. A null handler passed for `kChannel` replaces the
  // stored one.
  void setMessageHandler(const QString& channel, BinaryMessageHandler handler) override {
    if (channel == kChannel) handler_ = std::move(handler);
  }
  // Public so a test can call the handler directly with its own reply callback.
  BinaryMessageHandler handler_;

 protected:
  // Every outgoing message is answered at once with no bytes.
  void sendMessage(const QString&, const QByteArray&, BinaryReply onReply) override {
    onReply(std::nullopt);
  }
};

// `arrived` tells a missing reply apart from a reply that came with no bytes.
struct Reply {
  bool arrived = false;
  std::optional<QByteArray> bytes;
};

// Sends `message` from the App's side and waits for the answer.
Reply request(LocalMessenger& appSide, const QByteArray& message = {}) {
  // Shared ownership keeps the reply slot alive if the callback runs after the wait has given up.
  // The wait spins the event loop for up to 5000 ms, and its result is ignored because callers
  // check `arrived` themselves.
  auto reply = std::make_shared<Reply>();
  appSide.send(kChannel, message, [reply](std::optional<QByteArray> bytes) {
    reply->bytes = std::move(bytes);
    reply->arrived = true;
  });
  (void)QTest::qWaitFor([&] { return reply->arrived; }, 5000);
  return *reply;
}

}  // namespace

class TstPluginIdfaPlugin : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before every row; the rows rely on this file existing at `machineIdPath()`.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QFile file(machineIdPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(kMachineId) == kMachineId.size());
  }

  // `status` is what the system reports before any request and `answer` is what the simulated user
  // picks at a prompt. `prompts` is how many prompts the two requests must show in total.
  void repliesForEveryStatus_data() {
    QTest::addColumn<TrackingAuthorizationStatus>("status");
    QTest::addColumn<TrackingAuthorizationStatus>("answer");
    QTest::addColumn<bool>("hasAdvertisingId");
    QTest::addColumn<bool>("hasMachineId");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<int>("prompts");

    using S = TrackingAuthorizationStatus;
    // A one-element list holding record 128: [adTrackingEnabled, advertisingId, status].
    const QByteArray record = "0c01800c03";
    // Only a status that is not determined yet leads to a prompt. The answer then decides whether
    // the advertising identifier or the vendor identifier is sent.
    QTest::newRow("first request, user allows")
        << S::notDetermined << S::authorized << true << true
        << record + "01" + kAdvertisingIdHex + "0300000000" << 1;
    QTest::newRow("first request, user refuses")
        << S::notDetermined << S::denied << true << true
        << record + "02" + kVendorIdHex + "0301000000" << 1;
    // When the status is already set, the prompt answer is never used: it is denied here, yet the
    // advertising identifier is still sent.
    QTest::newRow("authorized earlier") << S::authorized << S::denied << true << true
                                        << record + "01" + kAdvertisingIdHex + "0300000000" << 0;
    QTest::newRow("denied earlier") << S::denied << S::authorized << true << true
                                    << record + "02" + kVendorIdHex + "0301000000" << 0;
    QTest::newRow("restricted") << S::restricted << S::authorized << true << true
                                << record + "02" + kVendorIdHex + "0303000000" << 0;
    // A system value outside the known statuses is still answered with the vendor identifier and
    // without a prompt.
    QTest::newRow("unknown system status") << static_cast<S>(7) << S::authorized << true << true
                                           << record + "02" + kVendorIdHex + "0304000000" << 0;
    // These two rows expect the identifier field to be empty when the identifier the status calls
    // for is missing.
    QTest::newRow("authorized, no advertising identifier")
        << S::authorized << S::denied << false << true << record + "01000300000000" << 0;
    QTest::newRow("denied, no vendor identifier")
        << S::denied << S::denied << true << false << record + "02000301000000" << 0;
  }
  void repliesForEveryStatus() {
    QFETCH(TrackingAuthorizationStatus, status);
    QFETCH(TrackingAuthorizationStatus, answer);
    QFETCH(bool, hasAdvertisingId);
    QFETCH(bool, hasMachineId);
    QFETCH(QByteArray, hex);
    QFETCH(int, prompts);

    TrackingDeviceProfile profile;
    profile.trackingStatus = status;
    profile.promptAnswer = answer;
    if (hasAdvertisingId) profile.advertisingIdentifier = kAdvertisingId;
    // The file named `none` is never written, so the services find no machine id.
    profile.machineIdPath = hasMachineId ? machineIdPath() : dir_.filePath(QStringLiteral("none"));
    auto services = std::make_shared<SimulatedTrackingServices>(profile);

    LocalMessengerPair pair;
    TestRegistrar registrar(pair.hostSide());
    PluginIdfaPlugin::registerWithRegistrar(registrar, services);

    // Two requests: the second is answered alike, without a prompt.
    for (int i = 0; i < 2; ++i) {
      // The second request must get the same bytes, based on the status already reached, which the
      // prompt count then confirms.
      const Reply reply = request(pair.appSide());
      QVERIFY(reply.arrived);
      QVERIFY(reply.bytes);
      QCOMPARE(reply.bytes->toHex(), hex);
    }
    QCOMPARE(services->promptsShown(), prompts);
  }

  // A request that carries an arbitrary encoded list gets the same reply as an empty one.
  void ignoresTheMessageContent() {
    TrackingDeviceProfile profile;
    profile.trackingStatus = TrackingAuthorizationStatus::restricted;
    profile.machineIdPath = machineIdPath();
    LocalMessengerPair pair;
    TestRegistrar registrar(pair.hostSide());
    PluginIdfaPlugin::registerWithRegistrar(registrar,
                                            std::make_shared<SimulatedTrackingServices>(profile));
    const QByteArray message = StandardMessageCodec().encodeMessage(EncodableList{1, "x"});
    const Reply reply = request(pair.appSide(), message);
    QVERIFY(reply.bytes);
    QCOMPARE(reply.bytes->toHex(), "0c01800c0302" + kVendorIdHex + "0303000000");
  }

  // The failure must give the same reply whether the api hands it to the completion or throws
  // before completing.
  void repliesWithFailureLists_data() {
    QTest::addColumn<bool>("throwsAtOnce");
    QTest::newRow("completed with the failure") << false;
    QTest::newRow("thrown by the call") << true;
  }
  void repliesWithFailureLists() {
    QFETCH(bool, throwsAtOnce);
    // `done` is a reference to the completion passed into the scripted api; in the throwing case
    // it is never called.
    auto fail = [throwsAtOnce](std::exception_ptr error, const NativeIdfaApi::Completion& done) {
      if (throwsAtOnce) std::rethrow_exception(error);
      done(error);
    };
    LocalMessengerPair pair;

    // Each `setUp` on the same host side replaces the channel's handler, so each request below
    // reaches the api set up just before it.
    NativeIdfaApiSetup::setUp(
        pair.hostSide(), std::make_shared<ScriptedApi>([&](auto done) {
          fail(std::make_exception_ptr(
                   PlatformException(QStringLiteral("no-auth"), QStringLiteral("Not allowed"), 5)),
               done);
        }));
    Reply reply = request(pair.appSide());
    QVERIFY(reply.bytes);
    // A `PlatformException` becomes a three-element list: code, message and the details value 5.
    QCOMPARE(reply.bytes->toHex(),
             "0c03" + stringHex("no-auth") + stringHex("Not allowed") + "0305000000");

    NativeIdfaApiSetup::setUp(
        pair.hostSide(), std::make_shared<ScriptedApi>([&](auto done) {
          fail(std::make_exception_ptr(PlatformException(QStringLiteral("code"))), done);
        }));
    reply = request(pair.appSide());
    QVERIFY(reply.bytes);
    // With only a code, the message and details are written as empty entries after it.
    QCOMPARE(reply.bytes->toHex(), "0c03" + stringHex("code") + "0000");

    NativeIdfaApiSetup::setUp(pair.hostSide(), std::make_shared<ScriptedApi>([&](auto done) {
                                fail(std::make_exception_ptr(std::runtime_error("boom")), done);
                              }));
    reply = request(pair.appSide());
    QVERIFY(reply.bytes);
    // Any other exception gives its `what()`, its type name and a text that starts with
    // `Stacktrace: `.
    const EncodableValue decoded = NativeIdfaApiCodec::sharedInstance().decodeMessage(*reply.bytes);
    const auto* list = decoded.getIf<EncodableList>();
    QVERIFY(list);
    QCOMPARE(list->size(), 3u);
    QCOMPARE(list->at(0).get<QString>(), QStringLiteral("boom"));
    QCOMPARE(list->at(1).get<QString>(), QStringLiteral("std::runtime_error"));
    QVERIFY(list->at(2).get<QString>().startsWith(QStringLiteral("Stacktrace: ")));
    // The prefix `Stacktrace: ` is 12 characters, so a longer size means some trace text follows
    // it.
    QVERIFY(list->at(2).get<QString>().size() > 12);
  }

  // The completion is called on a worker thread, but the reply must be delivered on the thread
  // that owns the messenger, which is the test thread here.
  void repliesOnTheMessengersThread() {
    HandlerMessenger messenger;
    NativeIdfaApi::Completion pending;
    NativeIdfaApiSetup::setUp(
        messenger, std::make_shared<ScriptedApi>([&](auto done) { pending = std::move(done); }));
    QVERIFY(messenger.handler_);

    // Held by a shared pointer so the reply callback owns the slot it writes to.
    auto replyThread = std::make_shared<QThread*>(nullptr);
    messenger.handler_(QByteArray(), [replyThread](std::optional<QByteArray>) {
      *replyThread = QThread::currentThread();
    });
    // The scripted api only stores the completion, so nothing has been answered at this point.
    QVERIFY(pending);
    std::unique_ptr<QThread> worker(QThread::create([&] {
      pending(NativeIdfaData{false, std::nullopt, TrackingStatus::denied});
      pending = nullptr;
    }));
    worker->start();
    QVERIFY(worker->wait(5000));
    // Still null after the worker has finished, so the reply was posted to the event loop and not
    // sent from the worker.
    QCOMPARE(*replyThread, nullptr);  // not sent from the worker
    // `QTRY_COMPARE` spins the event loop, which runs the posted reply on the test thread.
    QTRY_COMPARE(*replyThread, QThread::currentThread());
  }

  void setUpWithoutApiRemovesTheHandler() {
    LocalMessengerPair pair;
    TrackingDeviceProfile profile;
    profile.machineIdPath = machineIdPath();
    TestRegistrar registrar(pair.hostSide());
    PluginIdfaPlugin::registerWithRegistrar(registrar,
                                            std::make_shared<SimulatedTrackingServices>(profile));
    QVERIFY(pair.hostSide().hasMessageHandler(kChannel));
    // A null api takes the handler off the channel.
    NativeIdfaApiSetup::setUp(pair.hostSide(), nullptr);
    QVERIFY(!pair.hostSide().hasMessageHandler(kChannel));
    // The reply still arrives, but with no bytes, because no handler is left on the channel.
    const Reply reply = request(pair.appSide());
    QVERIFY(reply.arrived);
    QVERIFY(!reply.bytes);
  }

 private:
  QString machineIdPath() const { return dir_.filePath(QStringLiteral("machine-id")); }

  // Deleted together with its files when the test object is destroyed, and shared by every row.
  QTemporaryDir dir_;
};

KESTRIX_CORE_TEST(TstPluginIdfaPlugin)

}  // namespace tst_plugin_idfa_plugin

#include "tst_plugin_idfa_plugin.moc"
