/*
 * Holds the four boxes of a one-time code as strings, storing input converted to Western digits
 * and steering focus through focusRequested. A single character is stored at once, while longer
 * input counts as a paste and is spread over the following boxes on a deferred call. Every stored
 * change ends in validateCode, which emits changed, and also emits codeEntered when all boxes hold
 * one digit.
 */
#include "kestrix_mobile/login_flow/widgets/code_form_model.h"

#include <QRegularExpression>
#include <QTimer>

#include "shared_ui/fields/western_digits.h"

namespace kestrix::mobile {

CodeFormModel::CodeFormModel(QObject* parent) : QObject(parent), digits_(kBoxes, QString()) {}

void CodeFormModel::setCodeValid(bool value) {
  if (isCodeValid_ == value) return;
  isCodeValid_ = value;
  emit changed();
}

// The error needs both an invalid code and four characters in all: with "12" typed and an invalid
// code the joined size is 2, so none shows.
bool CodeFormModel::showsError() const { return !(isCodeValid_ || digits_.join(QString()).size() < kBoxes); }

void CodeFormModel::edited(int index, const QString& typed) {
  if (index < 0 || index >= kBoxes) return;
  const QString text = shared_ui::westernDigits(typed);
  // More than one character after conversion is spread from this box instead of being stored here.
  if (text.size() > 1) {
    spread(text, index);
    return;
  }
  if (text.isEmpty()) {
    if (index > 0) emit focusRequested(index - 1);
  } else if (index < kBoxes - 1) {
    emit focusRequested(index + 1);
  }
  digits_[index] = text;
  validateCode();
}

void CodeFormModel::backspace(int index) {
  if (index > 0 && index < kBoxes && digits_[index].isEmpty()) emit focusRequested(index - 1);
}

void CodeFormModel::spread(const QString& text, int start) {
  static const QRegularExpression nonDigits(QStringLiteral("\\D"));
  QString pasted = text;
  pasted.remove(nonDigits);
  if (pasted.isEmpty()) return;
  // On the next turn of the event loop, and not at all once the boxes are gone.
  QTimer::singleShot(0, this, [this, pasted, start] {
    int last = start;
    // Stops at the last box: pasting "123456" into box 2 fills boxes 2 and 3 with "1" and "2" and
    // drops the rest, so last is 3 and the focus request is -1.
    for (int j = 0; j < pasted.size() && start + j < kBoxes; ++j) {
      digits_[start + j] = pasted.at(j);
      last = start + j;
    }
    emit focusRequested(last < kBoxes - 1 ? last + 1 : -1);
    validateCode();
  });
}

void CodeFormModel::validateCode() {
  static const QRegularExpression oneDigit(QStringLiteral("^[0-9]$"));
  bool complete = true;
  // A box counts only when it holds exactly one ASCII digit, so an empty box leaves the code
  // incomplete.
  for (const QString& digit : digits_) complete = complete && oneDigit.match(digit).hasMatch();
  emit changed();
  if (complete) emit codeEntered(digits_.join(QString()));
}

}  // namespace kestrix::mobile
