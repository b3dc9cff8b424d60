#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kestrix::mobile {

// The guides' screens' own analytics events, with text properties. In QML the singleton
// `ManualsAnalytics`.
class ManualsAnalytics : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  Q_INVOKABLE void track(const QString& eventName, const QVariantMap& properties = {}) const;
};

}  // namespace kestrix::mobile
