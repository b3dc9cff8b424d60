/*
 * Tests the two services that answer device and package queries from a DeviceProfile instead of
 * the system. ProfileDeviceInfoService builds an IosDeviceInfo, and ProfilePackageInfoService
 * builds a PackageInfo. Each is awaited synchronously with QCoro::waitFor. The device's model name
 * comes from a lookup keyed by the profile's model identifier.
 */
#include <QTest>

#include <qcoro/qcorotask.h>

#include "platform/device/device_profile.h"
#include "platform/device/profile_device_info_service.h"
#include "platform/device/profile_package_info_service.h"
#include "runner/test_registry.h"

namespace tst_profile_device_services {

using namespace kestrix::platform;

class TestProfileDeviceServices : public QObject {
  Q_OBJECT

 private slots:
  void deviceRecordComesFromTheProfile() {
    DeviceProfile profile;
    profile.modelId = "iPhone16,1";
    profile.deviceName = "Test phone";
    profile.osVersion = "17.4";
    ProfileDeviceInfoService service(profile);

    const IosDeviceInfo info = QCoro::waitFor(service.iosInfo());
    QCOMPARE(info.machine, "iPhone16,1");
    // modelName is looked up from the identifier, not taken from the profile, for example
    // "iPhone16,1" becomes "iPhone 15 Pro".
    QCOMPARE(info.modelName, "iPhone 15 Pro");
    QCOMPARE(info.systemVersion, "17.4");
    QCOMPARE(info.systemName, "iOS");
    QCOMPARE(info.name, "Test phone");
    const QVariantMap data = info.data();
    QCOMPARE(data.value("systemVersion").toString(), "17.4");
    // data() nests machine inside a "utsname" map rather than at the top level.
    QCOMPARE(data.value("utsname").toMap().value("machine").toString(), "iPhone16,1");
  }

  void modelNames_data() {
    QTest::addColumn<QString>("modelId");
    QTest::addColumn<QString>("name");
    QTest::newRow("14 Pro") << "iPhone15,2" << "iPhone 14 Pro";
    QTest::newRow("15") << "iPhone15,4" << "iPhone 15";
    // Several identifiers can map to one name, for example "iPhone10,6" is also "iPhone X".
    QTest::newRow("X, second identifier") << "iPhone10,6" << "iPhone X";
    QTest::newRow("16e") << "iPhone17,5" << "iPhone 16e";
    // The identifier "arm64" maps to "Simulator".
    QTest::newRow("simulator") << "arm64" << "Simulator";
    // An unknown identifier is returned unchanged. Matching is case-sensitive, so "iphone15,2"
    // also passes through as it is.
    QTest::newRow("unknown stays") << "iPhone99,9" << "iPhone99,9";
    QTest::newRow("case matters") << "iphone15,2" << "iphone15,2";
  }
  void modelNames() {
    QFETCH(QString, modelId);
    QFETCH(QString, name);
    DeviceProfile profile;
    profile.modelId = modelId;
    ProfileDeviceInfoService service(profile);
    QCOMPARE(QCoro::waitFor(service.iosInfo()).modelName, name);
  }

  void packageFactsComeFromTheProfile() {
    DeviceProfile profile;
    profile.appName = "Kestrix";
    profile.packageName = "app.example";
    profile.appVersion = "3.1.0";
    profile.buildNumber = "42";
    ProfilePackageInfoService service(profile);

    // Every package fact is copied straight from the profile.
    const PackageInfo info = QCoro::waitFor(service.packageInfo());
    QCOMPARE(info.appName, "Kestrix");
    QCOMPARE(info.packageName, "app.example");
    QCOMPARE(info.version, "3.1.0");
    QCOMPARE(info.buildNumber, "42");
  }
};

KESTRIX_CORE_TEST(TestProfileDeviceServices)

}  // namespace tst_profile_device_services

#include "tst_profile_device_services.moc"
