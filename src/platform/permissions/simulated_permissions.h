#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/permissions/permissions_device_profile.h"

namespace kestrix::platform {

// The host's side of the permissions channel (see ChannelPermissionService) on a simulated
// device: the first request of a permission "shows the prompt" and records the profile's
// answer; later requests answer the stored status without a prompt. Lives on the
// messenger's thread, which must outlive it.
class SimulatedPermissions {
 public:
  SimulatedPermissions(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                       PermissionsDeviceProfile profile);
  ~SimulatedPermissions();
  SimulatedPermissions(const SimulatedPermissions&) = delete;
  SimulatedPermissions& operator=(const SimulatedPermissions&) = delete;

  // How many times the prompt of `permission` was shown (0 or 1).
  int promptsShown(const QString& permission) const { return prompted_.contains(permission) ? 1 : 0; }

 private:
  EncodableValue answer(const MethodCall& call);

  MethodChannel channel_;
  PermissionsDeviceProfile profile_;
  QSet<QString> prompted_;
};

}  // namespace kestrix::platform
