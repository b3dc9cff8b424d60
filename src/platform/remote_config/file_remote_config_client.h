#pragma once

#include <memory>

#include "platform/remote_config/remote_config_client.h"

namespace kestrix::platform {

class AppPaths;

// The remote-configuration client of the Linux host. The "service" is a JSON object of
// key -> value in a file (texts as they are, booleans as "true"/"false", numbers in their
// JSON form, arrays and objects as compact JSON, null as empty text); each fetch reads it
// again. Without a file there are no remote values and a fetch activates nothing. The
// registered defaults are kept in a private file, so they survive a restart.
class FileRemoteConfigClient final : public RemoteConfigClient {
 public:
  // The setting that names the values file.
  static constexpr char kValuesFileSetting[] = "remoteConfig.valuesFile";

  // `valuesFile` may be empty. `defaultsFile` is where the defaults are kept.
  FileRemoteConfigClient(QString valuesFile, QString defaultsFile);

  // The values file named by the setting "remoteConfig.valuesFile", the defaults in
  // "remote_config_defaults.json" of the application-support directory.
  static std::shared_ptr<FileRemoteConfigClient> fromSettings(const AppPaths& paths);

  // Reads the kept defaults; a missing file means none, an unreadable or malformed one is
  // logged and dropped (the next setDefaults() writes it anew).
  QCoro::Task<> ensureInitialized() override;
  // Throws RemoteConfigFetchException when the values file is missing, unreadable or not
  // a JSON object; the values activated before stay.
  QCoro::Task<bool> fetchAndActivate() override;
  RemoteConfigValues getAll() const override;
  // Throws std::system_error when the defaults cannot be written.
  QCoro::Task<> setDefaults(RemoteConfigValues defaults) override;

 private:
  QString valuesFile_;
  QString defaultsFile_;
  RemoteConfigValues defaults_;
  RemoteConfigValues activated_;
};

}  // namespace kestrix::platform
