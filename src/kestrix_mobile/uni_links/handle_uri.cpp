/*
 * Sends each universal link to analytics as one event, with the link first redacted by redactUri
 * in its fully encoded form; no link reaches redactUri as nullopt. When trackEvent reports no
 * service, a warning is only logged.
 */
#include "kestrix_mobile/uni_links/handle_uri.h"

#include <QLoggingCategory>

#include "kestrix_mobile/deep_links/redact_uri.h"
#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {
namespace {

Q_LOGGING_CATEGORY(lcUniLinks, "kestrix.mobile.unilinks")

}  // namespace

void handleUri(const std::optional<QUrl>& uri) {
  const QString redacted =
      redactUri(uri ? std::optional<QString>(uri->toString(QUrl::FullyEncoded)) : std::nullopt);
  if (!platform::trackEvent(QStringLiteral("UniversalLinkHandled"), {{"uri", redacted.toStdString()}})) {
    qCWarning(lcUniLinks) << "No analytics service for UniversalLinkHandled";
  }
}

}  // namespace kestrix::mobile
