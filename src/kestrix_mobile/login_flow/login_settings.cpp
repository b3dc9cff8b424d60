/*
 * Reads the sign-in settings: the review address from the app settings, falling back to its build
 * value, and the legal page URLs, each built by appending a path to the legal host name.
 */
#include "kestrix_mobile/login_flow/login_settings.h"

#include "kestrix_core/config/product_facades.h"
#include "kestrix_mobile/login_flow/login_flow_build_settings.h"
#include "platform/settings/app_settings.h"

namespace kestrix::mobile::login_settings {

QString reviewEmail() {
  return platform::AppSettings::value(QStringLiteral("login.reviewEmail"), build_settings::reviewEmail);
}

QUrl termsOfUseUrl() { return QUrl(core::Legal::legalHostName() + QStringLiteral("/eula/")); }

QUrl privacyPolicyUrl() { return QUrl(core::Legal::legalHostName() + QStringLiteral("/privacy-policy/")); }

}  // namespace kestrix::mobile::login_settings
