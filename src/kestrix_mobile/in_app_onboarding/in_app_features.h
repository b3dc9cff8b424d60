#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include "l10n/app_localizations.h"

namespace kestrix::mobile {

// The QML singleton `InAppFeatures`: the feature summary's six cards in their order (hidden
// apps, theft, leaked passwords, unlocking, hacking, other), each {title (English, the
// analytics value), percent, image, tileTitle, tileSubtitle, cardTitle, description} in the
// catalogue's language, and the cards' analytics names.
class InAppFeatures : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE QVariantList infos(kestrix::l10n::AppLocalizations* texts) const;
  // The prefix followed by index + 1: "InAppOnboardingFeature1" for index 0.
  Q_INVOKABLE static QString analyticsName(const QString& prefix, int index);
};

}  // namespace kestrix::mobile
