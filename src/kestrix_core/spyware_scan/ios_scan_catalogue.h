#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include "kestrix_core/spyware_scan/ios_scan_items_data_model.h"

namespace kestrix::core {

// The hidden-app catalogue shipped with the feature (a resource of its library).
inline constexpr char kIosScanCatalogueAsset[] = ":/assets/files/ios-scan.json";

// The entries of a catalogue text, in file order. The text must be a JSON array of entry
// objects (IosScanItemsDataModel::fromJson): malformed JSON throws FormatException, any
// other shape TypeException. Icons are not decoded here.
QList<IosScanItemsDataModel> parseIosScanCatalogue(const QByteArray& text);

// Reads and parses the catalogue file at `path`; a missing file throws std::runtime_error.
QCoro::Task<QList<IosScanItemsDataModel>> loadIosScanCatalogue(QString path = QString::fromLatin1(kIosScanCatalogueAsset));

}  // namespace kestrix::core
