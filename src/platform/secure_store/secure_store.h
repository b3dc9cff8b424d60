#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// A small store of secret texts by key (encryption keys and the like). An absent key is an
// answer, not a failure: read() answers nothing. Any other failure raises
// SecureStoreException. Values never reach a log line or an exception text.
class SecureStore {
 public:
  virtual ~SecureStore() = default;

  virtual QCoro::Task<bool> containsKey(QString key) = 0;
  virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
  virtual QCoro::Task<> write(QString key, QString value) = 0;
  // Deleting a key that is not there succeeds.
  virtual QCoro::Task<> remove(QString key) = 0;
  // False when the values end with the process (a device without a keyring): whatever is
  // encrypted under them cannot be read after a restart.
  virtual QCoro::Task<bool> keepsSecretsAcrossRestarts() = 0;
};

}  // namespace kestrix::platform
