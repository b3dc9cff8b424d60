/*
 * Chooses the guide file for a language, parses it, picks the guide set for the device and checks
 * that every area can be shown. A failure in a translated file is reported and the default file is
 * used instead; a failure in the default file leaves getAreas.
 */
#include "kestrix_mobile/manuals/recommendations_provider.h"

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_mobile/manuals/manuals_images.h"

namespace kestrix::mobile {
namespace {

// Only these bare language codes have their own file. Any other code, a region form such as
// "pt_BR" included, gets the default path.
const QStringList kTranslated = {QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                 QStringLiteral("it"), QStringLiteral("pl"), QStringLiteral("pt")};

}  // namespace

RecommendationsProvider::RecommendationsProvider(DeviceDescription device, AssetReader readAsset)
    : device_(std::move(device)), readAsset_(std::move(readAsset)) {}

QCoro::Task<QList<Area>> RecommendationsProvider::getAreas(std::optional<QString> languageCode) const {
  // Without a code, the system locale's language part is used; "de_DE" gives "de".
  const QString code = languageCode.value_or(QLocale::system().name().section(QLatin1Char('_'), 0, 0));
  const QString path = pathFor(code);
  // The default file has nothing to fall back on, so its errors are not caught.
  if (path == kDefaultPath) co_return readAreas(path);
  try {
    co_return readAreas(path);
  } catch (...) {
    core::captureException(std::current_exception(),
                           QStringLiteral("The guides of \"%1\" cannot be read; the English ones are shown").arg(code));
  }
  // Reached only after a translated file failed, so a bad translation still shows guides.
  co_return readAreas(kDefaultPath);
}

QString RecommendationsProvider::pathFor(const QString& languageCode) {
  if (!kTranslated.contains(languageCode)) return kDefaultPath;
  // For example, "pl" gives "assets/files/recommendations-setup_pl.json".
  return QStringLiteral("assets/files/recommendations-setup_%1.json").arg(languageCode);
}

QList<Area> RecommendationsProvider::selectAreas(const GuideDocument& document, const DeviceDescription& device) {
  const GuideSet* byOs = nullptr;
  for (const GuideSet& set : document.data) {
    if (set.attributes.osName != device.osName) continue;
    // A set that matches both OS and brand is returned at once. An absent brand never equals a
    // device brand, so such a set can only be the fallback.
    if (set.attributes.brand == device.brand) return set.attributes.areas;
    if (!byOs) byOs = &set;
  }
  // Example: sets ios/ipad then ios/iphone choose the second; sets ios/ipad then ios/no brand
  // choose the first; with no ios set this throws.
  if (!byOs) throw std::runtime_error("No suitable guide set for " + device.osName.toStdString());
  return byOs->attributes.areas;
}

QByteArray RecommendationsProvider::readResource(const QString& path) {
  // Paths are looked up in the Qt resource system, so "assets/x.json" becomes ":/assets/x.json".
  QFile file(QStringLiteral(":/") + path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("The guide file cannot be read: " + path.toStdString());
  return file.readAll();
}

QList<Area> RecommendationsProvider::readAreas(const QString& path) const {
  QList<Area> areas = selectAreas(GuideDocument::parse(readAsset_(path)), device_);
  // The screens need an area's picture: an area outside the six cannot be shown.
  for (const Area& area : areas) {
    // The check runs on the chosen set only, so unknown names in sets for other devices do no
    // harm.
    if (!manualsImages().contains(area.name)) {
      throw std::runtime_error("The guide area \"" + area.name.toStdString() + "\" of " + path.toStdString() +
                               " is not one of the six");
    }
  }
  return areas;
}

}  // namespace kestrix::mobile
