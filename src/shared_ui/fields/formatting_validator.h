#pragma once

#include <QValidator>

namespace kestrix::shared_ui {

// The input pipeline of the kit's fields as a validator of a TextInput: the text is
// spaced by SpacingTextInputFormatter when `spacing` is set (cursor at the end), then held
// to `maximumLength` (limitLength: refused when the text was already full, else cut).
// Every text is acceptable; the validator rewrites it instead.
class FormattingValidator : public QValidator {
  Q_OBJECT
  Q_PROPERTY(bool spacing READ spacing WRITE setSpacing NOTIFY changed)
  Q_PROPERTY(int maximumLength READ maximumLength WRITE setMaximumLength NOTIFY changed)

 public:
  using QValidator::QValidator;

  bool spacing() const { return spacing_; }
  void setSpacing(bool spacing);
  int maximumLength() const { return maximumLength_; }
  void setMaximumLength(int maximumLength);

  State validate(QString& input, int& pos) const override;

 private:
  bool spacing_ = false;
  int maximumLength_ = 0;
  // The text last let through, for the refusal rule of the length limit.
  mutable QString last_;
};

}  // namespace kestrix::shared_ui
