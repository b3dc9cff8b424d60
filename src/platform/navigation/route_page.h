#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace kestrix::platform {

// The page a route shows: a QML file or a QML component, instantiated when the route is
// pushed. The page item fills its route; a property `routeArguments` on it, when declared,
// receives the route's arguments before the page completes (not `arguments`: inside a
// binding that name is JavaScript's own).
class RoutePage {
 public:
  RoutePage() = default;
  RoutePage(QUrl url);  // NOLINT: a page is naturally written as its file
  RoutePage(QQmlComponent* component);  // NOLINT

  // A page handed over from QML: a component, a url, or a url text; relative urls are
  // resolved against `base`. Anything else gives a null page.
  static RoutePage fromVariant(const QVariant& value, const QUrl& base);

  const QUrl& url() const { return url_; }
  QQmlComponent* component() const { return component_; }
  bool isNull() const { return url_.isEmpty() && component_.isNull(); }

 private:
  QUrl url_;
  QPointer<QQmlComponent> component_;
};

}  // namespace kestrix::platform
