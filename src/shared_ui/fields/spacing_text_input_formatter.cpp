#include "shared_ui/fields/spacing_text_input_formatter.h"

namespace kestrix::shared_ui {

QString SpacingTextInputFormatter::spaced(const QString& text) {
  QString buffer;
  buffer.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0 && !text.at(i - 1).isSpace() && !text.at(i).isSpace()) buffer.append(QLatin1Char(' '));
    buffer.append(text.at(i));
  }
  // Runs of blanks become one blank, and none stays at either end.
  return buffer.simplified();
}

EditingValue SpacingTextInputFormatter::formatEditUpdate(const EditingValue&, const EditingValue& newValue) {
  const QString text = spaced(newValue.text);
  return {text, int(text.size())};
}

}  // namespace kestrix::shared_ui
