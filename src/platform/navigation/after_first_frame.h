#pragma once

#include <functional>

class QQuickItem;

namespace kestrix::platform {

// Runs `then` once the window that shows `item` has put a frame on screen: the next frame
// after the call, asked for if none is due. Nothing runs if the item goes first. For work
// that the first frame does not show, kept off its path.
void afterFirstFrame(QQuickItem& item, std::function<void()> then);

}  // namespace kestrix::platform
