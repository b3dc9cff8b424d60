#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "shared_ui/buttons/button_state.h"

namespace kestrix::shared_ui {

// The logic of EnterEmailWidget: the e-mail field's text, the button state and the
// validation switch.
// - An address is acceptable when the custom validator (if any) reports no error for it,
//   else when it passes the syntax check. Every text change sets the button to enabled for
//   an acceptable text, else disabled.
// - A submit (button or keyboard) tracks "ProcessEmail" {"email": text as typed}; an
//   acceptable text shows progress while the e-mail callback runs, then clears the
//   validation switch; an unacceptable one sets the switch (the field shows its error).
//   The button ends as the text in the field then makes it (the callback may have cleared
//   the field), also when the callback fails; that failure is reported to the crash
//   reporter (as every failure of a detached task is).
// - Nothing changes once the controller is gone (the widget closed meanwhile).
class EnterEmailController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(int buttonState READ buttonStateValue NOTIFY buttonStateChanged)
  Q_PROPERTY(bool needValidating READ needValidating NOTIFY needValidatingChanged)
  Q_PROPERTY(QJSValue customValidator READ customValidatorJs WRITE setCustomValidatorJs NOTIFY validatorChanged)
  Q_PROPERTY(QJSValue emailCallback READ emailCallbackJs WRITE setEmailCallbackJs NOTIFY emailCallbackChanged)

 public:
  using Validator = std::function<std::optional<QString>(const QString&)>;
  using EmailCallback = std::function<QCoro::Task<>(QString)>;

  explicit EnterEmailController(QObject* parent = nullptr);

  QString text() const { return text_; }
  // Sets the text and recomputes the button state (a change of the field's text).
  void setText(const QString& text);
  ButtonState buttonState() const { return buttonState_; }
  bool needValidating() const { return needValidating_; }

  void setCustomValidator(Validator validator);
  void setEmailCallback(EmailCallback callback);

  bool isAcceptable(const QString& text) const;

  // The submit; finishes when the e-mail callback has (or at once for an unacceptable text).
  QCoro::Task<> processEmail();
  // The same, started from QML and not awaited.
  Q_INVOKABLE void submit();

 signals:
  void textChanged();
  void buttonStateChanged();
  void needValidatingChanged();
  void validatorChanged();
  void emailCallbackChanged();

 private:
  int buttonStateValue() const { return int(buttonState_); }
  QJSValue customValidatorJs() const { return customValidatorJs_; }
  void setCustomValidatorJs(const QJSValue& validator);
  QJSValue emailCallbackJs() const { return emailCallbackJs_; }
  void setEmailCallbackJs(const QJSValue& callback);
  void setButtonState(ButtonState state);
  void setNeedValidating(bool needValidating);
  void recomputeButtonState();

  QString text_;
  ButtonState buttonState_ = ButtonState::disabled;
  bool needValidating_ = false;
  Validator customValidator_;
  QJSValue customValidatorJs_;
  EmailCallback emailCallback_;
  QJSValue emailCallbackJs_;
};

}  // namespace kestrix::shared_ui
