#pragma once

#include <QString>
#include <chrono>
#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// Whether the platform keyring works for `service`: writes a throw-away item, reads it back
// and deletes it, each step within `stepTimeout`. Never raises; a host that gets false uses
// an InMemorySecureStore instead and says so.
QCoro::Task<bool> isKeychainAvailable(
    QString service, std::chrono::milliseconds stepTimeout = std::chrono::seconds(5));

}  // namespace kestrix::platform
