/*
 * Runs one e-mail sign-in or sign-up at a time. The invokables start the coroutine without
 * awaiting it. run() first asks the auth client whether the address exists, then logs in or signs
 * up and passes the tokens to the repository. setState publishes busy and error together through
 * one changed signal, and any failure is turned into a type name at the end.
 */
#include "app/password_sign_in.h"

#include <QPointer>
#include <exception>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/account/helpers/errors/account_exception.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "platform/async/detach.h"
#include "platform/http/http_transport_exception.h"

namespace kestrix::app {
namespace {

// Rethrows the stored failure to sort it by type: an AccountException keeps its own type, a
// transport failure counts as noInternet, and anything else counts as somethingWentWrong.
QString failureName(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const core::AccountException& exception) {
    return core::errorTypeName(exception.type());
  } catch (const platform::HttpTransportException&) {
    return core::errorTypeName(core::ErrorType::noInternet);
  } catch (...) {
    return core::errorTypeName(core::ErrorType::somethingWentWrong);
  }
}

}  // namespace

PasswordSignIn::PasswordSignIn(core::AuthApiClient& client, core::AccountRepository& repository, QObject* parent)
    : QObject(parent), client_(client), repository_(repository) {}

void PasswordSignIn::signIn(const QString& email, const QString& password) {
  detach(signInAsync(email, password), QStringLiteral("sign-in"));
}

void PasswordSignIn::signUp(const QString& email, const QString& password) {
  detach(signUpAsync(email, password), QStringLiteral("sign-up"));
}

QCoro::Task<> PasswordSignIn::signInAsync(QString email, QString password) {
  co_await run(std::move(email), std::move(password), false);
}

QCoro::Task<> PasswordSignIn::signUpAsync(QString email, QString password) {
  co_await run(std::move(email), std::move(password), true);
}

QCoro::Task<> PasswordSignIn::run(QString email, QString password, bool newAccount) {
  // A call made while another is running returns at once and leaves busy and error as they are.
  if (busy_) co_return;
  setState(true, {});
  // The App's services can go (the host quits) while a request is out.
  const QPointer<PasswordSignIn> self(this);
  std::exception_ptr failure;
  try {
    const bool exists = co_await client_.isUserExist(email);
    // Checked after every await: if the object was destroyed in the meantime, its members must not
    // be touched.
    if (!self) co_return;
    // A mismatch between the request and the address's existence is thrown, so it reaches the same
    // catch and naming as network failures; for example, a sign-up for a known address ends with
    // error "emailAlreadyInUse".
    if (newAccount && exists) throw core::AccountException(core::ErrorType::emailAlreadyInUse);
    if (!newAccount && !exists) throw core::AccountException(core::ErrorType::emailNotFound);
    core::AuthResponse tokens;
    if (newAccount) {
      tokens = co_await client_.signUpPassword(email, password);
    } else {
      tokens = co_await client_.loginPassword(email, password);
    }
    if (!self) co_return;
    co_await repository_.saveAuth(tokens.accessToken, tokens.refreshToken,
                                  newAccount ? QStringLiteral("SignUpSuccess") : QStringLiteral("LoginSuccess"));
  } catch (...) {
    // The failure is held rather than handled in the handler because setState must also run on
    // success, where it clears the error to empty.
    failure = std::current_exception();
  }
  if (!self) co_return;
  setState(false, failure ? failureName(failure) : QString());
}

void PasswordSignIn::setState(bool busy, QString error) {
  busy_ = busy;
  error_ = std::move(error);
  emit changed();
}

}  // namespace kestrix::app
