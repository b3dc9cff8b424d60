#pragma once

#include <QString>
#include <QUrl>

namespace kestrix::mobile::support_settings {

// The support address: the setting "support.emailAddress" over its build value.
QString supportEmailAddress();
// "mailto:" + `address`, without subject or body.
QUrl mailtoUri(const QString& address);
// The mailto address of the support address.
QUrl supportEmailUri();

}  // namespace kestrix::mobile::support_settings
