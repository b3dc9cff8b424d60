#pragma once

#include <memory>

#include "platform/channels/local_messenger.h"

namespace kestrix::platform {

// Two joined in-process messengers: the App's side and the host's (native) side. Messages
// sent on one side reach the handlers of the other, asynchronously, with replies coming back
// the same way. Both sides start on the constructing thread.
class LocalMessengerPair {
 public:
  LocalMessengerPair();
  ~LocalMessengerPair();
  LocalMessengerPair(const LocalMessengerPair&) = delete;
  LocalMessengerPair& operator=(const LocalMessengerPair&) = delete;

  LocalMessenger& appSide() { return *app_; }
  LocalMessenger& hostSide() { return *host_; }

 private:
  std::unique_ptr<LocalMessenger> app_;
  std::unique_ptr<LocalMessenger> host_;
};

}  // namespace kestrix::platform
