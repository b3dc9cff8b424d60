#pragma once

#include <QString>
#include <QVariantList>
#include <span>

#include "kestrix_core/common/feature_type.h"
#include "l10n/app_localizations.h"

namespace kestrix::mobile {

// A feature card's fixed facts: its English title (the analytics value), its share in
// percent, the feature it presents and its image's name.
struct FeatureInfo {
  const char* title;
  int percent;
  core::FeatureType feature;
  const char* image;
};

// Where a card list takes its texts from, each in the catalogue's language.
struct FeatureInfoTexts {
  using Text = QString (*)(core::FeatureType, const l10n::AppLocalizations&);
  Text tileTitle;
  Text tileSubtitle;
  Text cardTitle;
  Text description;
};

// The cards in their order, each {title, percent, image, tileTitle, tileSubtitle, cardTitle,
// description}: `image` is `imagePattern` with %1 the image's name, and the texts come only
// with a catalogue.
QVariantList featureInfoList(std::span<const FeatureInfo> infos, const QString& imagePattern,
                             const FeatureInfoTexts& textsOf, const l10n::AppLocalizations* texts);

}  // namespace kestrix::mobile
