#pragma once

#include <QString>

#include "kestrix_core/common/feature_type.h"
#include "l10n/app_localizations.h"

namespace kestrix::l10n {

// Texts of the activation walkthrough's feature tiles and cards. The walkthrough presents
// seven features (spywareScan, sarv, deviceCheck, unlockCatcher, antiSpySetup,
// sharedLoginChecker, theftAlarm); the tile and description texts of the others are empty.

// The emphasised first part of a feature's tile ("Hidden apps").
QString activationTileTitle(core::FeatureType type, const AppLocalizations& texts);
// The rest of the tile's phrase, with its own leading blank (" on your mobile device").
QString activationTileSubtitle(core::FeatureType type, const AppLocalizations& texts);
// The description on the feature's card.
QString activationFeatureDesc(core::FeatureType type, const AppLocalizations& texts);
// The card's title: the feature's name, for antiSpySetup followed by a blank and the
// catalogue's "and email support" text.
QString activationFeatureCardTitle(core::FeatureType type, const AppLocalizations& texts);

}  // namespace kestrix::l10n
