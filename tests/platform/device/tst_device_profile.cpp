/*
 * Tests DeviceProfile, the record of device and app facts read from JSON, and the process-wide
 * active profile. activeDeviceProfile() reads the file named by the "device.profileFile" setting
 * and keeps the first profile that loads, until installDeviceProfile replaces it. The first test
 * therefore depends on running before anything else reads or installs the profile. Further tests
 * cover defaults for missing keys, reading every key, rejections that name the bad key, and load
 * failures. cleanup clears AppSettings after each test so one test's settings do not leak into the
 * next.
 */
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "platform/device/active_device_profile.h"
#include "platform/device/device_profile.h"
#include "platform/settings/app_settings.h"
#include "runner/test_registry.h"

namespace tst_device_profile {

using namespace kestrix::platform;

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  const QString path = dir.filePath(name);
  QFile file(path);
  // qFatal ends the whole run, since a test cannot go on without its input file.
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  file.write(content);
  return path;
}

QJsonObject parse(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }

}  // namespace

class TestDeviceProfile : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { AppSettings::clear(); }

  // Runs first: the process-wide profile has not been read or installed yet.
  void activeProfileIsReadFromTheSettingUntilOneLoads() {
    QTemporaryDir dir;
    AppSettings::set("device.profileFile", dir.filePath("missing.json"));
    // A missing file throws, and the failed read is not kept: the next call with a valid path
    // loads normally.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, activeDeviceProfile());

    AppSettings::set("device.profileFile",
                     writeFile(dir, "profile.json", R"({"modelId": "iPhone14,2"})"));
    QCOMPARE(activeDeviceProfile().modelId, "iPhone14,2");

    AppSettings::set("device.profileFile", writeFile(dir, "other.json", R"({"modelId": "x"})"));
    // Once a profile has loaded, changing the setting is ignored.
    QCOMPARE(activeDeviceProfile().modelId, "iPhone14,2");  // kept once read

    DeviceProfile installed;
    installed.modelId = "iPhone17,1";
    // An installed profile replaces even one already read from a file.
    installDeviceProfile(installed);
    QCOMPARE(activeDeviceProfile().modelId, "iPhone17,1");
  }

  void missingKeysKeepTheDefaults() {
    const DeviceProfile profile = DeviceProfile::fromJson(parse(R"({"osVersion": "16.0"})"));
    QCOMPARE(profile.osVersion, "16.0");
    QCOMPARE(profile.modelId, "iPhone15,2");
    QCOMPARE(profile.systemName, "iOS");
    QVERIFY(profile.isPhysicalDevice);
    QCOMPARE(profile.appVersion, QString::fromLatin1(KESTRIX_TEST_PROJECT_VERSION));
    QVERIFY(!profile.appName.isEmpty());
    // With no safeAreaInsets key, top is 59 and bottom is 34.
    QCOMPARE(profile.safeAreaInsets, QMarginsF(0, 59, 0, 34));
  }

  void everyKeyIsRead() {
    const DeviceProfile profile = DeviceProfile::fromJson(parse(R"({
        "modelId": "iPhone16,2", "deviceName": "Work phone", "systemName": "iOS",
        "osVersion": "17.5.1", "model": "iPhone", "isPhysicalDevice": false,
        "appName": "Kestrix", "packageName": "app.example", "appVersion": "2.3.4",
        "buildNumber": "77", "safeAreaInsets": {"top": 47, "bottom": 0}, "jailbroken": true})"));
    QCOMPARE(profile.modelId, "iPhone16,2");
    QCOMPARE(profile.deviceName, "Work phone");
    QCOMPARE(profile.osVersion, "17.5.1");
    QCOMPARE(profile.model, "iPhone");
    QCOMPARE(profile.isPhysicalDevice, false);
    QCOMPARE(profile.appName, "Kestrix");
    QCOMPARE(profile.packageName, "app.example");
    QCOMPARE(profile.appVersion, "2.3.4");
    QCOMPARE(profile.buildNumber, "77");
    // Inset keys left out of the object become 0.
    QCOMPARE(profile.safeAreaInsets, QMarginsF(0, 47, 0, 0));
    // Keys of other services stay readable.
    QCOMPARE(profile.json.value("jailbroken").toBool(), true);
  }

  void wrongTypesAreRejectedByName_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    QTest::newRow("number version") << QByteArray(R"({"osVersion": 17})") << "osVersion";
    // osVersion must be text shaped like a version, so "17.5 beta" is refused even though it is
    // text.
    QTest::newRow("no version") << QByteArray(R"({"osVersion": "17.5 beta"})") << "osVersion";
    QTest::newRow("null model id") << QByteArray(R"({"modelId": null})") << "modelId";
    QTest::newRow("text flag") << QByteArray(R"({"isPhysicalDevice": "yes"})")
                               << "isPhysicalDevice";
    QTest::newRow("array app version") << QByteArray(R"({"appVersion": ["1"]})") << "appVersion";
    // The App sends the version in a request header.
    QTest::newRow("app version, a line break") << QByteArray(R"({"appVersion": "1.0\r\nX-Other: 1"})") << "appVersion";
    QTest::newRow("app version, NUL") << QByteArray(R"({"appVersion": "1.0\u0000"})") << "appVersion";
    QTest::newRow("app version, a tab") << QByteArray(R"({"appVersion": "1.0\t2"})") << "appVersion";
    QTest::newRow("number insets") << QByteArray(R"({"safeAreaInsets": 20})") << "safeAreaInsets";
    // A negative inset is reported under its own key, "top", not under "safeAreaInsets".
    QTest::newRow("negative inset") << QByteArray(R"({"safeAreaInsets": {"top": -1}})") << "top";
  }
  void wrongTypesAreRejectedByName() {
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    try {
      DeviceProfile::fromJson(parse(json));
      QFAIL("no exception");
    } catch (const std::invalid_argument& error) {
      // Unlike the channel tests, only the bare key must appear in the message, not the key in
      // quotes.
      QVERIFY2(QString::fromUtf8(error.what()).contains(key), error.what());
    }
  }

  void unreadableFilesAreErrors_data() {
    QTest::addColumn<QByteArray>("content");
    // Both malformed JSON and a top-level array make load throw std::runtime_error, where
    // fromJson's type errors throw std::invalid_argument.
    QTest::newRow("malformed") << QByteArray("{\"modelId\": ");
    QTest::newRow("array") << QByteArray("[]");
  }
  void unreadableFilesAreErrors() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             DeviceProfile::load(writeFile(dir, "p.json", content)));
  }
};

KESTRIX_CORE_TEST(TestDeviceProfile)

}  // namespace tst_device_profile

#include "tst_device_profile.moc"
