#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include "l10n/app_localizations.h"

namespace kestrix::mobile {

// The QML singleton `ActivationFeatures`: the walkthrough's seven features in their order
// (unlocking, theft, hidden apps, stolen passwords, sharing, hacking, other), each
// {title (English, the analytics value), percent, image, tileTitle, tileSubtitle,
// cardTitle, description} in the catalogue's language.
class ActivationFeatures : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE QVariantList infos(kestrix::l10n::AppLocalizations* texts) const;
  // The scanning page's five step lines (the same for the walkthrough and the onboarding).
  Q_INVOKABLE QStringList scanningSteps(kestrix::l10n::AppLocalizations* texts) const;
};

}  // namespace kestrix::mobile
