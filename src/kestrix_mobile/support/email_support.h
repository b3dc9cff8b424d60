#pragma once

#include <QObject>

class QQuickItem;

namespace kestrix::l10n {
class LocalizationScope;
}

namespace kestrix::platform {
class Clipboard;
class Route;
class UrlLauncher;
}  // namespace kestrix::platform

namespace kestrix::mobile {

// Opens the support sheet; in QML the singleton `EmailSupport` of Kestrix.Support, which the
// App registers over its own launcher, clipboard and language.
class EmailSupport : public QObject {
  Q_OBJECT
  Q_MOC_INCLUDE("l10n/localization_scope.h")
  Q_PROPERTY(kestrix::l10n::LocalizationScope* localization READ localization CONSTANT)

 public:
  // All three must outlive this object.
  EmailSupport(platform::UrlLauncher& launcher, platform::Clipboard& clipboard, l10n::LocalizationScope& localization,
               QObject* parent = nullptr);

  l10n::LocalizationScope* localization() const { return &localization_; }

  // Puts the support sheet (route "EmailSupport") on the navigator nearest to `context`,
  // each opening with a fresh state; answers its route (completed when the sheet closes), or
  // null outside a navigator.
  Q_INVOKABLE kestrix::platform::Route* open(QQuickItem* context);

 private:
  platform::UrlLauncher& launcher_;
  platform::Clipboard& clipboard_;
  l10n::LocalizationScope& localization_;
};

// Registers Kestrix.Support: the sheet and button QML files and `support` as the singleton
// `EmailSupport` (null: registers only the types).
void registerSupportTypes(EmailSupport* support);

}  // namespace kestrix::mobile
