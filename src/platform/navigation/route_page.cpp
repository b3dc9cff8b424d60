/*
 * Builds a route's page source from a QML component or a URL. fromVariant accepts a component
 * object, a QUrl or a string.
 */
#include "platform/navigation/route_page.h"

namespace kestrix::platform {

RoutePage::RoutePage(QUrl url) : url_(std::move(url)) {}

RoutePage::RoutePage(QQmlComponent* component) : component_(component) {}

RoutePage RoutePage::fromVariant(const QVariant& value, const QUrl& base) {
  if (auto* component = qobject_cast<QQmlComponent*>(value.value<QObject*>())) return RoutePage(component);
  QUrl url;
  if (value.metaType() == QMetaType::fromType<QUrl>()) {
    url = value.toUrl();
  } else if (value.metaType() == QMetaType::fromType<QString>()) {
    url = QUrl(value.toString());
  }
  // Other variant types, or a value with no URL, yield a default page source.
  if (url.isEmpty()) return {};
  // A relative URL is resolved against base through QUrl::resolved. Without a valid base it stays
  // as given.
  return RoutePage(url.isRelative() && base.isValid() ? base.resolved(url) : url);
}

}  // namespace kestrix::platform
