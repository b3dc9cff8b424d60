#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>

namespace kestrix::platform {

class Navigator;

// The QML singleton `Navigation`: how pages find their navigators.
//   Navigation.of(page).pushNamedPage("Details", { id: 7 })
//   Navigation.of(page, true)       // the root navigator
//   Navigation.named("dashboard")   // a registered navigator, or null
class Navigation : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  Q_INVOKABLE kestrix::platform::Navigator* of(QQuickItem* item, bool rootNavigator = false) const;
  Q_INVOKABLE kestrix::platform::Navigator* named(const QString& name) const;
};

}  // namespace kestrix::platform
