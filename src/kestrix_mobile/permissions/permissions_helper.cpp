/*
 * Runs the start-up permission requests in a fixed order: tracking authorisation, whose answer
 * goes to analytics and to the consent receiver, then the notification permission through
 * FirebaseNotifications. A tracking failure is reported and does not stop the notification
 * request.
 */
#include "kestrix_mobile/permissions/permissions_helper.h"

#include <QLoggingCategory>
#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_mobile/push_notifications/firebase_notifications.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/permissions/permission_service.h"

namespace kestrix::mobile {
namespace {

Q_LOGGING_CATEGORY(lcPermissions, "PermissionsHelper")

using platform::PermissionStatus;

// trackEvent answers false when no analytics service is active, and that case only logs a warning.
void track(const QString& event, nlohmann::ordered_json properties) {
  if (!platform::trackEvent(event, std::move(properties))) {
    qCWarning(lcPermissions).noquote() << "No analytics service for" << event;
  }
}

}  // namespace

PermissionsHelper::PermissionsHelper(platform::PermissionService& permissions,
                                     platform::PushMessaging& messaging, UserConsent setUserConsent)
    : permissions_(&permissions), messaging_(&messaging), setUserConsent_(std::move(setUserConsent)) {
  if (!setUserConsent_) throw std::invalid_argument("The permissions helper needs a consent receiver");
}

QCoro::Task<> PermissionsHelper::request() {
  // The failure is held so that reporting it and the notification request both happen after the
  // try, whatever the tracking request did.
  std::exception_ptr failure;
  try {
    co_await requestAppTracking();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) core::captureException(failure);
  co_await FirebaseNotifications::authorize(*messaging_);
}

QCoro::Task<> PermissionsHelper::requestAppTracking() {
  qCInfo(lcPermissions) << "requestAppTracking started";
  const PermissionStatus status =
      co_await permissions_->request(platform::Permission::appTrackingTransparency);
  track(QStringLiteral("AppTrackingTransparencyPermissionRequest"),
        {{"status", ("PermissionStatus." + platform::permissionStatusName(status)).toStdString()}});
  // Consent is true only for the granted status and false for any other answer; a throwing consent
  // receiver is caught in request.
  co_await setUserConsent_(status == PermissionStatus::granted);
}

}  // namespace kestrix::mobile
