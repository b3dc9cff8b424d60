#pragma once

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "shared_ui/kit/register_shared_ui_types.h"
#include "shared_ui/network_image/local_only_network_access_factory.h"

// A QML scene for kit tests: the given QML (importing Kestrix.SharedUi as needed), created in
// its own engine and shown in an offscreen window of 400 x 800. Context properties set
// before create() are visible to the scene. As in the App, the engine fetches nothing from
// the network itself.
class KitScene {
 public:
  KitScene() {
    kestrix::shared_ui::registerSharedUiTypes();
    engine_.setNetworkAccessManagerFactory(&networkAccess_);
    window_.resize(400, 800);
  }

  explicit KitScene(const QByteArray& qml) : KitScene() { create(qml); }

  ~KitScene() {
    root_.reset();
    deleteLaterNow();
  }

  void setContextProperty(const QString& name, QObject* value) {
    engine_.rootContext()->setContextProperty(name, value);
  }

  bool create(const QByteArray& qml) {
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/Scene.qml")));
    root_.reset(qobject_cast<QQuickItem*>(component.create()));
    errors_ = component.errorString();
    if (root_) root_->setParentItem(window_.contentItem());
    return root_ != nullptr;
  }

  QQuickItem* root() const { return root_.get(); }
  QQuickWindow& window() { return window_; }
  QQmlEngine& engine() { return engine_; }
  const QString& errors() const { return errors_; }

  // Searches the scene's objects, then the window's visual tree.
  template <typename T = QQuickItem>
  T* find(const QString& objectName) const {
    if (root_) {
      if (T* found = root_->findChild<T*>(objectName)) return found;
    }
    return findVisual<T>(window_.contentItem(), objectName);
  }

  // Whether the named item exists and is visible.
  bool shows(const QString& objectName) const {
    const QQuickItem* item = find(objectName);
    return item && item->isVisible();
  }

  // Clicks the middle of the named item through the window, as a finger would; false when
  // there is no such visible item.
  bool tap(const QString& objectName) {
    QQuickItem* item = find(objectName);
    if (!item || !item->isVisible()) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window_, Qt::LeftButton, {}, centre.toPoint());
    return true;
  }

  // Runs the deferred deletions (routes and pages leave that way).
  static void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

 private:
  template <typename T>
  static T* findVisual(QQuickItem* item, const QString& objectName) {
    for (QQuickItem* child : item->childItems()) {
      if (child->objectName() == objectName) {
        if (T* found = qobject_cast<T*>(child)) return found;
      }
      if (T* found = child->findChild<T*>(objectName)) return found;
      if (T* found = findVisual<T>(child, objectName)) return found;
    }
    return nullptr;
  }

  kestrix::shared_ui::LocalOnlyNetworkAccessFactory networkAccess_;  // outlives the engine
  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> root_;
  QString errors_;
};
