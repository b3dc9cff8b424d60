/*
 * Tapping a value removes it when present, otherwise appends it at the end.
 */
#include "kestrix_mobile/in_app_onboarding/option_selection.h"

namespace kestrix::mobile {

void OptionSelection::toggle(const QString& value) {
  if (!selected_.removeOne(value)) selected_.append(value);
  emit selectionChanged();
}

}  // namespace kestrix::mobile
