#pragma once

#include <QJsonObject>
#include <QString>

namespace kestrix::mobile {

// The kind of device the guides are picked for.
struct DeviceDescription {
  QString osName;
  QString brand;

  QJsonObject toJson() const { return {{"osName", osName}, {"brand", brand}}; }
};

}  // namespace kestrix::mobile
