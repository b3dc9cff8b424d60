#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kestrix::mobile {

// The QML singleton `SarvAnalytics`: the breach monitor screens' events, with text
// properties where they have any ("ModalPopupClosed" with its "result").
class SarvAnalytics : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE void track(const QString& eventName, const QVariantMap& properties = {}) const;
};

}  // namespace kestrix::mobile
