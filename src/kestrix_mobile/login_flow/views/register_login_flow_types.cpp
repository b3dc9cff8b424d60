/*
 * Registers the sign-in flow's C++ types and QML files under the Kestrix.LoginFlow module, once
 * per process however often it is called. The shared UI types are registered first. LoginBloc and
 * ResendCountdown are visible in QML but cannot be created there, the form models can be, and
 * LoginFlowRules is a singleton the engine creates.
 */
#include "kestrix_mobile/login_flow/views/register_login_flow_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/login_flow/bloc/login_bloc.h"
#include "kestrix_mobile/login_flow/models/resend_countdown.h"
#include "kestrix_mobile/login_flow/views/login_flow_rules.h"
#include "kestrix_mobile/login_flow/widgets/code_form_model.h"
#include "kestrix_mobile/login_flow/widgets/email_form_model.h"
#include "kestrix_mobile/login_flow/widgets/password_form_model.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

void registerLoginFlowTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.LoginFlow";
    shared_ui::registerSharedUiTypes();
    const QString provided = QStringLiteral("Made by the sign-in flow");
    qmlRegisterUncreatableType<LoginBloc>(uri, 1, 0, "LoginBloc", provided);
    qmlRegisterUncreatableType<ResendCountdown>(uri, 1, 0, "ResendCountdown", provided);
    qmlRegisterType<CodeFormModel>(uri, 1, 0, "CodeFormModel");
    qmlRegisterType<EmailFormModel>(uri, 1, 0, "EmailFormModel");
    qmlRegisterType<PasswordFormModel>(uri, 1, 0, "PasswordFormModel");
    qmlRegisterSingletonType<LoginFlowRules>(uri, 1, 0, "LoginFlowRules",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new LoginFlowRules; });
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/LoginFlow"));
  });
}

}  // namespace kestrix::mobile
