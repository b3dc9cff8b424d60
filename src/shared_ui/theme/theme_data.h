#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

#include "shared_ui/theme/color_scheme.h"
#include "shared_ui/theme/text_style.h"
#include "shared_ui/theme/text_theme.h"

namespace kestrix::shared_ui {

// An application theme: colours, text theme and the looks of app bars, cards, bottom
// app bars, snack bars and toggle controls. Light only, Material 3 look off.
class ThemeData {
  Q_GADGET
  Q_PROPERTY(QString fontFamily MEMBER fontFamily)
  Q_PROPERTY(bool useMaterial3 MEMBER useMaterial3)
  Q_PROPERTY(QColor scaffoldBackground MEMBER scaffoldBackground)
  Q_PROPERTY(kestrix::shared_ui::ColorScheme colorScheme MEMBER colorScheme)
  Q_PROPERTY(kestrix::shared_ui::TextTheme textTheme MEMBER textTheme)
  Q_PROPERTY(QColor appBarBackground MEMBER appBarBackground)
  Q_PROPERTY(QColor appBarForeground MEMBER appBarForeground)
  Q_PROPERTY(double appBarElevation MEMBER appBarElevation)
  Q_PROPERTY(bool appBarCenterTitle MEMBER appBarCenterTitle)
  Q_PROPERTY(QVariant appBarTitleSpacing READ appBarTitleSpacingVariant)
  Q_PROPERTY(kestrix::shared_ui::TextStyle appBarTitleStyle MEMBER appBarTitleStyle)
  Q_PROPERTY(QColor cardColor MEMBER cardColor)
  Q_PROPERTY(double cardElevation MEMBER cardElevation)
  Q_PROPERTY(double cardRadius MEMBER cardRadius)
  Q_PROPERTY(QColor bottomAppBarColor MEMBER bottomAppBarColor)
  Q_PROPERTY(double bottomAppBarElevation MEMBER bottomAppBarElevation)
  Q_PROPERTY(bool floatingSnackBars MEMBER floatingSnackBars)
  Q_PROPERTY(QColor selectedControlColor MEMBER selectedControlColor)

 public:
  QString fontFamily = QStringLiteral("Moderat");
  bool useMaterial3 = false;
  QColor scaffoldBackground = Qt::white;
  ColorScheme colorScheme;
  TextTheme textTheme = TextTheme::frameworkDefault();
  QColor appBarBackground = Qt::transparent;
  QColor appBarForeground = Qt::white;
  double appBarElevation = 0.0;
  bool appBarCenterTitle = true;
  std::optional<double> appBarTitleSpacing;
  TextStyle appBarTitleStyle;
  QColor cardColor = Qt::white;
  double cardElevation = 0.0;
  double cardRadius = 12.0;
  QColor bottomAppBarColor = Qt::transparent;
  double bottomAppBarElevation = 10.0;
  bool floatingSnackBars = true;
  // The colour of selected switch thumbs and tracks, radio fills and check-box fills.
  QColor selectedControlColor;

  // The colour a switch, radio button or check box takes from the theme: the selected
  // colour when it is selected and enabled; nothing (the control's own default) when it is
  // disabled or not selected. In QML an empty value is `undefined`.
  Q_INVOKABLE QVariant toggleableColor(bool selected, bool enabled) const;

  friend bool operator==(const ThemeData&, const ThemeData&) = default;

 private:
  QVariant appBarTitleSpacingVariant() const {
    return appBarTitleSpacing ? QVariant(*appBarTitleSpacing) : QVariant();
  }
};

}  // namespace kestrix::shared_ui

Q_DECLARE_METATYPE(kestrix::shared_ui::ThemeData)
