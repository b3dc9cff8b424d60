#include "platform/paths/json_object_file.h"

#include <QFile>
#include <QJsonDocument>
#include <stdexcept>

namespace kestrix::platform {
namespace {

// Where a parse error lies in `text`: "line L, column C", both counted from 1, the column in
// characters.
QString placeOf(const QByteArray& text, qsizetype offset) {
  const QByteArray before = text.left(offset);
  const qsizetype lineStart = before.lastIndexOf('\n') + 1;
  return QStringLiteral("line %1, column %2")
      .arg(before.count('\n') + 1)
      .arg(QString::fromUtf8(before.mid(lineStart)).size() + 1);
}

}  // namespace

std::optional<QJsonObject> readJsonObjectFile(const QString& path, const QString& what) {
  QFile file(path);
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("Cannot read " + what.toStdString() + " " + path.toStdString());
  }
  const QByteArray text = file.readAll();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error == QJsonParseError::NoError && document.isObject()) return document.object();
  QString subject = what;
  if (!subject.isEmpty()) subject[0] = subject[0].toUpper();
  const QString why =
      error.error != QJsonParseError::NoError
          ? QStringLiteral("is not valid JSON: %1 at %2").arg(error.errorString(), placeOf(text, error.offset))
          : QStringLiteral("is not a JSON object");
  throw std::runtime_error((subject + u' ' + path + u' ' + why).toStdString());
}

}  // namespace kestrix::platform
