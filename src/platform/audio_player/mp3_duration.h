#pragma once

#include <QByteArray>
#include <chrono>
#include <optional>

namespace kestrix::platform {

// How long the MPEG audio layer III data `mp3` plays: its frames counted from after a
// leading ID3v2 tag up to its end or a trailing ID3v1 tag. nullopt when the data is not
// such a file (no frame, or anything but frames in between).
std::optional<std::chrono::milliseconds> mp3Duration(const QByteArray& mp3);

}  // namespace kestrix::platform
