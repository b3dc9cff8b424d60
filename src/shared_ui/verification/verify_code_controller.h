#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include "shared_ui/verification/verify_code_state.h"

namespace kestrix::shared_ui {

// The logic of VerifyCodeWidget. On every change of the code field's text the blanks are
// removed and typed digits read as Western ones (westernDigits); unless exactly 4 characters
// remain nothing changes (a wrong-code or error state stays while the user edits). With 4,
// the state becomes validating and the verifier (a QObject implementing CodeVerifier, else
// the `verifyCallback` from QML) is asked: true returns to editing, anything else gives not
// valid, a failure gives the validation error with the failure's text. A controller gone
// meanwhile is not touched.
class VerifyCodeController : public QObject {
  Q_OBJECT
  Q_PROPERTY(int codeState READ codeStateValue NOTIFY codeStateChanged)
  Q_PROPERTY(QString errorText READ errorText NOTIFY codeStateChanged)
  Q_PROPERTY(QObject* verifier READ verifier WRITE setVerifier NOTIFY verifierChanged)
  Q_PROPERTY(QJSValue verifyCallback READ verifyCallback WRITE setVerifyCallback NOTIFY verifierChanged)

 public:
  using QObject::QObject;

  VerifyCodeState codeState() const { return codeState_; }
  QString errorText() const { return errorText_; }
  QObject* verifier() const { return verifier_; }
  void setVerifier(QObject* verifier);
  QJSValue verifyCallback() const { return verifyCallback_; }
  void setVerifyCallback(const QJSValue& callback);

  // The code field's text changed; answers when a verification it started has ended.
  QCoro::Task<> handleCodeChange(QString text);
  // The same from QML, not awaited.
  Q_INVOKABLE void codeChanged(const QString& text);

 signals:
  void codeStateChanged();
  void verifierChanged();

 private:
  int codeStateValue() const { return int(codeState_); }
  void setState(VerifyCodeState state, QString errorText = {});
  QCoro::Task<bool> verify(QString code);

  VerifyCodeState codeState_ = VerifyCodeState::codeEditing;
  QString errorText_;
  QPointer<QObject> verifier_;
  QJSValue verifyCallback_;
};

}  // namespace kestrix::shared_ui
