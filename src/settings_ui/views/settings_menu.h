#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace kestrix::settings_ui {

// One row of the settings menu: its catalogue key, icon glyph, the event its tap reports
// (empty for the share row, which reports when its sheet closes) and what the tap does.
struct SettingsMenuRow {
  enum class Action { openAccount, openLegalInfo, selectLanguage, shareApp, logOut, logIn };
  QString titleKey;
  int glyph = 0;
  QString event;
  Action action;

  bool operator==(const SettingsMenuRow&) const = default;
};

// The rows of the settings menu, in order: signed in, Account, Legal info, Language, Share
// the app and Log out; signed out, the same without Account and with Log in.
QList<SettingsMenuRow> settingsMenuRows(bool signedIn);

// The QML singleton `SettingsMenu`: the rows as maps {titleKey, glyph, event, action}, the
// action by name ("openAccount", ...).
class SettingsMenu : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE QVariantList rows(bool signedIn) const;
};

}  // namespace kestrix::settings_ui
