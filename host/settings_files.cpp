#include "settings_files.h"

#include <stdexcept>

#include "host_options.h"
#include "platform/paths/json_object_file.h"
#include "platform/remote_config/file_remote_config_client.h"
#include "platform/settings/app_settings.h"

namespace kestrix::host {

void applySettingsFiles(const HostOptions& options) {
  if (!options.settingsFile.isEmpty()) platform::AppSettings::loadFile(options.settingsFile);
  if (options.remoteConfigFile.isEmpty()) return;
  // The App reads the values file itself; a file it could not use stops the host here
  // rather than in the App's fetch.
  const QString& file = options.remoteConfigFile;
  if (!platform::readJsonObjectFile(file, QStringLiteral("the remote configuration file"))) {
    throw std::runtime_error("The remote configuration file " + file.toStdString() + " does not exist");
  }
  platform::AppSettings::set(QString::fromLatin1(platform::FileRemoteConfigClient::kValuesFileSetting), file);
}

}  // namespace kestrix::host
