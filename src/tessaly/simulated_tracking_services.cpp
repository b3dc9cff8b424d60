/*
 * Simulates the system's tracking services from a TrackingDeviceProfile. The status is shared
 * mutable state behind a mutex. Callbacks run on the global thread pool. The vendor identifier is
 * recomputed from the machine id file on every call.
 */
#include "tessaly/simulated_tracking_services.h"

#include <QMutexLocker>
#include <QThreadPool>
#include <stdexcept>

#include "tessaly/machine_id_file.h"

namespace kestrix::tessaly {
namespace {

// The namespace of vendor identifiers made by the simulated device.
const QUuid kVendorNamespace(QStringLiteral("8882e591-86b4-4df2-ab89-6b292a1a585f"));

}  // namespace

SimulatedTrackingServices::SimulatedTrackingServices(TrackingDeviceProfile profile)
    : profile_(std::move(profile)), status_(profile_.trackingStatus) {}

void SimulatedTrackingServices::requestTrackingAuthorization(AuthorizationCompletion completion) {
  TrackingAuthorizationStatus status;
  {
    // Check and update happen under one lock, so concurrent first requests show the prompt once:
    // the first one moves the status off notDetermined.
    QMutexLocker lock(&mutex_);
    if (status_ == TrackingAuthorizationStatus::notDetermined) {
      ++promptsShown_;
      status_ = profile_.promptAnswer;
    }
    // A snapshot taken under the lock; the completion gets this value even if the status changes
    // later.
    status = status_;
  }
  // Runs on a pool thread even when nothing changed, so a caller never gets the result inside its
  // own call.
  QThreadPool::globalInstance()->start(
      [completion = std::move(completion), status] { completion(status); });
}

std::optional<QUuid> SimulatedTrackingServices::advertisingIdentifier() const {
  return profile_.advertisingIdentifier;
}

std::optional<QUuid> SimulatedTrackingServices::identifierForVendor() const {
  std::optional<QByteArray> machineId;
  try {
    // Read on every call, not cached, so an edited file changes the result.
    machineId = readMachineId(profile_.machineIdPath);
  } catch (const std::invalid_argument&) {
    // No identity to derive from (the file changed since the profile was read).
  }
  if (!machineId) return std::nullopt;
  // The same machine id and product give the same UUID on every call. Changing either, for example
  // the product, gives another UUID.
  return QUuid::createUuidV5(kVendorNamespace,
                             *machineId + '\n' + profile_.productIdentifier.toUtf8());
}

int SimulatedTrackingServices::promptsShown() const {
  QMutexLocker lock(&mutex_);
  return promptsShown_;
}

TrackingAuthorizationStatus SimulatedTrackingServices::status() const {
  QMutexLocker lock(&mutex_);
  return status_;
}

}  // namespace kestrix::tessaly
