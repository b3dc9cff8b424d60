#pragma once

namespace kestrix::mobile {

// Registers the hidden-app scan's QML module Kestrix.SpywareScan: its view-models and the
// pages and widgets under qrc:/Kestrix/SpywareScan/. Safe to call more than once.
void registerSpywareScanTypes();

}  // namespace kestrix::mobile
