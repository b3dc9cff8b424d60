#pragma once

#include <QString>

namespace kestrix::fakes {

// How the local account services read an e-mail address, on every route and in the kept
// state: trimmed and lower-case, so one account answers to every spelling of its address.
inline QString accountAddress(const QString& email) { return email.trimmed().toLower(); }

}  // namespace kestrix::fakes
