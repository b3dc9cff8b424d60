#include "kestrix_core/spyware_scan/ios_scan_catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonValue>
#include <stdexcept>

#include "kestrix_core/common/json_decode.h"
#include "kestrix_core/common/type_exception.h"

namespace kestrix::core {

QList<IosScanItemsDataModel> parseIosScanCatalogue(const QByteArray& text) {
  const QJsonArray entries = jsonDecodeList(QString::fromUtf8(text));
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
