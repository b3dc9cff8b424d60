/*
 * Maps a control's selected and enabled flags to the selected colour or an empty QVariant.
 */
#include "shared_ui/theme/theme_data.h"

namespace kestrix::shared_ui {

QVariant ThemeData::toggleableColor(bool selected, bool enabled) const {
  if (!enabled || !selected) return {};
  return QVariant::fromValue(selectedControlColor);
}

}  // namespace kestrix::shared_ui
