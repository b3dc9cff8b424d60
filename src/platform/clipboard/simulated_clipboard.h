#pragma once

#include <QString>
#include <optional>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {

// The host's side of the clipboard channel (see ChannelClipboard) on a simulated device: the
// device's clipboard is a text the host keeps, empty at start. The desktop's clipboard is
// never read or written, so nothing the App copies leaves the simulated phone and tests do
// not depend on the machine. Lives on the messenger's thread, which must outlive it.
class SimulatedClipboard {
 public:
  SimulatedClipboard(BinaryMessenger& hostMessenger, const QString& applicationIdentifier);
  ~SimulatedClipboard();
  SimulatedClipboard(const SimulatedClipboard&) = delete;
  SimulatedClipboard& operator=(const SimulatedClipboard&) = delete;

  // The clipboard's text; absent until the App puts one there.
  const std::optional<QString>& text() const { return text_; }

 private:
  EncodableValue answer(const MethodCall& call);

  MethodChannel channel_;
  std::optional<QString> text_;
};

}  // namespace kestrix::platform
