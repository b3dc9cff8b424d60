/*
 * Flattens a scan result into the map the QML screens bind to. The list form maps each result in
 * order.
 */
#include "kestrix_mobile/spyware_scan/scanned_app_values.h"

namespace kestrix::mobile {

namespace {

// The picture's own format decides; PNG is what the catalogue ships.
QString iconUrl(const std::optional<QByteArray>& icon) {
  // A missing or empty picture gives an empty string rather than a bare data URL.
  if (!icon || icon->isEmpty()) return {};
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(icon->toBase64());
}

}  // namespace

QVariantMap scannedAppToVariant(const core::ScannedApplication& app) {
  QVariantList risks;
  for (const core::ScannedApplicationRisk& risk : app.risks) {
    risks.append(QVariantMap{{QStringLiteral("title"), risk.title}, {QStringLiteral("description"), risk.description}});
  }
  QStringList categories;
  for (core::PermissionType type : app.getPermissionTypes()) {
    // Keeps the text after the first dot of each permission type's name; for example, "x.y" gives
    // "y".
    categories.append(core::permissionTypeToString(type).section(u'.', 1));
  }
  // type carries the name scanItemTypeName gives, and a missing description becomes an empty
  // string.
  return {{QStringLiteral("name"), app.name},
          {QStringLiteral("bundleId"), app.bundleId},
          {QStringLiteral("type"), core::scanItemTypeName(app.type)},
          {QStringLiteral("icon"), iconUrl(app.icon)},
          {QStringLiteral("description"), app.description.value_or(QString())},
          {QStringLiteral("risks"), risks},
          {QStringLiteral("permissionTypes"), categories}};
}

QVariantList scannedAppsToVariant(const QList<core::ScannedApplication>& apps) {
  QVariantList values;
  for (const core::ScannedApplication& app : apps) values.append(scannedAppToVariant(app));
  return values;
}

}  // namespace kestrix::mobile
