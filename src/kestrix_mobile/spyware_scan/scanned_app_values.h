#pragma once

#include <QVariantList>
#include <QVariantMap>

#include "kestrix_core/spyware_scan/scanned_application.h"

namespace kestrix::mobile {

// A result as the screens read it: {name, bundleId, type (the class's name), icon (a data
// URL of the picture, empty without one), description (empty without one), risks
// [{title, description}], permissionTypes [category names]}.
QVariantMap scannedAppToVariant(const core::ScannedApplication& app);
QVariantList scannedAppsToVariant(const QList<core::ScannedApplication>& apps);

}  // namespace kestrix::mobile
