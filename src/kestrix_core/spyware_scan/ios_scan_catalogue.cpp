/*
 * Turns catalogue bytes into entry models. The parser checks JSON syntax first, then that the top
 * level is a list, then hands each object to IosScanItemsDataModel::fromJson. Any bad entry aborts
 * the whole load rather than being skipped. The loader only reads the file, from disk or the Qt
 * resource system, and leaves all checking to the parser.
 */
#include "kestrix_core/spyware_scan/ios_scan_catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <stdexcept>

#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/common/type_exception.h"

namespace kestrix::core {

QList<IosScanItemsDataModel> parseIosScanCatalogue(const QByteArray& text) {
  // Parsed straight from the bytes: the text holds every icon, so no round trip through UTF-16.
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError) {
    throw FormatException(QStringLiteral("Malformed JSON: ") + error.errorString());
  }
  // Valid JSON with another top-level shape, such as {}, is still rejected here.
  if (!document.isArray()) throw TypeException(QStringLiteral("The catalogue is not a list"));
  const QJsonArray entries = document.array();
  QList<IosScanItemsDataModel> catalogue;
  catalogue.reserve(entries.size());
  for (const QJsonValue entry : entries) {
    if (!entry.isObject()) throw TypeException(QStringLiteral("A catalogue entry is not an object"));
    catalogue.append(IosScanItemsDataModel::fromJson(entry.toObject()));
  }
  return catalogue;
}

QCoro::Task<QList<IosScanItemsDataModel>> loadIosScanCatalogue(QString path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("The hidden-app catalogue cannot be read: " + path.toStdString());
  }
  co_return parseIosScanCatalogue(file.readAll());
}

}  // namespace kestrix::core
