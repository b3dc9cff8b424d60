/*
 * Resolves the account module's endpoints and credentials, each from an application setting that
 * falls back to a value fixed at build time. A single flag picks between the two account backends.
 * The origins go through one helper that trims trailing slashes before parsing.
 */
#include "kestrix_core/account/account_settings.h"

#include "kestrix_core/account/account_build_settings.h"
#include "platform/settings/app_settings.h"

namespace kestrix::core::account_settings {
namespace {

using platform::AppSettings;

// An origin without a trailing slash, so that paths can be appended as text.
QUrl origin(const QString& key, const char* buildValue) {
  QString text = AppSettings::value(key, QString::fromUtf8(buildValue));
  while (text.endsWith(u'/')) text.chop(1);
  return QUrl(text, QUrl::StrictMode);
}

}  // namespace

QUrl accountOrigin(bool isNewBackend) {
  return isNewBackend ? origin(QStringLiteral("account.newBaseUrl"), build_settings::accountNewBaseUrl)
                      : origin(QStringLiteral("account.previousBaseUrl"),
                               build_settings::accountPreviousBaseUrl);
}

QString serviceToken(bool isNewBackend) {
  return isNewBackend ? AppSettings::value(QStringLiteral("account.newServiceToken"),
                                           QString::fromUtf8(build_settings::accountNewServiceToken))
                      : AppSettings::value(QStringLiteral("account.previousServiceToken"),
                                           QString::fromUtf8(build_settings::accountPreviousServiceToken));
}

QString passwordSalt() {
  return AppSettings::value(QStringLiteral("account.passwordSalt"),
                            QString::fromUtf8(build_settings::accountPasswordSalt));
}

// Unlike the origins, this URL is parsed exactly as stored, so a trailing slash stays.
QUrl profileServiceUrl() {
  return QUrl(AppSettings::value(QStringLiteral("profile.baseUrl"),
                                 QString::fromUtf8(build_settings::profileBaseUrl)),
              QUrl::StrictMode);
}

QUrl contentDeliveryOrigin() {
  return origin(QStringLiteral("contentDelivery.baseUrl"), build_settings::contentDeliveryBaseUrl);
}

}  // namespace kestrix::core::account_settings
