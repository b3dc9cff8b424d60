/*
 * Makes the verification types available to QML under Kestrix.SharedUi 1.0. The controllers can be
 * created as elements. The state enum and the model can be named in QML but not instantiated, and
 * QML code that tries gets the given message as its error.
 */
#include "shared_ui/verification/register_verification_types.h"

#include <QQmlEngine>

#include "shared_ui/verification/enter_email_controller.h"
#include "shared_ui/verification/resend_controller.h"
#include "shared_ui/verification/verify_code_controller.h"
#include "shared_ui/verification/verify_code_state.h"
#include "shared_ui/verification/verify_email_model.h"
#include "shared_ui/verification/verify_email_page_controller.h"

namespace kestrix::shared_ui {

void registerVerificationTypes() {
  constexpr const char* uri = "Kestrix.SharedUi";
  // Registering the gadget's meta-object exposes its Q_ENUM, so QML reads the capitalised QmlValue
  // names, whose integers equal those of the C++ enum.
  qmlRegisterUncreatableMetaObject(VerifyCodeStateType::staticMetaObject, uri, 1, 0, "VerifyCodeState",
                                   QStringLiteral("VerifyCodeState is an enumeration"));
  qmlRegisterType<EnterEmailController>(uri, 1, 0, "EnterEmailController");
  qmlRegisterType<VerifyCodeController>(uri, 1, 0, "VerifyCodeController");
  qmlRegisterType<VerifyEmailPageController>(uri, 1, 0, "VerifyEmailPageController");
  qmlRegisterType<ResendController>(uri, 1, 0, "ResendController");
  qmlRegisterUncreatableType<VerifyEmailModel>(uri, 1, 0, "VerifyEmailModel",
                                               QStringLiteral("VerifyEmailModel is an interface"));
}

}  // namespace kestrix::shared_ui
