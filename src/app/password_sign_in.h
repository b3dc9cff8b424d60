#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace kestrix::core {
class AccountRepository;
class AuthApiClient;
}  // namespace kestrix::core

namespace kestrix::app {

// E-mail and password sign-in and sign-up for the sign-in screen that stands in until the
// sign-in flow exists. A success hands the tokens to the account repository ("LoginSuccess",
// "SignUpSuccess"), whose status change replaces the first screen; a failure shows as
// `error`, the member name of the failure ("invalidEmailOrPassword", "emailAlreadyInUse",
// "emailNotFound", "noInternet", "somethingWentWrong").
class PasswordSignIn : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool busy READ busy NOTIFY changed)
  Q_PROPERTY(QString error READ error NOTIFY changed)

 public:
  // Both must outlive this object.
  PasswordSignIn(core::AuthApiClient& client, core::AccountRepository& repository, QObject* parent = nullptr);

  bool busy() const { return busy_; }
  QString error() const { return error_; }

  Q_INVOKABLE void signIn(const QString& email, const QString& password);
  Q_INVOKABLE void signUp(const QString& email, const QString& password);

  // The same, awaitable; the error (or none) is in `error` once they complete.
  QCoro::Task<> signInAsync(QString email, QString password);
  QCoro::Task<> signUpAsync(QString email, QString password);

 signals:
  void changed();

 private:
  QCoro::Task<> run(QString email, QString password, bool newAccount);
  void setState(bool busy, QString error);

  core::AuthApiClient& client_;
  core::AccountRepository& repository_;
  bool busy_ = false;
  QString error_;
};

}  // namespace kestrix::app
