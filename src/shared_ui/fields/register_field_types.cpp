/*
 * Registers the field types with QML under Kestrix.SharedUi 1.0: the FieldRules singleton, built
 * by a factory the engine calls, and the creatable FocusReleaser and FormattingValidator.
 */
#include "shared_ui/fields/register_field_types.h"

#include <QQmlEngine>

#include "shared_ui/fields/field_rules.h"
#include "shared_ui/fields/focus_releaser.h"
#include "shared_ui/fields/formatting_validator.h"

namespace kestrix::shared_ui {

void registerFieldTypes() {
  constexpr const char* uri = "Kestrix.SharedUi";
  qmlRegisterSingletonType<FieldRules>(uri, 1, 0, "FieldRules",
                                       [](QQmlEngine*, QJSEngine*) -> QObject* { return new FieldRules; });
  qmlRegisterType<FocusReleaser>(uri, 1, 0, "FocusReleaser");
  qmlRegisterType<FormattingValidator>(uri, 1, 0, "FormattingValidator");
}

}  // namespace kestrix::shared_ui
