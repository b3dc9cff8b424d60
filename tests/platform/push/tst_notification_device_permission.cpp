/*
 * Checks that a notification permission handed from the simulated permissions host to a
 * NotificationDevicePermission over the simulated push service gives one answer to both app-side
 * clients. Both hosts sit on the host side of one LocalMessengerPair, and both clients sit on its
 * app side under the same prefix. The permission is handed over before the clients make any call.
 * A second test feeds the wrapper statuses that have no notification meaning.
 */
#include <QTest>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/permissions/channel_permission_service.h"
#include "platform/permissions/simulated_permissions.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/push/notification_device_permission.h"
#include "runner/test_registry.h"

namespace tst_notification_device_permission {

using namespace kestrix::platform;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");

}  // namespace

// The device keeps one notification permission: the push service's prompt and the
// permissions channel see and change the same answer.
class TestNotificationDevicePermission : public QObject {
  Q_OBJECT

 private slots:
  void pushAndPermissionsShareTheNotificationAnswer() {
    LocalMessengerPair pair;
    // Profile fields in order: starting status, the answer the prompt gives, no token and no
    // launching message.
    SimulatedPushService push(pair.hostSide(), kPrefix,
                              {NotificationAuthorizationStatus::notDetermined,
                               NotificationAuthorizationStatus::provisional, std::nullopt, std::nullopt});
    SimulatedPermissions permissions(pair.hostSide(), kPrefix, PermissionsDeviceProfile{});
    // The permissions host no longer keeps its own notification answer; it reads and changes the
    // status held by `push`.
    permissions.keepElsewhere(Permission::notification, std::make_unique<NotificationDevicePermission>(push));
    ChannelPushMessaging appPush(pair.appSide(), kPrefix);
    ChannelPermissionService app(pair.appSide(), kPrefix);

    QCOMPARE(runTask(app.status(Permission::notification)).value, std::optional(PermissionStatus::notDetermined));
    QCOMPARE(runTask(appPush.requestPermission({})).value, std::optional(NotificationAuthorizationStatus::provisional));
    QCOMPARE(runTask(app.status(Permission::notification)).value, std::optional(PermissionStatus::provisional));
    // Already answered, so the channel request returns the kept answer without prompting.
    QCOMPARE(runTask(app.request(Permission::notification)).value, std::optional(PermissionStatus::provisional));
    // One prompt in all: it came from the push request, and the channel request after it showed
    // none.
    QCOMPARE(permissions.permission(Permission::notification).promptsShown(), 1);

    permissions.permission(Permission::notification).change(PermissionStatus::granted);
    // A status set through permissions reads back on the push side under the push name, authorized
    // for granted.
    QCOMPARE(runTask(appPush.requestPermission({})).value, std::optional(NotificationAuthorizationStatus::authorized));
    permissions.permission(Permission::notification).change(PermissionStatus::notDetermined);
    // Reset to notDetermined, the channel request prompts again and gets the profile's provisional
    // answer, which makes the second prompt the push service counts.
    QCOMPARE(runTask(app.request(Permission::notification)).value, std::optional(PermissionStatus::provisional));
    QCOMPARE(push.promptsShown(), 2);
  }

  // Statuses a notification permission cannot have are refused, not bent into another.
  void refusesStatusesNotificationsDoNotHave() {
    LocalMessengerPair pair;
    SimulatedPushService push(pair.hostSide(), kPrefix, PushDeviceProfile{});
    NotificationDevicePermission permission(push);
    for (const PermissionStatus status :
         {PermissionStatus::restricted, PermissionStatus::limited, PermissionStatus::permanentlyDenied}) {
      // Each of the three is refused with std::invalid_argument rather than being mapped to a
      // nearby status.
      QVERIFY_THROWS_EXCEPTION(std::invalid_argument, permission.change(status));
    }
    // The refused changes left the push service at its starting status.
    QCOMPARE(push.notificationStatus(), NotificationAuthorizationStatus::notDetermined);
  }
};

KESTRIX_CORE_TEST(TestNotificationDevicePermission)

}  // namespace tst_notification_device_permission

#include "tst_notification_device_permission.moc"
