#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/manuals/area.h"
#include "kestrix_mobile/manuals/device_description.h"
#include "kestrix_mobile/manuals/guide_document.h"

namespace kestrix::mobile {

// Reads the guides shipped with the App for a language and picks the set for this device.
// Keeps nothing between calls: every call reads and decodes the file again.
class RecommendationsProvider {
 public:
  // Reads an asset by its path ("assets/files/..."); throws when it cannot.
  using AssetReader = std::function<QByteArray(const QString& path)>;
  static inline const QString kDefaultPath = QStringLiteral("assets/files/recommendations-setup.json");

  explicit RecommendationsProvider(DeviceDescription device, AssetReader readAsset = &readResource);

  // The areas of the guides in `languageCode` (the platform's language when absent). A
  // language file that is missing, cannot be read or holds no usable set for the device is
  // reported and the English file read instead; a failure of the English file reaches the
  // caller.
  QCoro::Task<QList<Area>> getAreas(std::optional<QString> languageCode = std::nullopt) const;

  // The file of a language: "recommendations-setup_<code>.json" for the seven translated
  // languages, the English file for every other code.
  static QString pathFor(const QString& languageCode);
  // The areas of the set for `device` in `document`: the first set of its operating system
  // and brand, else the first of its operating system; throws when there is none.
  static QList<Area> selectAreas(const GuideDocument& document, const DeviceDescription& device);
  // The resource ":/<path>".
  static QByteArray readResource(const QString& path);

 private:
  QList<Area> readAreas(const QString& path) const;

  DeviceDescription device_;
  AssetReader readAsset_;
};

}  // namespace kestrix::mobile
