#pragma once

#include <QString>

#include "l10n/localization_scope.h"
#include "shared_ui/kit_scene.h"

namespace language_scene_detail {
// The language of a LanguageScene, a base before the scene so that it outlives the scene's
// items (their bindings read it until they go).
struct Language {
  explicit Language(const QString& code) : localization(code) {}
  kestrix::l10n::LocalizationScope localization;
};
}  // namespace language_scene_detail

// A KitScene in one language: the language's texts are `l10n`, and createAsRead() lays the
// scene out the way the language reads (mirrored for Arabic), as the App does.
class LanguageScene : private language_scene_detail::Language, public KitScene {
 public:
  explicit LanguageScene(const QString& language) : Language(language) {
    setContextProperty(QStringLiteral("l10n"), &localization);
  }

  // Creates `qml`, whose root object's closing brace ends it, with the layout mirrored where
  // the language reads from the right.
  bool createAsRead(QString qml) {
    qml.insert(qml.lastIndexOf(QLatin1Char('}')),
               QStringLiteral("\nLayoutMirroring.enabled: l10n.rightToLeft; LayoutMirroring.childrenInherit: true\n"));
    return create(qml.toUtf8());
  }
};
