#pragma once

#include <QString>
#include <functional>

#include <qcoro/qcorotask.h>

#include "platform/async/broadcast.h"
#include "platform/state/cubit.h"
#include "settings_ui/views/cubit/settings_state.h"

namespace kestrix::core {
class AccountRepository;
}
namespace kestrix::platform {
class Clock;
}
namespace kestrix::shared_ui {
class PendingAction;
}

namespace kestrix::settings_ui {

// The settings module's one state holder, made by its container page and closed with it.
// It mirrors the account repository's record, runs the account deletion and the restore of
// a pending deletion with a progress flag and a localised error, and hands the menu's
// sign-in and language requests to the App's callbacks.
class SettingsCubit : public platform::Cubit<SettingsState> {
  Q_OBJECT
  Q_MOC_INCLUDE("shared_ui/js_bridge/pending_action.h")
  Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY stateChanged)
  Q_PROPERTY(QString email READ email NOTIFY stateChanged)
  Q_PROPERTY(bool markedForDeletion READ isMarkedForDeletion NOTIFY stateChanged)
  Q_PROPERTY(bool isProgress READ isProgress NOTIFY stateChanged)
  Q_PROPERTY(QString error READ error NOTIFY stateChanged)

 public:
  struct Callbacks {
    std::function<void()> onLogin;
    std::function<void()> onSelectLanguage;
  };
  // The texts of errorDeleteAccount and errorRestoreAccount, taken when the holder is made.
  struct ErrorTexts {
    QString deleteAccount;
    QString restoreAccount;
  };

  SettingsCubit(core::AccountRepository& repository, Callbacks callbacks, ErrorTexts errorTexts,
                platform::Clock& clock, QObject* parent = nullptr);
  ~SettingsCubit() override;

  bool isSignedIn() const { return state().accountInfo.has_value(); }
  QString email() const;
  bool isMarkedForDeletion() const;
  bool isProgress() const { return state().isProgress; }
  QString error() const { return state().error.value_or(QString()); }

  Q_INVOKABLE void clearError();
  Q_INVOKABLE void login();
  Q_INVOKABLE void selectLanguage();

  // Deletes the account. Any failure, and a deletion after which the user is still signed
  // in, sets errorDeleteAccount.
  QCoro::Task<> deleteAccount();
  // Withdraws a pending deletion: true when it was withdrawn. There is no backend
  // operation for it, so after 2 seconds of progress it ends with errorRestoreAccount.
  QCoro::Task<bool> restoreAccount();
  // The two operations for QML; restoreAccount's answer is its boolean.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* startDeleteAccount();
  Q_INVOKABLE kestrix::shared_ui::PendingAction* startRestoreAccount();

  // Stops following the repository; nothing changes the state afterwards, also not an
  // operation still running.
  void close() override;

 signals:
  // A new failure to show: `error` went from none to a text.
  void errorRaised(const QString& message);

 private:
  void setAccountInfo(const std::optional<core::AccountInfo>& accountInfo);
  // Emits unless the holder was closed meanwhile.
  void update(const SettingsState& next);

  core::AccountRepository& repository_;
  Callbacks callbacks_;
  ErrorTexts errorTexts_;
  platform::Clock& clock_;
  platform::Subscription accountInfoSubscription_;
};

}  // namespace kestrix::settings_ui
