#pragma once

#include <QJSValue>
#include <QObject>

#include "shared_ui/buttons/rounded_button_style.h"

namespace kestrix::shared_ui {

// The QML singleton `RoundedButtonStyles`: the looks of RoundedButtonStyle for QML.
//   RoundedTextButton { style: RoundedButtonStyles.transparentText({ width: 200 }) }
class RoundedButtonStyleFactory : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::shared_ui::RoundedButtonStyle plain READ plain CONSTANT)
  Q_PROPERTY(kestrix::shared_ui::RoundedButtonStyle transparent READ transparent CONSTANT)
  Q_PROPERTY(kestrix::shared_ui::RoundedButtonStyle statefulTransparent READ statefulTransparent CONSTANT)
  Q_PROPERTY(kestrix::shared_ui::RoundedButtonStyle statefulPurple READ statefulPurple CONSTANT)

 public:
  using QObject::QObject;

  static RoundedButtonStyle plain() { return {}; }
  static RoundedButtonStyle transparent() { return RoundedButtonStyle::transparent(); }
  static RoundedButtonStyle statefulTransparent() { return RoundedButtonStyle::statefulTransparent(); }
  static RoundedButtonStyle statefulPurple() { return RoundedButtonStyle::statefulPurple(); }

  // Named values: background, borderColor, borderWidth (with borderColor), fontSize,
  // height, textColor, width; each may be left out.
  Q_INVOKABLE kestrix::shared_ui::RoundedButtonStyle transparentText(const QJSValue& options = QJSValue()) const;
  Q_INVOKABLE kestrix::shared_ui::RoundedButtonStyle small(const kestrix::shared_ui::TextStyle& bodySmall) const;
  Q_INVOKABLE kestrix::shared_ui::RoundedButtonStyle withBackground(const kestrix::shared_ui::RoundedButtonStyle& style,
                                                                    const QColor& color) const;
  // Any look: background, width and height (both or neither), borderColor, borderWidth,
  // elevation, textStyle, progressColor; each may be left out.
  Q_INVOKABLE kestrix::shared_ui::RoundedButtonStyle make(const QJSValue& options) const;
};

}  // namespace kestrix::shared_ui
