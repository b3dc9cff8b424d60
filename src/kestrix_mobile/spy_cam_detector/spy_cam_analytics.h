#pragma once

#include <QObject>
#include <QString>

namespace kestrix::mobile {

// The QML singleton `SpyCamAnalytics`: the detector screens' events without properties
// ("SpyCamScanStarted", "SpyCamScanNoWiFiScreenShown", ...).
class SpyCamAnalytics : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE void track(const QString& eventName) const;
};

}  // namespace kestrix::mobile
