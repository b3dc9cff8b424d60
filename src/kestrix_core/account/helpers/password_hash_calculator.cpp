/*
 * Derives the hashed password that the account backend receives.
 */
#include "kestrix_core/account/helpers/password_hash_calculator.h"

#include <QCryptographicHash>

#include "kestrix_core/account/account_settings.h"

namespace kestrix::core {

QString calculatePasswordHash(const QString& password, const QString& email) {
  // The e-mail is lower-cased and trimmed, so its case and any surrounding spaces never change the
  // hash.
  const QString salted = password + email.toLower().trimmed() + account_settings::passwordSalt();
  return QString::fromLatin1(
      QCryptographicHash::hash(salted.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace kestrix::core
