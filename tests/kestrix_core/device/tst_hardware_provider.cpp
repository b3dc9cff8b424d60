#include <QTest>
#include <stdexcept>

#include <qcoro/qcorosignal.h>

#include "fakes/geo/fake_geo_server.h"
#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/device/hardware_provider_factory.h"
#include "platform/async/completion_signal.h"
#include "platform/device/active_device_profile.h"
#include "platform/http/network_http_client.h"
#include "platform/settings/app_settings.h"
#include "runner/test_registry.h"

namespace tst_hardware_provider {

using namespace kestrix::core;
using namespace kestrix::platform;
using kestrix::fakes::FakeGeoServer;

namespace {

const QString kKey = QStringLiteral("Qm3vHx8KpT2nWc5R");

// Package facts that wait for a gate when there is one, and may fail.
class ScriptedPackageInfo : public PackageInfoService {
 public:
  explicit ScriptedPackageInfo(QStringList& journal) : journal_(journal) {}

  CompletionSignal* gate = nullptr;
  bool fails = false;
  int calls = 0;

  QCoro::Task<PackageInfo> packageInfo() override {
    ++calls;
    journal_.append("package");
    if (gate && !gate->isCompleted()) co_await qCoro(gate, &CompletionSignal::completed);
    if (fails) throw std::runtime_error("package facts unavailable");
    co_return PackageInfo{.appName = "Kestrix", .packageName = "app.example", .version = "2.0.1",
                          .buildNumber = "9"};
  }

 private:
  QStringList& journal_;
};

class ScriptedDeviceInfo : public DeviceInfoService {
 public:
  explicit ScriptedDeviceInfo(QStringList& journal) : journal_(journal) {}

  QCoro::Task<IosDeviceInfo> iosInfo() override {
    journal_.append("device");
    IosDeviceInfo info;
    info.machine = "iPhone16,2";
    info.systemVersion = "17.5.1";
    co_return info;
  }

 private:
  QStringList& journal_;
};

}  // namespace

class TestHardwareProvider : public QObject {
  Q_OBJECT

  QStringList journal_;
  std::shared_ptr<ScriptedPackageInfo> package_;
  std::unique_ptr<FakeGeoServer> geo_;

  HardwareProviderFactory makeFactory() {
    return HardwareProviderFactory(HardwareSources{
        .packageInfo = package_,
        .deviceInfo = std::make_shared<ScriptedDeviceInfo>(journal_),
        .http = std::make_shared<NetworkHttpClient>(),
        .geo = {.baseUrl = geo_->baseUrl(), .serviceKey = kKey},
    });
  }

 private slots:
  void init() {
    journal_.clear();
    package_ = std::make_shared<ScriptedPackageInfo>(journal_);
    geo_ = std::make_unique<FakeGeoServer>(kKey);
  }
  void cleanup() { AppSettings::clear(); }

  void buildGathersTheFactsWithoutALookup() {
    HardwareProviderFactory factory = makeFactory();
    const auto provider = QCoro::waitFor(factory.create());

    QCOMPARE(journal_, (QStringList{"package", "device"}));
    QCOMPARE(provider->appVersion(), "2.0.1");
    QCOMPARE(provider->packageInfo().packageName, "app.example");
    QCOMPARE(provider->deviceInfo().osVersion, "17.5.1");
    QVERIFY(provider->deviceInfo().isIOSAODAvailable());
    QCOMPARE(geo_->lookups().size(), 0);

    QVERIFY(QCoro::waitFor(provider->countryResolver().isUserInUsa()));
    QCOMPARE(geo_->lookups().size(), 1);
  }

  void concurrentCallsShareOneBuild() {
    CompletionSignal gate;
    package_->gate = &gate;
    HardwareProviderFactory factory = makeFactory();

    auto first = factory.create();
    auto second = factory.create();
    gate.complete();
    const auto a = QCoro::waitFor(std::move(first));
    const auto b = QCoro::waitFor(std::move(second));
    const auto later = QCoro::waitFor(factory.create());

    QCOMPARE(package_->calls, 1);
    QVERIFY(a && a == b && a == later);
  }

  void failedBuildReachesItsCallersAndIsNotKept() {
    CompletionSignal gate;
    package_->gate = &gate;
    package_->fails = true;
    HardwareProviderFactory factory = makeFactory();

    auto first = factory.create();
    auto second = factory.create();
    gate.complete();
    QVERIFY(taskFailure(std::move(first)));
    QVERIFY(taskFailure(std::move(second)));
    QCOMPARE(package_->calls, 1);

    package_->fails = false;
    const auto provider = QCoro::waitFor(factory.create());
    QVERIFY(provider);
    QCOMPARE(package_->calls, 2);
  }

  void processWideProviderFollowsProfileAndSettings() {
    DeviceProfile profile;
    profile.modelId = "iPhone14,7";
    profile.appVersion = "5.6.7";
    installDeviceProfile(profile);
    AppSettings::set("geo.baseUrl", geo_->baseUrl().toString());

    const auto provider = QCoro::waitFor(HardwareProvider::create());
    QCOMPARE(provider->appVersion(), "5.6.7");
    QCOMPARE(provider->deviceInfo().iosInfo.modelName, "iPhone 14");
    QCOMPARE(QCoro::waitFor(HardwareProvider::create()), provider);

    QVERIFY(QCoro::waitFor(provider->countryResolver().isUserInUsa()));
    QCOMPARE(geo_->lookups().size(), 1);
  }
};

KESTRIX_CORE_TEST(TestHardwareProvider)

}  // namespace tst_hardware_provider

#include "tst_hardware_provider.moc"
