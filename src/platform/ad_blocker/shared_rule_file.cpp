/*
 * Works out where the shared rule file lives from the host's data directory and the application
 * group. It falls back to the extension's build-time group identifier when no group is given. The
 * constructor computes the path once and write() relies on it.
 */
#include "platform/ad_blocker/shared_rule_file.h"

#include <stdexcept>

#include "kestrix_ad_blocker/ad_blocker_build_settings.h"
#include "kestrix_ad_blocker/content_blocker_request_handler.h"
#include "kestrix_ad_blocker/linux_extension_context.h"
#include "platform/paths/private_directory.h"
#include "platform/paths/private_file.h"

namespace kestrix::platform {

SharedRuleFile::SharedRuleFile(const QString& hostDataDirectory, const QString& appGroupIdentifier)
    : containerPath_(ad_blocker::LinuxExtensionContext::groupContainerPath(
          hostDataDirectory, appGroupIdentifier.isEmpty()
                                 ? QString::fromLatin1(ad_blocker::build_settings::appGroupIdentifier)
                                 : appGroupIdentifier)) {
  // An empty container path leaves path_ empty, and write() then throws instead of writing
  // anywhere.
  if (!containerPath_.isEmpty()) {
    path_ = containerPath_ + QLatin1Char('/') +
            QString::fromLatin1(ad_blocker::ContentBlockerRequestHandler::sharedRulesFileName);
  }
}

void SharedRuleFile::write(const QByteArray& rules) const {
  if (path_.isEmpty()) throw std::runtime_error("The application group has no shared container");
  // The container directory is made first because writing the file needs its parent to exist.
  ensurePrivateDirectory(containerPath_);
  writePrivateFile(path_, rules);
}

}  // namespace kestrix::platform
