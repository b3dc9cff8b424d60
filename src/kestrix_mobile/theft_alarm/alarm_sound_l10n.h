#pragma once

#include <QObject>
#include <QString>

#include "kestrix_core/theft_alarm/data_models/alarm_sound.h"
#include "l10n/app_localizations.h"

namespace kestrix::mobile {

// The sound's display name: the catalogue text of the catalogue sound with exactly its
// title, or the title itself for any other sound.
QString localizedAlarmSoundTitle(const core::AlarmSound& sound, const l10n::AppLocalizations& texts);

// The QML singleton `AlarmSoundL10n`.
class AlarmSoundL10n : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The display name of the sound titled `title` in `texts` (an AppLocalizations); the title
  // itself while there are no texts.
  Q_INVOKABLE QString title(const QString& title, QObject* texts) const;
};

}  // namespace kestrix::mobile
