#pragma once

#include <QMetaType>

#include "shared_ui/theme/text_style.h"

namespace kestrix::shared_ui {

// The text styles of a theme by role. A role a theme leaves open keeps the framework's
// default (frameworkDefault()).
class TextTheme {
  Q_GADGET
  Q_PROPERTY(kestrix::shared_ui::TextStyle displayLarge MEMBER displayLarge)
  Q_PROPERTY(kestrix::shared_ui::TextStyle displayMedium MEMBER displayMedium)
  Q_PROPERTY(kestrix::shared_ui::TextStyle displaySmall MEMBER displaySmall)
  Q_PROPERTY(kestrix::shared_ui::TextStyle headlineLarge MEMBER headlineLarge)
  Q_PROPERTY(kestrix::shared_ui::TextStyle headlineMedium MEMBER headlineMedium)
  Q_PROPERTY(kestrix::shared_ui::TextStyle headlineSmall MEMBER headlineSmall)
  Q_PROPERTY(kestrix::shared_ui::TextStyle titleLarge MEMBER titleLarge)
  Q_PROPERTY(kestrix::shared_ui::TextStyle titleMedium MEMBER titleMedium)
  Q_PROPERTY(kestrix::shared_ui::TextStyle titleSmall MEMBER titleSmall)
  Q_PROPERTY(kestrix::shared_ui::TextStyle bodyLarge MEMBER bodyLarge)
  Q_PROPERTY(kestrix::shared_ui::TextStyle bodyMedium MEMBER bodyMedium)
  Q_PROPERTY(kestrix::shared_ui::TextStyle bodySmall MEMBER bodySmall)
  Q_PROPERTY(kestrix::shared_ui::TextStyle labelLarge MEMBER labelLarge)
  Q_PROPERTY(kestrix::shared_ui::TextStyle labelMedium MEMBER labelMedium)
  Q_PROPERTY(kestrix::shared_ui::TextStyle labelSmall MEMBER labelSmall)

 public:
  TextStyle displayLarge;
  TextStyle displayMedium;
  TextStyle displaySmall;
  TextStyle headlineLarge;
  TextStyle headlineMedium;
  TextStyle headlineSmall;
  TextStyle titleLarge;
  TextStyle titleMedium;
  TextStyle titleSmall;
  TextStyle bodyLarge;
  TextStyle bodyMedium;
  TextStyle bodySmall;
  TextStyle labelLarge;
  TextStyle labelMedium;
  TextStyle labelSmall;

  // The framework's light typography (sizes and weights of the 2018 type scale, black
  // text at 87 % for body and title roles, 54 % for display and headline roles), in
  // `family`.
  static TextTheme frameworkDefault(const QString& family = QStringLiteral("Moderat"));

  friend bool operator==(const TextTheme&, const TextTheme&) = default;
};

}  // namespace kestrix::shared_ui

Q_DECLARE_METATYPE(kestrix::shared_ui::TextTheme)
