/*
 * Builds the QML context for a gallery of sign-in screens. install fills one scripted use case
 * with two known accounts, then builds one LoginBloc per named screen over that same use case and
 * snapshot store. Each bloc starts at the initial screen with kEmail, is driven to its screen,
 * exposed by name and kept alive in blocs_. registerTypes must run before any QML that uses these
 * types is loaded, and install must run before the QML that reads the names. Settings and support
 * objects come from members built in declaration order.
 */
#pragma once

#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

#include "kestrix_core/account/helpers/errors/account_exception.h"
#include "kestrix_mobile/app_settings/language_selector.h"
#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "kestrix_mobile/login_flow/bloc/login_bloc.h"
#include "kestrix_mobile/login_flow/scripted_account_use_case.h"
#include "kestrix_mobile/login_flow/views/register_login_flow_types.h"
#include "kestrix_mobile/support/email_support.h"
#include "kestrix_mobile/support/email_support_model.h"
#include "platform/clipboard/recording_clipboard.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "platform/url_launcher/recording_url_launcher.h"

// The sign-in screens' gallery context: one flow per screen, driven there by a scripted use
// case (`galleryLoginInitial`, `galleryLoginSignUp`, `galleryLoginSwitchedToSignUp` (the "Sign
// up" link after a sign-in error), `galleryLoginNotFound`, `galleryLoginCode`, `galleryLoginCodeLongAddress` (a
// 254-character address), `galleryLoginCodeError`,
// `galleryLoginSignUpPassword`, `galleryLoginForgot`, `galleryLoginNewPassword`), the app
// settings (`gallerySettings`) and a support sheet's state (`gallerySupport`).
class LoginGalleryContext {
 public:
  // Registers both the login-flow and the app-settings QML types, since the gallery shows both.
  static void registerTypes() {
    kestrix::mobile::registerLoginFlowTypes();
    kestrix::mobile::registerAppSettingsTypes();
  }

  void install(QQmlEngine& engine) {
    using namespace kestrix::mobile;
    // Only these two addresses are inserted; the other addresses used below are not.
    useCase_.accounts.insert(kEmail);
    useCase_.accounts.insert(kLongEmail);
    // The context holds a raw pointer while blocs_ owns the bloc, so the engine's context must not
    // outlive this object.
    auto flow = [this](const char* name, bool signUp, const std::function<void(LoginBloc&)>& drive,
                       QQmlEngine& engine) {
      auto bloc = std::make_unique<LoginBloc>(useCase_, signUp, &store_);
      bloc->navigateToInitial(kEmail);
      drive(*bloc);
      engine.rootContext()->setContextProperty(QString::fromLatin1(name), bloc.get());
      blocs_.push_back(std::move(bloc));
    };
    flow("galleryLoginInitial", false, [](LoginBloc&) {}, engine);
    flow("galleryLoginSignUp", true, [](LoginBloc&) {}, engine);
    // Enters a code step for an address that was not inserted, then toggles to sign-up, as the
    // "Sign up" link does.
    flow("galleryLoginSwitchedToSignUp", false, [](LoginBloc& b) {
      b.navigateToEnterCode(QStringLiteral("nobody@example.com"));
      b.toggleLoginSignUp();
    }, engine);
    flow("galleryLoginCode", false, [](LoginBloc& b) { b.navigateToEnterCode(kEmail); }, engine);
    flow("galleryLoginCodeLongAddress", false, [](LoginBloc& b) { b.navigateToEnterCode(kLongEmail); }, engine);
    // Captures this so it can set a failure on the shared use case before validating the code,
    // giving the code step a loginCodeNotValid error.
    flow("galleryLoginCodeError", false, [this](LoginBloc& b) {
      b.navigateToEnterCode(kEmail);
      // The failure stays set on useCase_ for the flows built after this one.
      useCase_.failingOperation = QStringLiteral("validateLoginCode");
      useCase_.failure = std::make_exception_ptr(kestrix::core::AccountException(kestrix::core::ErrorType::loginCodeNotValid));
      b.validateLoginCode(QStringLiteral("1234"));
    }, engine);
    flow("galleryLoginNotFound", false, [](LoginBloc& b) { b.navigateToEnterCode(QStringLiteral("nobody@example.com")); },
         engine);
    flow("galleryLoginSignUpPassword", true, [](LoginBloc& b) { b.navigateToLoginPassword(QStringLiteral("new@example.com")); },
         engine);
    flow("galleryLoginForgot", false, [](LoginBloc& b) { b.navigateToForgotPassword(kEmail); }, engine);
    // Validating the reset code moves this flow on to the new-password screen.
    flow("galleryLoginNewPassword", false, [](LoginBloc& b) {
      b.navigateToForgotPasswordCode(kEmail);
      b.validateResetPasswordCode(QStringLiteral("1234"));
    }, engine);
    engine.rootContext()->setContextProperty(QStringLiteral("gallerySettings"), &settings_);
    engine.rootContext()->setContextProperty(QStringLiteral("gallerySupport"), &support_);
  }

 private:
  static inline const QString kEmail = QStringLiteral("ana@example.com");
  // The longest address the e-mail check accepts (254 characters): it takes many lines.
  static inline const QString kLongEmail = QString(64, QLatin1Char('a')) + QLatin1Char('@') + QString(63, QLatin1Char('b')) +
                                           QLatin1Char('.') + QString(63, QLatin1Char('c')) + QLatin1Char('.') +
                                           QString(57, QLatin1Char('d')) + QStringLiteral(".com");

  // Declared before settings_, whose initializer takes its address; members are built in
  // declaration order.
  kestrix::platform::InMemorySnapshotStore store_;
  ScriptedAccountUseCase useCase_;
  std::vector<std::unique_ptr<kestrix::mobile::LoginBloc>> blocs_;
  // The locale function always returns en_US, whatever the system locale.
  kestrix::mobile::SettingsCubit settings_{&store_, [] { return QLocale(QStringLiteral("en_US")); }};
  kestrix::platform::RecordingUrlLauncher launcher_;
  kestrix::platform::RecordingClipboard clipboard_;
  // Built after launcher_ and clipboard_, which it takes by reference, with a fixed support
  // address.
  kestrix::mobile::EmailSupportModel support_{launcher_, clipboard_, QStringLiteral("support@kestrix.app")};
};
