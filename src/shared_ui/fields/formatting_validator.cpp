/*
 * Each setter emits changed only when the value really changes; validate runs the digit mapping,
 * the spacing and the length limit, in that order, on every edit and rewrites the text instead of
 * rejecting it.
 */
#include "shared_ui/fields/formatting_validator.h"

#include "shared_ui/fields/length_limit.h"
#include "shared_ui/fields/spacing_text_input_formatter.h"
#include "shared_ui/fields/western_digits.h"

namespace kestrix::shared_ui {

void FormattingValidator::setWesternDigits(bool westernDigits) {
  if (westernDigits_ == westernDigits) return;
  westernDigits_ = westernDigits;
  emit changed();
}

void FormattingValidator::setSpacing(bool spacing) {
  if (spacing_ == spacing) return;
  spacing_ = spacing;
  emit changed();
}

void FormattingValidator::setMaximumLength(int maximumLength) {
  if (maximumLength_ == maximumLength) return;
  maximumLength_ = maximumLength;
  emit changed();
}

QValidator::State FormattingValidator::validate(QString& input, int& pos) const {
  QString result = westernDigits_ ? shared_ui::westernDigits(input) : input;
  if (spacing_) result = SpacingTextInputFormatter::spaced(result);
  // last_ is the text let through before: with no spacing and a limit of 4, last "1234" and new
  // "12345" keep "1234", while last "123" and a pasted "123456" give "1234".
  result = limitLength(last_, result, maximumLength_);
  if (result != input) {
    input = result;
    // After any rewrite the cursor moves to the end.
    pos = int(input.size());
  }
  last_ = input;
  return Acceptable;
}

}  // namespace kestrix::shared_ui
