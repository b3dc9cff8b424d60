#pragma once

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "platform/navigation/register_navigation_types.h"

// A QML scene for navigation tests: the given QML, created in its own engine and shown in
// an offscreen window of 400 x 800.
class NavigationScene {
 public:
  explicit NavigationScene(const QByteArray& qml, const QUrl& url = QUrl(QStringLiteral("qrc:/tests/Scene.qml"))) {
    kestrix::platform::registerNavigationTypes();
    window_.resize(400, 800);
    QQmlComponent component(&engine_);
    component.setData(qml, url);
    root_.reset(qobject_cast<QQuickItem*>(component.create()));
    errors_ = component.errorString();
    if (root_) root_->setParentItem(window_.contentItem());
  }

  ~NavigationScene() {
    root_.reset();
    deleteLaterNow();
  }

  QQuickItem* root() const { return root_.get(); }
  QQuickWindow& window() { return window_; }
  const QString& errors() const { return errors_; }

  template <typename T = QQuickItem>
  T* find(const QString& objectName) const {
    return root_ ? root_->findChild<T*>(objectName) : nullptr;
  }

  // Runs the deferred deletions (routes and pages leave that way).
  static void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

 private:
  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> root_;
  QString errors_;
};
