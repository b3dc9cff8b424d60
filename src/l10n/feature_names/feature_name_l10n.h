#pragma once

#include <QString>

#include "kestrix_core/common/feature_type.h"
#include "l10n/app_localizations.h"

namespace kestrix::l10n {

// The feature's name in the catalogue's language. The dashboard has no catalogue name and
// keeps its own title in every language.
QString featureName(core::FeatureType type, const AppLocalizations& texts);

}  // namespace kestrix::l10n
