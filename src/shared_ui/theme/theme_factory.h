/*
 * Exposes the application themes to QML, `light` as a constant property and lightNew and
 * sharedTheme as invokables; the object holds no state of its own beyond QObject.
 */
#pragma once

#include <QObject>

#include "shared_ui/theme/shared_theme.h"
#include "shared_ui/theme/theme_data.h"

namespace kestrix::shared_ui {

// The QML singleton `KitThemes`: the application's themes, for `KitTheme.theme`.
class ThemeFactory : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::shared_ui::ThemeData light READ light CONSTANT)

 public:
  using QObject::QObject;

  static ThemeData light();
  Q_INVOKABLE kestrix::shared_ui::ThemeData lightNew(double screenWidth) const;
  Q_INVOKABLE kestrix::shared_ui::SharedTheme sharedTheme(const kestrix::shared_ui::ThemeData& theme) const;
};

}  // namespace kestrix::shared_ui
