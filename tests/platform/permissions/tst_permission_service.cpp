/*
 * Tests ChannelPermissionService, which talks over a LocalMessengerPair to a SimulatedPermissions
 * host built from a PermissionsDeviceProfile; both sides are given the same channel prefix. The
 * tests check that answers come from the profile, that a status query never prompts, and that a
 * request prompts only while the status is notDetermined. They also check that a change made on
 * the host reaches the next query and that opening the settings is counted. A missing host gives
 * MissingPluginException and an unusable reply gives a typed error. Further tests cover
 * RecordingPermissionService's journal and how the profile parser rejects bad values by naming the
 * key.
 */
#include <QJsonObject>
#include <QTest>
#include <functional>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/permissions/channel_permission_service.h"
#include "platform/permissions/recording_permission_service.h"
#include "platform/permissions/simulated_permissions.h"
#include "runner/test_registry.h"

namespace tst_permission_service {

using namespace kestrix::platform;

namespace {

// Both sides get their channel name from this prefix, as channelName below shows, so the host and
// the app must be given the same one.
const QString kPrefix = QStringLiteral("app.kestrix.test");

// Runs the call to completion and keeps only its value; a call that yields no value leaves the
// optional empty, so any comparison against a status fails.
std::optional<PermissionStatus> answerOf(QCoro::Task<PermissionStatus> call) { return runTask(std::move(call)).value; }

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
    // Only camera is configured, so appTrackingTransparency has no setting and a request for it
    // comes back denied.
    QTest::newRow("no answer configured") << QJsonObject{{"camera", "granted"}} << PermissionStatus::denied;
  }
  void answersComeFromTheProfile() {
    QFETCH(QJsonObject, profile);
    QFETCH(PermissionStatus, answer);
    LocalMessengerPair pair;
    SimulatedPermissions host(pair.hostSide(), kPrefix, PermissionsDeviceProfile::fromJson(profile));
    ChannelPermissionService app(pair.appSide(), kPrefix);

    // The second request reuses the first answer, so after both rounds the host has shown exactly
    // one prompt.
    for (int round = 0; round < 2; ++round) {
      const auto outcome = runTask(app.request(Permission::appTrackingTransparency));
      QVERIFY(outcome.value);
      QCOMPARE(*outcome.value, answer);
    }
    QCOMPARE(host.permission(Permission::appTrackingTransparency).promptsShown(), 1);
  }

  // The status query shows nothing; a request prompts only while the status is not
  // determined, as the phone does.
  void statusAsksNobodyAndRequestPromptsOnlyOnce_data() {
    QTest::addColumn<Permission>("permission");
    QTest::addColumn<QJsonValue>("setting");
    QTest::addColumn<PermissionStatus>("before");
    QTest::addColumn<PermissionStatus>("after");
    QTest::addColumn<int>("prompts");
    using S = PermissionStatus;
    // A plain string sets only the answer given at the prompt, and the status starts as
    // notDetermined. The object form sets "status" and "answer" separately.
    QTest::newRow("answer only") << Permission::camera << QJsonValue("granted") << S::notDetermined << S::granted << 1;
    QTest::newRow("nothing set") << Permission::location << QJsonValue() << S::notDetermined << S::denied << 1;
    // The status is already denied, so the request never prompts and the "granted" answer is never
    // used.
    QTest::newRow("refused before")
        << Permission::localNetwork << QJsonValue(QJsonObject{{"status", "denied"}, {"answer", "granted"}})
        << S::denied << S::denied << 0;
    QTest::newRow("granted before") << Permission::location << QJsonValue(QJsonObject{{"status", "granted"}})
                                    << S::granted << S::granted << 0;
    QTest::newRow("not determined, limited at the prompt")
        << Permission::camera << QJsonValue(QJsonObject{{"status", "notDetermined"}, {"answer", "limited"}})
        << S::notDetermined << S::limited << 1;
  }
  void statusAsksNobodyAndRequestPromptsOnlyOnce() {
    QFETCH(Permission, permission);
    QFETCH(QJsonValue, setting);
    QFETCH(PermissionStatus, before);
    QFETCH(PermissionStatus, after);
    QFETCH(int, prompts);
    QJsonObject profile;
    // A null setting leaves the profile empty, as in the "nothing set" row.
    if (!setting.isNull()) profile.insert(permissionName(permission), setting);
    LocalMessengerPair pair;
    SimulatedPermissions host(pair.hostSide(), kPrefix, PermissionsDeviceProfile::fromJson(profile));
    ChannelPermissionService app(pair.appSide(), kPrefix);

    QCOMPARE(answerOf(app.status(permission)), std::optional(before));
    // The status query must not have shown a prompt.
    QCOMPARE(host.permission(permission).promptsShown(), 0);
    QCOMPARE(answerOf(app.request(permission)), std::optional(after));
    // A repeated request returns the same status; together with the count check below, it shows
    // that the second request did not prompt again.
    QCOMPARE(answerOf(app.request(permission)), std::optional(after));
    QCOMPARE(answerOf(app.status(permission)), std::optional(after));
    QCOMPARE(host.permission(permission).promptsShown(), prompts);
  }

  // A person changes an answer in the system settings; the App's next query sees it, and
  // "not determined" makes the next request prompt again.
  void changesInTheSettingsReachTheNextQuery() {
    LocalMessengerPair pair;
    SimulatedPermissions host(pair.hostSide(), kPrefix,
                              PermissionsDeviceProfile::fromJson({{"location", "granted"}}));
    ChannelPermissionService app(pair.appSide(), kPrefix);
    QCOMPARE(answerOf(app.request(Permission::location)), std::optional(PermissionStatus::granted));

    // This stands for a change made in the system settings outside the App, without any prompt.
    host.permission(Permission::location).change(PermissionStatus::denied);
    QCOMPARE(answerOf(app.status(Permission::location)), std::optional(PermissionStatus::denied));
    QCOMPARE(answerOf(app.request(Permission::location)), std::optional(PermissionStatus::denied));

    host.permission(Permission::location).change(PermissionStatus::notDetermined);
    QCOMPARE(answerOf(app.status(Permission::location)), std::optional(PermissionStatus::notDetermined));
    // With the status back at notDetermined, the request prompts again and takes the profile's
    // "granted", so two prompts have been shown in all.
    QCOMPARE(answerOf(app.request(Permission::location)), std::optional(PermissionStatus::granted));
    QCOMPARE(host.permission(Permission::location).promptsShown(), 2);
  }

  void openingTheSettingsIsRecorded() {
    LocalMessengerPair pair;
    int heard = 0;
    // The callback is the host's second way of recording an opening; it is checked alongside
    // settingsOpened.
    SimulatedPermissions host(pair.hostSide(), kPrefix, PermissionsDeviceProfile{}, [&heard] { ++heard; });
    ChannelPermissionService app(pair.appSide(), kPrefix);

    QCOMPARE(runTask(app.openAppSettings()).value, std::optional(true));
    QCOMPARE(host.settingsOpened(), 1);
    QCOMPARE(heard, 1);
  }

  void withoutTheHostServiceEveryCallFails() {
    LocalMessengerPair pair;
    // No SimulatedPermissions is attached to the host side, so nothing answers on the channel.
    ChannelPermissionService app(pair.appSide(), kPrefix);
    QVERIFY(runTask(app.status(Permission::camera)).errorAs<MissingPluginException>());
    QVERIFY(runTask(app.request(Permission::appTrackingTransparency)).errorAs<MissingPluginException>());
    QVERIFY(runTask(app.openAppSettings()).errorAs<MissingPluginException>());
  }

  // A host that refuses or answers the wrong kind of value gives typed errors, never a status.
  void unusableHostAnswersBecomeErrors() {
    LocalMessengerPair pair;
    const QString channel = ChannelPermissionService::channelName(kPrefix);
    ChannelPermissionService app(pair.appSide(), kPrefix);
    {
      SimulatedPermissions host(pair.hostSide(), kPrefix, PermissionsDeviceProfile{});
      EncodableMap unknown;
      unknown.insert("permission", "telepathy");
      // A raw call names a permission the host does not know, which the host refuses with a
      // PlatformException whose code is "bad-arguments".
      const auto refused = runTask(MethodChannel(pair.appSide(), channel).invokeMethod("request", unknown));
      QVERIFY(refused.errorAs<PlatformException>());
      QCOMPARE(refused.errorAs<PlatformException>()->code(), "bad-arguments");
    }
    // Set after the scoped host is destroyed, this handler answers every call on the channel with
    // the string "authorized", and the service turns that reply into std::invalid_argument.
    MethodChannel(pair.hostSide(), channel).setMethodCallHandler([](MethodCall) -> QCoro::Task<EncodableValue> {
      co_return EncodableValue(QStringLiteral("authorized"));
    });
    QVERIFY(runTask(app.status(Permission::camera)).errorAs<std::invalid_argument>());
    QVERIFY(runTask(app.openAppSettings()).errorAs<std::invalid_argument>());
  }

  // The recording service keeps the permissions as the simulated device does and records the calls.
  void recordingServiceBehavesAsAPhone() {
    RecordingPermissionService service(PermissionsDeviceProfile::fromJson({{"camera", "granted"}}));
    QCOMPARE(answerOf(service.status(Permission::camera)), std::optional(PermissionStatus::notDetermined));
    QCOMPARE(answerOf(service.request(Permission::camera)), std::optional(PermissionStatus::granted));
    // After setStatus the next request returns denied without prompting, so promptsShown stays at
    // 1.
    service.setStatus(Permission::camera, PermissionStatus::denied);
    QCOMPARE(answerOf(service.request(Permission::camera)), std::optional(PermissionStatus::denied));
    QCOMPARE(runTask(service.openAppSettings()).value, std::optional(true));
    QCOMPARE(service.promptsShown(Permission::camera), 1);

    // While failing, calls end in a PlatformException, yet the journal still records them, as its
    // last "status camera" entry shows.
    service.setFailing(true);
    QVERIFY(runTask(service.status(Permission::camera)).errorAs<PlatformException>());
    QCOMPARE(service.journal(), (QStringList{"status camera", "request camera", "request camera", "openAppSettings",
                                             "status camera"}));
  }

  void profileReadsItsKeysOfAWholeDeviceProfile() {
    // Keys that name no permission, such as modelId, are skipped, so a whole device profile can be
    // parsed as it is.
    const QJsonObject profile{{"modelId", "iPhone15,2"}, {"isPhysicalDevice", true},
                              {"appTrackingTransparency", "granted"}};
    QCOMPARE(PermissionsDeviceProfile::fromJson(profile).settingFor(Permission::appTrackingTransparency).promptAnswer,
             PermissionStatus::granted);
  }

  void profileRejectsUnknownStatuses_data() {
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<QString>("key");
    QTest::newRow("unknown name") << QJsonObject{{"appTrackingTransparency", "authorized"}} << "appTrackingTransparency";
    QTest::newRow("not text") << QJsonObject{{"appTrackingTransparency", true}} << "appTrackingTransparency";
    // notDetermined is refused as the answer given at a prompt, both as a plain string and inside
    // an object.
    QTest::newRow("a prompt left unanswered") << QJsonObject{{"camera", "notDetermined"}} << "camera";
    QTest::newRow("unknown status in an object")
        << QJsonObject{{"location", QJsonObject{{"status", "maybe"}}}} << "location";
    QTest::newRow("unanswered in an object")
        << QJsonObject{{"location", QJsonObject{{"answer", "notDetermined"}}}} << "location";
    // An unknown key inside a setting object is refused, not ignored.
    QTest::newRow("misspelt key in an object")
        << QJsonObject{{"localNetwork", QJsonObject{{"stauts", "granted"}}}} << "localNetwork";
  }
  void profileRejectsUnknownStatuses() {
    QFETCH(QJsonObject, json);
    QFETCH(QString, key);
    try {
      PermissionsDeviceProfile::fromJson(json);
      // Reached only if parsing accepted the JSON. Exceptions other than std::invalid_argument
      // pass through and fail the test on their own.
      QFAIL("no exception");
    } catch (const std::invalid_argument& e) {
      QVERIFY2(QString::fromUtf8(e.what()).contains('"' + key + '"'), e.what());
    }
  }
};

KESTRIX_CORE_TEST(TestPermissionService)

}  // namespace tst_permission_service

#include "tst_permission_service.moc"
