#include "shared_ui/fields/length_limit.h"

namespace kestrix::shared_ui {

QString limitLength(const QString& oldText, const QString& newText, int maximumLength) {
  if (maximumLength < 1 || newText.size() <= maximumLength) return newText;
  if (oldText.size() == maximumLength) return oldText;
  return newText.left(maximumLength);
}

}  // namespace kestrix::shared_ui
