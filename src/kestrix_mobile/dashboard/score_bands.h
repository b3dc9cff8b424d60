#pragma once

#include <QObject>
#include <QVariantList>

#include "kestrix_core/dashboard/score_band.h"

namespace kestrix::l10n {
class AppLocalizations;
}

namespace kestrix::mobile {

// The QML singleton `ScoreBands` of Kestrix.Dashboard: the score band of a score, the
// translated status name, and the sample scores of the score explanation page.
class ScoreBands : public QObject {
  Q_OBJECT
  // 85, 75, 50, 21 and 10: one per band, best first.
  Q_PROPERTY(QVariantList sampleScores READ sampleScores CONSTANT)

 public:
  using QObject::QObject;

  Q_INVOKABLE kestrix::core::ScoreBand of(double score) const;
  Q_INVOKABLE QString localizedStatus(const QString& statusName, kestrix::l10n::AppLocalizations* texts) const;
  QVariantList sampleScores() const;
};

}  // namespace kestrix::mobile
