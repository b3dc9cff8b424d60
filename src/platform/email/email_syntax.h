#pragma once

#include <QString>

namespace kestrix::platform {

// The one e-mail syntax check of the application: whether `text` is written like an
// e-mail address: a local part, "@", and a domain of at least two labels, without white
// space; the local part and the labels use the characters that addresses commonly use.
// An address is at most 254 characters long, its local part at most 64.
bool isValidEmail(const QString& text);

}  // namespace kestrix::platform
