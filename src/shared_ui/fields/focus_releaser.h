#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace kestrix::shared_ui {

// The QML type `FocusReleaser { target: field }`: while `target` has the active focus, a
// press anywhere in its window outside it takes the focus away.
class FocusReleaser : public QObject {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

 public:
  using QObject::QObject;

  QQuickItem* target() const { return target_; }
  void setTarget(QQuickItem* target);

 signals:
  void targetChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow();

  QPointer<QQuickItem> target_;
  QPointer<QQuickWindow> window_;
  QMetaObject::Connection focusConnection_;
  QMetaObject::Connection windowConnection_;
};

}  // namespace kestrix::shared_ui
