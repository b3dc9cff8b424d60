/*
 * Turns an alarm sound's title into display text by matching it against a fixed table of catalogue
 * titles, each paired with an AppLocalizations getter; titles outside the table are shown as they
 * are. The QML singleton's title() forwards to the same lookup once it has checked that the object
 * it was given is an AppLocalizations.
 */
#include "kestrix_mobile/theft_alarm/alarm_sound_l10n.h"

#include <array>
#include <utility>

namespace kestrix::mobile {

QString localizedAlarmSoundTitle(const core::AlarmSound& sound, const l10n::AppLocalizations& texts) {
  using Text = QString (l10n::AppLocalizations::*)() const;
  static const std::array<std::pair<QLatin1StringView, Text>, 10> names{{
      {QLatin1StringView("Alarm"), &l10n::AppLocalizations::theftAlarmSoundAlarm},
      {QLatin1StringView("Attention"), &l10n::AppLocalizations::theftAlarmSoundAttention},
      {QLatin1StringView("Cockpit"), &l10n::AppLocalizations::theftAlarmSoundCockpit},
      {QLatin1StringView("Digital"), &l10n::AppLocalizations::theftAlarmSoundDigital},
      {QLatin1StringView("Dog"), &l10n::AppLocalizations::theftAlarmSoundDog},
      {QLatin1StringView("Emergency"), &l10n::AppLocalizations::theftAlarmSoundEmergency},
      {QLatin1StringView("Police"), &l10n::AppLocalizations::theftAlarmSoundPolice},
      {QLatin1StringView("Pulse"), &l10n::AppLocalizations::theftAlarmSoundPulse},
      {QLatin1StringView("Toy Siren"), &l10n::AppLocalizations::theftAlarmSoundToySiren},
      {QLatin1StringView("Warning"), &l10n::AppLocalizations::theftAlarmSoundWarning},
  }};
  for (const auto& [title, text] : names) {
    // The comparison is exact and case-sensitive, so "toy siren" falls through and returns the raw
    // title.
    if (sound.title == title) return (texts.*text)();
  }
  return sound.title;
}

QString AlarmSoundL10n::title(const QString& title, QObject* texts) const {
  const auto* localizations = qobject_cast<const l10n::AppLocalizations*>(texts);
  // Only the title takes part in the lookup, so the asset path is left empty; a null object, or
  // one that is not an AppLocalizations, returns the title unchanged.
  return localizations ? localizedAlarmSoundTitle({QString(), title}, *localizations) : title;
}

}  // namespace kestrix::mobile
