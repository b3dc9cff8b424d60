/*
 * Runs the client's tracking-authorisation call end to end over an in-process messenger pair. The
 * native handler is registered on the host side over simulated tracking services, which are built
 * from a JSON device profile. initTestCase writes a machine id file into a temporary directory,
 * and each profile points at that file. Each row checks the returned data and how many prompts the
 * services showed across two calls.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "analytics/idfa/pigeon_plugin_idfa.h"
#include "analytics/support/run_task.h"
#include "platform/channels/local_messenger_pair.h"
#include "runner/test_registry.h"
#include "tessaly/plugin_idfa_plugin.h"
#include "tessaly/simulated_tracking_services.h"

namespace tst_idfa_through_host {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
using kestrix::platform::BinaryMessenger;
using kestrix::platform::LocalMessengerPair;
namespace tessaly = kestrix::tessaly;

namespace {

const QByteArray kMachineId = "0123456789abcdef0123456789abcdef\n";
// The simulated device's vendor identifier for kMachineId and the default product.
const QString kVendorId = QStringLiteral("FCFFAA21-0AD8-5A51-BD01-77918D1E550B");
const QString kAdvertisingId = QStringLiteral("6D92078A-8246-4BA4-AE5B-76104861E7DC");

// Hands the native plugin the host side of the pair, so its handler listens where the app-side
// client sends.
class HostRegistrar : public tessaly::PluginRegistrar {
 public:
  explicit HostRegistrar(BinaryMessenger& messenger) : messenger_(messenger) {}
  BinaryMessenger& messenger() override { return messenger_; }

 private:
  BinaryMessenger& messenger_;
};

}  // namespace

// The App's client against the real native handler, registered by the host on the other
// side of an in-process messenger pair over a simulated device.
class TstIdfaThroughHost : public QObject {
  Q_OBJECT

 private slots:
  // The temporary directory is a member, so the machine id file lasts for every row of the test
  // case.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QFile file(machineIdPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(kMachineId), kMachineId.size());
  }

  // When the status is undetermined, the prompt answer decides the result: authorised returns the
  // profile's advertising identifier in upper case, and denied returns the vendor identifier with
  // ad tracking false. A status that was already denied shows no prompt and ignores the prompt
  // answer.
  void answersFromTheDeviceProfile_data() {
    QTest::addColumn<QByteArray>("profileJson");
    QTest::addColumn<NativeIdfaData>("expected");
    QTest::addColumn<int>("prompts");

    const QByteArray id = R"("advertisingIdentifier": "6d92078a-8246-4ba4-ae5b-76104861e7dc")";
    QTest::newRow("user grants at the prompt")
        << R"({"trackingStatus": "notDetermined", "promptAnswer": "authorized", )" + id + "}"
        << NativeIdfaData{true, kAdvertisingId, TrackingStatus::authorized} << 1;
    QTest::newRow("user denies at the prompt")
        << R"({"trackingStatus": "notDetermined", "promptAnswer": "denied", )" + id + "}"
        << NativeIdfaData{false, kVendorId, TrackingStatus::denied} << 1;
    QTest::newRow("denied earlier")
        << R"({"trackingStatus": "denied", "promptAnswer": "authorized", )" + id + "}"
        << NativeIdfaData{false, kVendorId, TrackingStatus::denied} << 0;
  }
  void answersFromTheDeviceProfile() {
    QFETCH(QByteArray, profileJson);
    QFETCH(NativeIdfaData, expected);
    QFETCH(int, prompts);

    QJsonObject json = QJsonDocument::fromJson(profileJson).object();
    QVERIFY(!json.isEmpty());
    // Points the simulated services at the machine id file written in initTestCase.
    json.insert(QStringLiteral("machineIdPath"), machineIdPath());
    auto services = std::make_shared<tessaly::SimulatedTrackingServices>(
        tessaly::TrackingDeviceProfile::fromJson(json));

    LocalMessengerPair pair;
    HostRegistrar registrar(pair.hostSide());
    tessaly::PluginIdfaPlugin::registerWithRegistrar(registrar, services);
    // The client is built on the app side, so each call crosses the pair to the registered
    // handler.
    PigeonPluginIdfa platform(pair.appSide());

    // Asked twice: the second answer is the same, without another prompt.
    for (int i = 0; i < 2; ++i) {
      // runTask drives the returned task. finished and the absence of an error are checked before
      // the value is dereferenced.
      const auto outcome = runTask(platform.getTrackingAuthorizationStatus());
      QVERIFY(outcome.finished);
      QVERIFY(!outcome.error);
      QCOMPARE(*outcome.value, expected);
    }
    // The prompt count covers both calls, so a second prompt would show up here.
    QCOMPARE(services->promptsShown(), prompts);
  }

 private:
  QString machineIdPath() const { return dir_.filePath(QStringLiteral("machine-id")); }

  QTemporaryDir dir_;
};

KESTRIX_CORE_TEST(TstIdfaThroughHost)

}  // namespace tst_idfa_through_host

#include "tst_idfa_through_host.moc"
