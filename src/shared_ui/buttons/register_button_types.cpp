/*
 * Registers the button types with QML under the module Kestrix.SharedUi 1.0. Two metaobjects are
 * exposed for their enums and values but cannot be created from QML. Three singletons are each
 * built by a factory lambda, giving one instance per engine.
 */
#include "shared_ui/buttons/register_button_types.h"

#include <QQmlEngine>

#include "shared_ui/buttons/button_analytics.h"
#include "shared_ui/buttons/button_rules.h"
#include "shared_ui/buttons/button_state.h"
#include "shared_ui/buttons/rounded_button_style_factory.h"

namespace kestrix::shared_ui {

void registerButtonTypes() {
  constexpr const char* uri = "Kestrix.SharedUi";
  // An uncreatable registration exposes only the metaobject's enums and properties. The message
  // given is the error QML reports if code tries to create one.
  qmlRegisterUncreatableMetaObject(ButtonStateType::staticMetaObject, uri, 1, 0, "ButtonState",
                                   QStringLiteral("ButtonState is an enumeration"));
  qmlRegisterUncreatableMetaObject(StatefulButtonLook::staticMetaObject, uri, 1, 0, "StatefulButtonLook",
                                   QStringLiteral("StatefulButtonLook is a value"));
  // Each lambda returns a new object with no parent, and the QML engine owns singletons created
  // this way.
  qmlRegisterSingletonType<ButtonAnalytics>(uri, 1, 0, "ButtonAnalytics",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new ButtonAnalytics; });
  qmlRegisterSingletonType<ButtonRules>(uri, 1, 0, "ButtonRules",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* { return new ButtonRules; });
  qmlRegisterSingletonType<RoundedButtonStyleFactory>(
      uri, 1, 0, "RoundedButtonStyles", [](QQmlEngine*, QJSEngine*) -> QObject* { return new RoundedButtonStyleFactory; });
}

}  // namespace kestrix::shared_ui
