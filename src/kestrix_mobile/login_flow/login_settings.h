#pragma once

#include <QString>
#include <QUrl>

namespace kestrix::mobile::login_settings {

// The review address, the one address that takes the password road: the setting
// "login.reviewEmail" over its build value.
QString reviewEmail();
// The legal pages: the legal site (the product's legal host) with "/eula/" and
// "/privacy-policy/".
QUrl termsOfUseUrl();
QUrl privacyPolicyUrl();

}  // namespace kestrix::mobile::login_settings
