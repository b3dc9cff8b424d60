/*
 * Creates both messengers and joins them crosswise, so each side's sends reach the other side's
 * mailbox.
 */
#include "platform/channels/local_messenger_pair.h"

namespace kestrix::platform {

LocalMessengerPair::LocalMessengerPair() : app_(new LocalMessenger), host_(new LocalMessenger) {
  app_->connectTo(*host_);
  host_->connectTo(*app_);
}

LocalMessengerPair::~LocalMessengerPair() = default;

}  // namespace kestrix::platform
