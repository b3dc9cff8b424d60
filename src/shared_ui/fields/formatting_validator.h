#pragma once

#include <QValidator>

namespace kestrix::shared_ui {

// The input pipeline of the kit's fields as a validator of a TextInput: with
// `westernDigits` set (code entries) typed digits of every system the App reads are held as
// Western digits (shared_ui::westernDigits), so a spaced code reads in the order typed; the
// text is then spaced by SpacingTextInputFormatter when `spacing` is set (cursor at the end),
// then held to `maximumLength` (limitLength: refused when the text was already full, else
// cut). Every text is acceptable; the validator rewrites it instead.
class FormattingValidator : public QValidator {
  Q_OBJECT
  Q_PROPERTY(bool westernDigits READ westernDigits WRITE setWesternDigits NOTIFY changed)
  Q_PROPERTY(bool spacing READ spacing WRITE setSpacing NOTIFY changed)
  Q_PROPERTY(int maximumLength READ maximumLength WRITE setMaximumLength NOTIFY changed)

 public:
  using QValidator::QValidator;

  bool westernDigits() const { return westernDigits_; }
  void setWesternDigits(bool westernDigits);
  bool spacing() const { return spacing_; }
  void setSpacing(bool spacing);
  int maximumLength() const { return maximumLength_; }
  void setMaximumLength(int maximumLength);

  State validate(QString& input, int& pos) const override;

 private:
  bool westernDigits_ = false;
  bool spacing_ = false;
  int maximumLength_ = 0;
  // The text last let through, for the refusal rule of the length limit.
  mutable QString last_;
};

}  // namespace kestrix::shared_ui
