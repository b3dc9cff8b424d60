#pragma once

#include <QString>
#include <QUrl>

namespace kestrix::core::account_settings {

// The account module's settings (platform::AppSettings over the build values). The
// origins are "https://host" in production; a loopback "http://127.0.0.1:<port>" points the
// clients at local services. Values are never logged.

// "account.newBaseUrl" or "account.previousBaseUrl".
QUrl accountOrigin(bool isNewBackend);
// "account.newServiceToken" or "account.previousServiceToken".
QString serviceToken(bool isNewBackend);
// "account.passwordSalt".
QString passwordSalt();
// "profile.baseUrl".
QUrl profileServiceUrl();
// "contentDelivery.baseUrl".
QUrl contentDeliveryOrigin();

}  // namespace kestrix::core::account_settings
