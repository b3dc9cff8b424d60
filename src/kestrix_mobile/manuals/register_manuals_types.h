#pragma once

namespace kestrix::mobile {

// Registers the QML module Kestrix.Manuals (the guides' screens and their C++ types) and
// the kit it builds on; safe to call more than once.
void registerManualsTypes();

}  // namespace kestrix::mobile
