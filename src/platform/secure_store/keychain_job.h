#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <qcoro/qcorotask.h>
#include <qt6keychain/keychain.h>

namespace kestrix::platform {

// What a finished keychain job left behind; `text` is set by read jobs only.
struct KeychainJobResult {
  QKeychain::Error error = QKeychain::NoError;
  QString errorString;
  QString text;
};

// Starts `job`, which deletes itself once finished, and waits for it. Answers nothing when
// `timeout` runs out first; the job then finishes and cleans up on its own.
QCoro::Task<std::optional<KeychainJobResult>> runKeychainJob(
    QKeychain::Job* job, std::optional<std::chrono::milliseconds> timeout = std::nullopt);

}  // namespace kestrix::platform
