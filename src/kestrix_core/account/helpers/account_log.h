#pragma once

#include <QLoggingCategory>

namespace kestrix::core {

// Debug logs of the account module: "account" for the repository's steps, "GetAccountInfo"
// for the account-record request. Tokens, codes, password hashes, e-mail addresses and
// response bodies are never written to them.
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
Q_DECLARE_LOGGING_CATEGORY(lcGetAccountInfo)

}  // namespace kestrix::core
