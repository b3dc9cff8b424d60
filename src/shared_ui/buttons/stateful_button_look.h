#pragma once

#include <QMetaType>

#include "shared_ui/buttons/button_state.h"

namespace kestrix::shared_ui {

// What a stateful button shows and does in a state: its opacity, whether a press reaches
// the callback (and the analytics event), and the image beside its text.
class StatefulButtonLook {
  Q_GADGET
  Q_PROPERTY(double opacity MEMBER opacity CONSTANT)
  Q_PROPERTY(bool acceptsPress MEMBER acceptsPress CONSTANT)
  Q_PROPERTY(kestrix::shared_ui::StatefulButtonLook::Image image MEMBER image CONSTANT)

 public:
  enum class Image { None, DisabledImage, ProgressIndicator };
  Q_ENUM(Image)

  double opacity = 1.0;
  bool acceptsPress = true;
  Image image = Image::None;

  // enabled: 1.0, presses, no image; disabled: 0.5, no presses, the disabled image;
  // progress: 0.5, no presses, the progress indicator.
  static StatefulButtonLook of(ButtonState state);

  friend bool operator==(const StatefulButtonLook&, const StatefulButtonLook&) = default;
};

}  // namespace kestrix::shared_ui

Q_DECLARE_METATYPE(kestrix::shared_ui::StatefulButtonLook)
