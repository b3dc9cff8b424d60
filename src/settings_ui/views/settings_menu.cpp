/*
 * Decides which rows the settings menu shows and in what order, and turns them into maps for QML.
 * `settingsMenuRows` is the list C++ can check, and `SettingsMenu::rows` converts each row,
 * replacing the action enum with its name so QML can switch on a string.
 */
#include "settings_ui/views/settings_menu.h"

#include <QVariantMap>

namespace kestrix::settings_ui {
namespace {

// Each name is the enumerator's own spelling, so QML compares against names like "logOut".
QString actionName(SettingsMenuRow::Action action) {
  switch (action) {
    case SettingsMenuRow::Action::openAccount: return QStringLiteral("openAccount");
    case SettingsMenuRow::Action::openLegalInfo: return QStringLiteral("openLegalInfo");
    case SettingsMenuRow::Action::selectLanguage: return QStringLiteral("selectLanguage");
    case SettingsMenuRow::Action::shareApp: return QStringLiteral("shareApp");
    case SettingsMenuRow::Action::logOut: return QStringLiteral("logOut");
    case SettingsMenuRow::Action::logIn: return QStringLiteral("logIn");
  }
  // Reached only for a value outside the enumeration, which gives an empty name.
  return {};
}

}  // namespace

// Signed in gives five rows, Account first and Log out last; signed out gives four, ending with
// Log in.
QList<SettingsMenuRow> settingsMenuRows(bool signedIn) {
  using Action = SettingsMenuRow::Action;
  QList<SettingsMenuRow> rows;
  if (signedIn) rows.append({"accountTitle", 0xE043, "SettingsAccountClicked", Action::openAccount});
  rows.append({"settingsLegalInfoRow", 0xF096, "SettingsLegalInfoClicked", Action::openLegalInfo});
  rows.append({"settingsLanguageRow", 0xE366, "SettingsLanguageClicked", Action::selectLanguage});
  // The share row's event is empty because its tap reports nothing itself.
  rows.append({"settingsShareAppRow", 0xE593, QString(), Action::shareApp});
  if (signedIn) {
    rows.append({"settingsLogOutRow", 0xF88B, "SettingsLogoutClicked", Action::logOut});
  } else {
    rows.append({"settingsLogInRow", 0xF88A, "SettingsLoginClicked", Action::logIn});
  }
  return rows;
}

QVariantList SettingsMenu::rows(bool signedIn) const {
  QVariantList list;
  for (const SettingsMenuRow& row : settingsMenuRows(signedIn)) {
    // Each row becomes a map with the keys titleKey, glyph, event and action.
    list.append(QVariantMap{{"titleKey", row.titleKey},
                            {"glyph", row.glyph},
                            {"event", row.event},
                            {"action", actionName(row.action)}});
  }
  return list;
}

}  // namespace kestrix::settings_ui
