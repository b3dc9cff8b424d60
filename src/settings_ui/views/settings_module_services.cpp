/*
 * Carries out the settings pages' requests to the App through the devices handed in at
 * construction. Fire-and-forget operations (legal links, sign-out) go through `detach` with a
 * label for their failure report, while those whose outcome the page awaits (copy, rate) return a
 * `PendingAction` whose failure is first reported by `reported` and then passed on.
 */
#include "settings_ui/views/settings_module_services.h"

#include <QUrl>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/config/product_facades.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/clipboard/clipboard.h"
#include "platform/in_app_review/in_app_review.h"
#include "platform/url_launcher/url_launcher.h"
#include "shared_ui/js_bridge/pending_action.h"

namespace kestrix::settings_ui {
namespace {

// Awaits the launcher's answer and drops it, so only an exception reaches `detach`.
QCoro::Task<> openIgnoringOutcome(platform::UrlLauncher& launcher, QUrl url) { co_await launcher.open(std::move(url)); }

QCoro::Task<> rate(platform::InAppReview& review, QString appStoreId) {
  // With in-app review unavailable the task finishes at once, as a success.
  if (review.isAvailable()) co_await review.openStoreListing(std::move(appStoreId));
}

// Reports a failure of `task` before the page's action hears of it.
QCoro::Task<> reported(QCoro::Task<> task, QString what) {
  try {
    co_await std::move(task);
  } catch (...) {
    // The failure is reported under `what`, then rethrown so the `PendingAction` still ends in
    // failure.
    reportDetachedFailure(std::current_exception(), what);
    throw;
  }
}

}  // namespace

SettingsModuleServices::SettingsModuleServices(Devices devices, QObject* parent)
    : QObject(parent), devices_(devices) {}

QString SettingsModuleServices::productName() const { return core::Product::productName(); }

QString SettingsModuleServices::shareText() const {
  // Text and link joined by a single space character.
  return core::AppsFlyerConfig::shareAppText() + u' ' + core::AppsFlyerConfig::shareAppLink();
}

void SettingsModuleServices::track(const QString& eventName) const {
  platform::trackEvent(eventName, nlohmann::ordered_json::object());
}

void SettingsModuleServices::openLegal(const QString& which) const {
  // Any value other than "privacy", including "terms" or a misspelling, opens the terms of use.
  const QString address =
      which == QStringLiteral("privacy") ? core::Legal::privacyPolicyUrl() : core::Legal::eulaUrl();
  detach(openIgnoringOutcome(devices_.urlLauncher, QUrl(address)), QStringLiteral("opening a legal page"));
}

shared_ui::PendingAction* SettingsModuleServices::copyText(const QString& text) const {
  return shared_ui::PendingAction::start(
      reported(devices_.clipboard.setText(text), QStringLiteral("copying the share text")));
}

shared_ui::PendingAction* SettingsModuleServices::rateApp() const {
  return shared_ui::PendingAction::start(
      reported(rate(devices_.inAppReview, core::Product::appStoreId()), QStringLiteral("opening the store page")));
}

void SettingsModuleServices::logOut() const {
  // Not awaited: the call returns at once, and a failed sign-out is reported under this label.
  detach(devices_.accountRepository.logout(), QStringLiteral("signing out from the settings"));
}

}  // namespace kestrix::settings_ui
