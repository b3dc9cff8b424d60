#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <qqml.h>

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::shared_ui {

// Where the kit's bottom sheets and blocking pages go when they are opened from inside an
// item, as the QML attached property `SheetHost`:
//   Item { SheetHost.navigator: dashboardNavigator }
// A page with something floating over it (the dashboard's bottom bar) names a navigator
// whose routes cover that as well: sheets opened anywhere inside the page, also from a
// navigator nested in it, go there and stand above the bar. Elsewhere they go on the
// nearest navigator.
class SheetHost : public QObject {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)

 public:
  using QObject::QObject;

  static SheetHost* qmlAttachedProperties(QObject* object);
  // The navigator of the nearest item around `context` (itself included) that names one,
  // else the nearest navigator; null when there is none.
  static platform::Navigator* navigatorFor(const QQuickItem* context);

  QQuickItem* navigator() const { return navigator_; }
  void setNavigator(QQuickItem* navigator);

 signals:
  void navigatorChanged();

 private:
  QPointer<QQuickItem> navigator_;
};

}  // namespace kestrix::shared_ui

QML_DECLARE_TYPEINFO(kestrix::shared_ui::SheetHost, QML_HAS_ATTACHED_PROPERTIES)
