#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include "platform/channels/binary_messenger.h"

namespace kestrix::platform {

// Starts the device's push service for the App, with its default app and default options:
// "initializeApp" on the push channel (see ChannelPushMessaging). Throws
// MissingPluginException when the host has no push service, PlatformException when it
// refuses.
QCoro::Task<> initializePushApp(BinaryMessenger& messenger, QString applicationIdentifier);

}  // namespace kestrix::platform
