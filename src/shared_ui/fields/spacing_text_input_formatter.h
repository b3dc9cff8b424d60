#pragma once

#include <QString>

namespace kestrix::shared_ui {

// What an edited field shows: its text and the cursor position (a collapsed selection,
// no composing range).
struct EditingValue {
  QString text;
  int cursor = 0;

  friend bool operator==(const EditingValue&, const EditingValue&) = default;
};

// Spreads the characters of a verification code with one blank between them: the
// non-blank characters of the new text separated by exactly one blank, no blank at either
// end, the cursor at the end. The previous text plays no part.
class SpacingTextInputFormatter {
 public:
  static EditingValue formatEditUpdate(const EditingValue& oldValue, const EditingValue& newValue);
  static QString spaced(const QString& text);
};

}  // namespace kestrix::shared_ui
