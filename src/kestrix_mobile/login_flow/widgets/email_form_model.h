#pragma once

#include <QObject>
#include <QString>

namespace kestrix::mobile {

// The decisions of the e-mail field: its own syntax check (run when the form validates or
// the field loses the focus) and which error shows under it. A syntax error of the field
// comes first; otherwise the flow's error (primaryError, an ErrorType name) decides:
//   emailAlreadyInUse -> "login" (the has-account text with the "Try logging in." link),
//   invalidEmailOrPassword, useAnotherEmail -> "text" (their text alone),
//   emailNotFound, somethingWentWrong, loginCodeNotValid, badRequest, toManyAttempts -> "chat"
//   (the text with the "contact us" link), noInternet and none -> no error under the field.
class EmailFormModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString primaryError READ primaryError WRITE setPrimaryError NOTIFY changed)
  // "" before the first check, then "ok", "empty" or "invalidSyntax".
  Q_PROPERTY(QString validationState READ validationState NOTIFY changed)
  // "", "text", "chat" or "login".
  Q_PROPERTY(QString errorKind READ errorKind NOTIFY changed)
  // The catalogue key of the error's text ("" without an error).
  Q_PROPERTY(QString errorKey READ errorKey NOTIFY changed)

 public:
  explicit EmailFormModel(QObject* parent = nullptr);

  QString primaryError() const { return primaryError_; }
  void setPrimaryError(const QString& error);
  QString validationState() const { return validationState_; }
  QString errorKind() const;
  QString errorKey() const;

  // Checks `text`; true when it is a syntactically valid address.
  Q_INVOKABLE bool validate(const QString& text);
  // Forgets the last check, as before the first one: its error no longer shows.
  Q_INVOKABLE void clearCheck();

 signals:
  void changed();

 private:
  QString primaryError_;
  QString validationState_;
};

}  // namespace kestrix::mobile
