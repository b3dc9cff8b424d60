/*
 * Maps the SecureStore operations onto qtkeychain jobs under one service name, with no plain-file
 * fallback. Each operation builds one job with makeJob, awaits it through runKeychainJob without a
 * timeout, and turns any keychain error other than an absent entry into a SecureStoreException
 * naming the key and the keychain's error text, never the value.
 */
#include "platform/secure_store/keychain_secure_store.h"

#include "platform/secure_store/keychain_job.h"
#include "platform/secure_store/secure_store_exception.h"

namespace kestrix::platform {

namespace {

template <typename Job>
Job* makeJob(const QString& service, const QString& key) {
  auto* job = new Job(service);
  job->setInsecureFallback(false);
  job->setKey(key);
  return job;
}

[[noreturn]] void fail(const char* what, const QString& key, const KeychainJobResult& result) {
  throw SecureStoreException(QStringLiteral("Keychain could not %1 %2: %3 (error %4)")
                                 .arg(QLatin1String(what), key, result.errorString)
                                 .arg(int(result.error)));
}

// The keychain's answer to a read: the text, nothing when the key is absent.
QCoro::Task<std::optional<QString>> readItem(QKeychain::ReadPasswordJob* job, QString key) {
  // Without a timeout runKeychainJob resumes only from the job's finished signal, which always
  // sets the result, so it is dereferenced unchecked.
  const std::optional<KeychainJobResult> result = co_await runKeychainJob(job);
  // EntryNotFound is the absent-key answer, nothing, not a failure; containsKey turns it into
  // false.
  if (result->error == QKeychain::EntryNotFound) co_return std::nullopt;
  if (result->error != QKeychain::NoError) fail("read", key, *result);
  co_return result->text;
}

}  // namespace

KeychainSecureStore::KeychainSecureStore(QString service) : service_(std::move(service)) {}

QCoro::Task<bool> KeychainSecureStore::containsKey(QString key) {
  auto* job = makeJob<QKeychain::ReadPasswordJob>(service_, key);
  co_return (co_await readItem(job, key)).has_value();
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key) {
  auto* job = makeJob<QKeychain::ReadPasswordJob>(service_, key);
  co_return co_await readItem(job, key);
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value) {
  auto* job = makeJob<QKeychain::WritePasswordJob>(service_, key);
  job->setTextData(value);
  const std::optional<KeychainJobResult> result = co_await runKeychainJob(job);
  if (result->error != QKeychain::NoError) fail("write", key, *result);
}

QCoro::Task<> KeychainSecureStore::remove(QString key) {
  auto* job = makeJob<QKeychain::DeletePasswordJob>(service_, key);
  const std::optional<KeychainJobResult> result = co_await runKeychainJob(job);
  // Deleting an absent key counts as success, as SecureStore::remove requires.
  if (result->error != QKeychain::NoError && result->error != QKeychain::EntryNotFound) {
    fail("delete", key, *result);
  }
}

}  // namespace kestrix::platform
