#include "device_profile_file.h"

#include <QFile>
#include <QJsonDocument>
#include <stdexcept>

namespace kestrix::host {

QJsonObject readDeviceProfile(const QString& path) {
  if (path.isEmpty()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read the device profile " + path.toStdString());
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) {
    throw std::runtime_error("The device profile " + path.toStdString() + " is not a JSON object");
  }
  return doc.object();
}

}  // namespace kestrix::host
