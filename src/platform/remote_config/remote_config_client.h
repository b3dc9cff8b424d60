#pragma once

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include "platform/remote_config/remote_config_value.h"

namespace kestrix::platform {

using RemoteConfigValues = QMap<QString, RemoteConfigValue>;

// The remote-configuration service client. Values are fetched, then activated; getAll()
// answers the activated values over the registered defaults.
class RemoteConfigClient {
 public:
  virtual ~RemoteConfigClient() = default;

  // Completes when the client has loaded what it keeps between launches.
  virtual QCoro::Task<> ensureInitialized() = 0;
  // Fetches the service's values and activates them; true when values were activated.
  // Throws when the fetch fails.
  virtual QCoro::Task<bool> fetchAndActivate() = 0;
  virtual RemoteConfigValues getAll() const = 0;
  // Replaces the registered defaults.
  virtual QCoro::Task<> setDefaults(RemoteConfigValues defaults) = 0;
};

}  // namespace kestrix::platform
