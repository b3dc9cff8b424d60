/*
 * Tests PermissionsHelper::request, which asks for app tracking transparency, passes the result to
 * a consent callback, then asks for notification permission, recording analytics events along the
 * way and reporting failures instead of throwing. The app-side ChannelPermissionService and
 * ChannelPushMessaging talk over a LocalMessengerPair to simulated host services. Each test builds
 * these hosts itself after init and may leave one out, which makes the matching request fail.
 * RecordedReports collects the analytics events and crash reports that the tests inspect.
 */
#include <QJsonObject>
#include <QTest>
#include <optional>

#include "platform/support/recorded_reports.h"

#include "kestrix_core/common/log_capture.h"
#include "kestrix_mobile/permissions/permissions_helper.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/permissions/channel_permission_service.h"
#include "platform/permissions/simulated_permissions.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/push/simulated_push_service.h"
#include "runner/test_registry.h"

namespace tst_permissions_helper {

using namespace kestrix::mobile;
using namespace kestrix::platform;

namespace {

// App and host services are built with the same prefix so their channel names match.
const QString kPrefix = QStringLiteral("app.kestrix.test");

}  // namespace

class TestPermissionsHelper : public QObject {
  Q_OBJECT

  std::optional<kestrix::testing::RecordedReports> reports_;
  std::unique_ptr<LocalMessengerPair> pair_;
  std::unique_ptr<SimulatedPermissions> permissionsHost_;
  std::unique_ptr<SimulatedPushService> pushHost_;
  std::unique_ptr<ChannelPermissionService> permissions_;
  std::unique_ptr<ChannelPushMessaging> messaging_;
  // Each value the helper passed to the consent callback, in call order.
  QList<bool> consents_;

  QStringList trackedNames() const {
    QStringList names;
    for (const auto& event : reports_->analytics->tracked()) names << event.name;
    return names;
  }

  // Runs the request to its end; it never throws, so a failure here is a test failure.
  void request(PermissionsHelper::UserConsent consent) {
    // The helper lives on this frame; the coroutine holds it by reference, which is valid because
    // waitFor blocks until the task ends.
    PermissionsHelper helper(*permissions_, *messaging_, std::move(consent));
    bool done = false;
    auto run = [](PermissionsHelper& h, bool& finished) -> QCoro::Task<> {
      co_await h.request();
      finished = true;
    };
    // done is set only if request() returns normally, so an exception escaping the helper fails
    // the QVERIFY below.
    QCoro::waitFor(run(helper, done));
    QVERIFY(done);
  }

  PermissionsHelper::UserConsent recordConsent() {
    // A consent callback that records each granted flag and never fails.
    return [this](bool granted) -> QCoro::Task<> {
      consents_.append(granted);
      co_return;
    };
  }

 private slots:
  // The hosts are not created here, because each test decides which host services exist.
  void init() {
    reports_.emplace();
    pair_ = std::make_unique<LocalMessengerPair>();
    permissions_ = std::make_unique<ChannelPermissionService>(pair_->appSide(), kPrefix);
    messaging_ = std::make_unique<ChannelPushMessaging>(pair_->appSide(), kPrefix);
    consents_.clear();
  }

  // The app-side services use the pair's sides, so they are destroyed before the hosts and the
  // pair; reports go last because they record everything else.
  void cleanup() {
    messaging_.reset();
    permissions_.reset();
    pushHost_.reset();
    permissionsHost_.reset();
    pair_.reset();
    reports_.reset();
  }

  // Consent is true only for "granted"; "limited" and "provisional" tracking give false.
  // authorized maps to UserGrantedPermissions, provisional to UserGrantedProvisionalPermissions,
  // and both denied and notDetermined to UserDeclinedOrNotAccepted.
  void trackingThenNotifications_data() {
    QTest::addColumn<QString>("trackingAnswer");
    QTest::addColumn<NotificationAuthorizationStatus>("notificationAnswer");
    QTest::addColumn<bool>("consent");
    QTest::addColumn<QString>("notificationEvent");
    using N = NotificationAuthorizationStatus;
    QTest::newRow("granted, authorized") << "granted" << N::authorized << true << "UserGrantedPermissions";
    QTest::newRow("denied, provisional") << "denied" << N::provisional << false << "UserGrantedProvisionalPermissions";
    QTest::newRow("restricted, denied") << "restricted" << N::denied << false << "UserDeclinedOrNotAccepted";
    QTest::newRow("permanently denied, not determined")
        << "permanentlyDenied" << N::notDetermined << false << "UserDeclinedOrNotAccepted";
    QTest::newRow("limited") << "limited" << N::authorized << false << "UserGrantedPermissions";
    QTest::newRow("provisional") << "provisional" << N::authorized << false << "UserGrantedPermissions";
  }
  void trackingThenNotifications() {
    QFETCH(QString, trackingAnswer);
    QFETCH(NotificationAuthorizationStatus, notificationAnswer);
    QFETCH(bool, consent);
    QFETCH(QString, notificationEvent);
    permissionsHost_ = std::make_unique<SimulatedPermissions>(
        pair_->hostSide(), kPrefix,
        PermissionsDeviceProfile::fromJson(QJsonObject{{"appTrackingTransparency", trackingAnswer}}));
    // The push host starts as notDetermined, which is why exactly one prompt is shown; the row's
    // notification answer is the result of that prompt.
    pushHost_ = std::make_unique<SimulatedPushService>(
        pair_->hostSide(), kPrefix,
        PushDeviceProfile{NotificationAuthorizationStatus::notDetermined, notificationAnswer, {}, {}});
    LogCapture log;

    request(recordConsent());

    QCOMPARE(trackedNames(), (QStringList{"AppTrackingTransparencyPermissionRequest", notificationEvent}));
    // The tracking event carries the answer as a prefixed status: "granted" gives
    // {"status":"PermissionStatus.granted"}.
    QCOMPARE(QString::fromStdString(reports_->analytics->tracked().front().properties.dump()),
             QString(R"({"status":"PermissionStatus.%1"})").arg(trackingAnswer));
    QCOMPARE(consents_, QList<bool>{consent});
    QCOMPARE(permissionsHost_->permission(Permission::appTrackingTransparency).promptsShown(), 1);
    QCOMPARE(pushHost_->promptsShown(), 1);
    // The notification prompt is made with a default-constructed request.
    QCOMPARE(pushHost_->lastPermissionRequest(), NotificationPermissionRequest{});
    QVERIFY(reports_->reporter->events().isEmpty());
    const auto lines = log.inCategory("PermissionsHelper");
    QVERIFY(!lines.isEmpty());
    // "requestAppTracking started" must be the first line logged under the PermissionsHelper
    // category.
    QCOMPARE(lines.front().text, "requestAppTracking started");
  }

  // With no permissions host the tracking request fails, so no tracking event is tracked. With a
  // host, the tracking event is tracked and the consent callback then throws. In both rows the
  // notification prompt still runs.
  void failedTrackingRequestStillAsksForNotifications_data() {
    QTest::addColumn<bool>("hostAnswersTracking");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("tracking request fails") << false << QStringList{"UserGrantedPermissions"};
    QTest::newRow("consent update fails")
        << true << QStringList{"AppTrackingTransparencyPermissionRequest", "UserGrantedPermissions"};
  }
  void failedTrackingRequestStillAsksForNotifications() {
    QFETCH(bool, hostAnswersTracking);
    QFETCH(QStringList, events);
    if (hostAnswersTracking) {
      permissionsHost_ = std::make_unique<SimulatedPermissions>(pair_->hostSide(), kPrefix, PermissionsDeviceProfile{});
    }
    pushHost_ = std::make_unique<SimulatedPushService>(pair_->hostSide(), kPrefix, PushDeviceProfile{});

    request([](bool) -> QCoro::Task<> {
      throw std::runtime_error("consent switch failed");
      co_return;
    });

    QCOMPARE(trackedNames(), events);
    QCOMPARE(pushHost_->promptsShown(), 1);
    // QTRY waits until the single report appears; its exceptionTag is empty and its last
    // breadcrumb is nullopt.
    QTRY_COMPARE(reports_->reporter->events().size(), 1);
    QCOMPARE(reports_->reporter->events().front().event.tags.value("exceptionTag"), "");
    QCOMPARE(reports_->reporter->events().front().breadcrumbs.back(), std::nullopt);
  }

  // No push host is created, so the notification request fails; request() still finishes, only the
  // tracking event is tracked, and one report is made.
  void failedNotificationRequestIsReportedNotThrown() {
    permissionsHost_ = std::make_unique<SimulatedPermissions>(
        pair_->hostSide(), kPrefix, PermissionsDeviceProfile::fromJson({{"appTrackingTransparency", "granted"}}));

    request(recordConsent());

    QCOMPARE(trackedNames(), QStringList{"AppTrackingTransparencyPermissionRequest"});
    QTRY_COMPARE(reports_->reporter->events().size(), 1);
    QCOMPARE(reports_->reporter->events().front().event.tags.value("exceptionTag"), "");
  }
};

KESTRIX_CORE_TEST(TestPermissionsHelper)

}  // namespace tst_permissions_helper

#include "tst_permissions_helper.moc"
