#pragma once

namespace kestrix::mobile {

// Registers the ad blocker's QML module, Kestrix.AdBlocker (its types and its screens under
// qrc:/Kestrix/AdBlocker/). Safe to call more than once.
void registerAdBlockerTypes();

}  // namespace kestrix::mobile
