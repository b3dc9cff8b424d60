#include "platform/paths/json_object_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

#include "platform/paths/bounded_read.h"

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

// Whether `text` is one JSON value of its own (null, a text, a number, ...): the document
// parser takes only objects and arrays, so the value is parsed as an array's one element.
bool isOneJsonValue(const QByteArray& text) {
  QJsonParseError error;
  const QJsonDocument wrapped = QJsonDocument::fromJson('[' + text + ']', &error);
  return error.error == QJsonParseError::NoError && wrapped.array().size() == 1;
}

// Refuses the file: "<What> <path> <why>", the first letter of `what` in upper case.
[[noreturn]] void refuse(const QString& what, const QString& path, const QString& why) {
  QString subject = what;
  if (!subject.isEmpty()) subject[0] = subject[0].toUpper();
  throw std::runtime_error((subject + u' ' + path + u' ' + why).toStdString());
}

}  // namespace

std::optional<QJsonObject> readJsonObjectFile(const QString& path, const QString& what) {
  QFile file(path);
  if (!file.exists()) return std::nullopt;
  if (QFileInfo(path).isDir()) refuse(what, path, QStringLiteral("is a folder"));
  const std::optional<QByteArray> read = file.open(QIODevice::ReadOnly) ? readAtMost(file, kLargestJsonObjectFile)
                                                                         : std::nullopt;
  if (!read) throw std::runtime_error("Cannot read " + what.toStdString() + " " + path.toStdString());
  if (read->size() > kLargestJsonObjectFile) {
    refuse(what, path, QStringLiteral("holds more than %1 MiB").arg(kLargestJsonObjectFile / (1024 * 1024)));
  }
  const QByteArray& text = *read;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error == QJsonParseError::NoError && document.isObject()) return document.object();
  if (error.error == QJsonParseError::NoError || isOneJsonValue(text)) {
    refuse(what, path, QStringLiteral("is not a JSON object"));
  }
  refuse(what, path,
         QStringLiteral("is not valid JSON: %1 at %2").arg(error.errorString(), placeOf(text, error.offset)));
}

}  // namespace kestrix::platform
