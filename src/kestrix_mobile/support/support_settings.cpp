/*
 * Reads the support address from the app settings, falling back to its build value, and turns an
 * address into a mailto URL.
 */
#include "kestrix_mobile/support/support_settings.h"

#include "kestrix_mobile/support/support_build_settings.h"
#include "platform/settings/app_settings.h"

namespace kestrix::mobile::support_settings {

QString supportEmailAddress() {
  return platform::AppSettings::value(QStringLiteral("support.emailAddress"), build_settings::supportEmailAddress);
}

QUrl mailtoUri(const QString& address) {
  QUrl uri;
  uri.setScheme(QStringLiteral("mailto"));
  // The address becomes the URL's path, with no query, so no subject or body is added.
  uri.setPath(address);
  return uri;
}

// The setting is read anew on every call.
QUrl supportEmailUri() { return mailtoUri(supportEmailAddress()); }

}  // namespace kestrix::mobile::support_settings
