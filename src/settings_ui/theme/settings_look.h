#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

#include "settings_ui/theme/settings_theme.h"
#include "shared_ui/theme/text_style.h"
#include "shared_ui/theme/theme_data.h"

namespace kestrix::settings_ui {

// What the settings pages draw with: the settings theme where it has a style, otherwise
// the theme in force where the module stands. An empty `logoAsset` means the rating page
// shows its placeholder; texts without a style take `plain` (the theme's own).
class SettingsLook {
  Q_GADGET
  Q_PROPERTY(QString logoAsset MEMBER logoAsset)
  Q_PROPERTY(kestrix::shared_ui::TextStyle titleStyle MEMBER titleStyle)
  Q_PROPERTY(kestrix::shared_ui::TextStyle deleteHeaderStyle MEMBER deleteHeaderStyle)
  Q_PROPERTY(kestrix::shared_ui::TextStyle restoreTitleStyle MEMBER restoreTitleStyle)
  Q_PROPERTY(kestrix::shared_ui::TextStyle ratingHeadlineStyle MEMBER ratingHeadlineStyle)
  Q_PROPERTY(kestrix::shared_ui::TextStyle deleteBodyStyle MEMBER deleteBodyStyle)
  Q_PROPERTY(kestrix::shared_ui::TextStyle restoreBodyStyle MEMBER restoreBodyStyle)
  Q_PROPERTY(kestrix::shared_ui::TextStyle menuTextStyle MEMBER menuTextStyle)
  Q_PROPERTY(kestrix::shared_ui::TextStyle arrowStyle MEMBER arrowStyle)
  Q_PROPERTY(kestrix::shared_ui::TextStyle feedbackHintStyle MEMBER feedbackHintStyle)
  Q_PROPERTY(kestrix::shared_ui::TextStyle deleteButtonStyle MEMBER deleteButtonStyle)
  Q_PROPERTY(QColor iconColor MEMBER iconColor)
  Q_PROPERTY(QColor arrowColor MEMBER arrowColor)
  Q_PROPERTY(QColor splashColor MEMBER splashColor)
  Q_PROPERTY(QColor starColor MEMBER starColor)
  Q_PROPERTY(QColor fieldColor MEMBER fieldColor)
  Q_PROPERTY(double fieldRadius MEMBER fieldRadius)
  Q_PROPERTY(QColor surfaceColor MEMBER surfaceColor)
  Q_PROPERTY(QColor inverseSurfaceColor MEMBER inverseSurfaceColor)
  Q_PROPERTY(QColor onInverseSurfaceColor MEMBER onInverseSurfaceColor)

 public:
  // The look of `theme` over the framework theme `inForce`.
  static SettingsLook resolve(const SettingsTheme& theme, const shared_ui::ThemeData& inForce);

  QString logoAsset;
  shared_ui::TextStyle titleStyle;
  shared_ui::TextStyle deleteHeaderStyle;
  shared_ui::TextStyle restoreTitleStyle;
  shared_ui::TextStyle ratingHeadlineStyle;
  shared_ui::TextStyle deleteBodyStyle;
  shared_ui::TextStyle restoreBodyStyle;
  shared_ui::TextStyle menuTextStyle;
  shared_ui::TextStyle arrowStyle;
  shared_ui::TextStyle feedbackHintStyle;
  shared_ui::TextStyle deleteButtonStyle;
  QColor iconColor;
  QColor arrowColor;
  QColor splashColor;
  QColor starColor;
  QColor fieldColor;
  double fieldRadius = 0.0;
  QColor surfaceColor;
  QColor inverseSurfaceColor;
  QColor onInverseSurfaceColor;
};

}  // namespace kestrix::settings_ui

Q_DECLARE_METATYPE(kestrix::settings_ui::SettingsLook)
