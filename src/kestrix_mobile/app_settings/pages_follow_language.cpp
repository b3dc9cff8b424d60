/*
 * Keeps the language catalogue in every page's route arguments in step with the localization scope
 * whenever the language switches.
 */
#include "kestrix_mobile/app_settings/pages_follow_language.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <optional>

#include "l10n/localization_scope.h"
#include "platform/navigation/navigator.h"

namespace kestrix::mobile {

void makePagesFollowLanguage(platform::Navigator& navigator, l10n::LocalizationScope& localization) {
  // The navigator is the connection's context object, so the connection is removed when the
  // navigator is destroyed. The scope is held as a QPointer and checked before each use.
  QObject::connect(&localization, &l10n::LocalizationScope::languageChanged, &navigator,
                   [pages = &navigator, scope = QPointer(&localization)] {
                     if (!scope) return;
                     // The callback is asked about each argument value. A QObject that is an
                     // AppLocalizations is replaced by the scope's current catalogue, and every
                     // other value answers nullopt.
                     pages->renewPageArguments([&](const QVariant& value) -> std::optional<QVariant> {
                       if (!qobject_cast<l10n::AppLocalizations*>(value.value<QObject*>())) return std::nullopt;
                       return QVariant::fromValue<QObject*>(scope->texts());
                     });
                   });
}

}  // namespace kestrix::mobile
