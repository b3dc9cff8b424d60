#include "platform/paths/json_object_file.h"

#include <QFile>
#include <QJsonDocument>
#include <stdexcept>

namespace kestrix::platform {

std::optional<QJsonObject> readJsonObjectFile(const QString& path, const QString& what) {
  QFile file(path);
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("Cannot read " + what.toStdString() + " " + path.toStdString());
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    QString subject = what;
    if (!subject.isEmpty()) subject[0] = subject[0].toUpper();
    throw std::runtime_error(subject.toStdString() + " " + path.toStdString() + " is not a JSON object");
  }
  return document.object();
}

}  // namespace kestrix::platform
