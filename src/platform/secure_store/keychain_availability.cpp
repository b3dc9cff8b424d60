/*
 * Probes the keyring for `service` by writing a fresh random text under one fixed key, reading it
 * back and deleting it, each step with the same timeout; true only when all three succeed and the
 * text read matches.
 */
#include "platform/secure_store/keychain_availability.h"

#include <QUuid>
#include <qt6keychain/keychain.h>

#include "platform/secure_store/keychain_job.h"

namespace kestrix::platform {

namespace {

const QString kProbeKey = QStringLiteral("kestrix-keychain-probe");

bool succeeded(const std::optional<KeychainJobResult>& result) {
  return result && result->error == QKeychain::NoError;
}

}  // namespace

QCoro::Task<bool> isKeychainAvailable(QString service, std::chrono::milliseconds stepTimeout) {
  const QString probe = QUuid::createUuid().toString(QUuid::WithoutBraces);

  auto* write = new QKeychain::WritePasswordJob(service);
  write->setInsecureFallback(false);
  write->setKey(kProbeKey);
  write->setTextData(probe);
  // A failed or timed-out write ends the probe before any read or delete.
  if (!succeeded(co_await runKeychainJob(write, stepTimeout))) co_return false;

  auto* read = new QKeychain::ReadPasswordJob(service);
  read->setInsecureFallback(false);
  read->setKey(kProbeKey);
  const std::optional<KeychainJobResult> readBack = co_await runKeychainJob(read, stepTimeout);

  // Runs even when the read failed, so a written probe item is not left behind.
  auto* remove = new QKeychain::DeletePasswordJob(service);
  remove->setInsecureFallback(false);
  remove->setKey(kProbeKey);
  const bool removed = succeeded(co_await runKeychainJob(remove, stepTimeout));

  co_return succeeded(readBack) && readBack->text == probe && removed;
}

}  // namespace kestrix::platform
