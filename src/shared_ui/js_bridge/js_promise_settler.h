#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariant>

namespace kestrix::shared_ui {

// Receives the outcome of a JavaScript promise: its `resolve` and `reject` methods are
// handed to the promise's `then`.
class JsPromiseSettler : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE void resolve(const QJSValue& value);
  Q_INVOKABLE void reject(const QJSValue& reason);

  bool rejected = false;
  QVariant value;
  QString reason;

 signals:
  void settled();
};

}  // namespace kestrix::shared_ui
