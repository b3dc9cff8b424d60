#include <QJsonObject>
#include <QtTest>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/permissions/channel_permission_service.h"
#include "platform/permissions/simulated_permissions.h"

using namespace kestrix::platform;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");

}  // namespace

class TestPermissionService : public QObject {
  Q_OBJECT

 private slots:
  void answersComeFromTheProfile_data() {
    QTest::addColumn<QJsonObject>("profile");
    QTest::addColumn<PermissionStatus>("answer");
    QTest::newRow("granted") << QJsonObject{{"appTrackingTransparency", "granted"}} << PermissionStatus::granted;
    QTest::newRow("restricted") << QJsonObject{{"appTrackingTransparency", "restricted"}}
                                << PermissionStatus::restricted;
    QTest::newRow("permanently denied") << QJsonObject{{"appTrackingTransparency", "permanentlyDenied"}}
                                        << PermissionStatus::permanentlyDenied;
    QTest::newRow("no answer configured") << QJsonObject{{"camera", "granted"}} << PermissionStatus::denied;
  }
  void answersComeFromTheProfile() {
    QFETCH(QJsonObject, profile);
    QFETCH(PermissionStatus, answer);
    LocalMessengerPair pair;
    SimulatedPermissions host(pair.hostSide(), kPrefix, PermissionsDeviceProfile::fromJson(profile));
    ChannelPermissionService app(pair.appSide(), kPrefix);

    for (int round = 0; round < 2; ++round) {
      const auto outcome = runTask(app.request(Permission::appTrackingTransparency));
      QVERIFY(outcome.value);
      QCOMPARE(*outcome.value, answer);
    }
    QCOMPARE(host.promptsShown("appTrackingTransparency"), 1);
  }

  void requestWithoutHostServiceFails() {
    LocalMessengerPair pair;
    ChannelPermissionService app(pair.appSide(), kPrefix);
    QVERIFY(runTask(app.request(Permission::appTrackingTransparency)).errorAs<MissingPluginException>());
  }

  void profileReadsItsKeysOfAWholeDeviceProfile() {
    const QJsonObject profile{{"modelId", "iPhone15,2"}, {"isPhysicalDevice", true},
                              {"appTrackingTransparency", "granted"}};
    QCOMPARE(PermissionsDeviceProfile::fromJson(profile).answerFor("appTrackingTransparency"),
             PermissionStatus::granted);
  }

  void profileRejectsUnknownStatuses_data() {
    QTest::addColumn<QJsonObject>("json");
    QTest::newRow("unknown name") << QJsonObject{{"appTrackingTransparency", "authorized"}};
    QTest::newRow("not text") << QJsonObject{{"appTrackingTransparency", true}};
  }
  void profileRejectsUnknownStatuses() {
    QFETCH(QJsonObject, json);
    try {
      PermissionsDeviceProfile::fromJson(json);
      QFAIL("no exception");
    } catch (const std::invalid_argument& e) {
      QVERIFY2(QString::fromUtf8(e.what()).contains("appTrackingTransparency"), e.what());
    }
  }
};

QTEST_GUILESS_MAIN(TestPermissionService)
#include "tst_permission_service.moc"
