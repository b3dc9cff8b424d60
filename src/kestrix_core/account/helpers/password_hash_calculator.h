#pragma once

#include <QString>

namespace kestrix::core {

// The password as the account backend receives it: SHA-256 over the UTF-8 of
// password + trimmed lower-case e-mail + the password salt (setting "account.passwordSalt"),
// as 64 lower-case hexadecimal digits. The plain password never leaves the device.
QString calculatePasswordHash(const QString& password, const QString& email);

}  // namespace kestrix::core
