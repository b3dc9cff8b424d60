#pragma once

#include <QString>

#include "kestrix_core/common/feature_type.h"
#include "l10n/app_localizations.h"

namespace kestrix::l10n {

// Texts of the onboarding's feature summary by feature: the percentage tile's emphasised
// title and its subtitle (with its own leading blank, sometimes a line break) and the
// card's description. Seven features have them (spywareScan, sarv, deviceCheck,
// unlockCatcher, virtualLocation, antiSpySetup, theftAlarm); the others give empty texts.
QString inAppTileTitle(core::FeatureType type, const AppLocalizations& texts);
QString inAppTileSubtitle(core::FeatureType type, const AppLocalizations& texts);
QString inAppFeatureDesc(core::FeatureType type, const AppLocalizations& texts);
// The card's title: the feature's name, for antiSpySetup followed by a blank and the
// catalogue's "and email support" text.
QString inAppFeatureCardTitle(core::FeatureType type, const AppLocalizations& texts);

}  // namespace kestrix::l10n
