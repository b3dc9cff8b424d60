#pragma once

namespace kestrix::mobile {

// Registers the system check's types under Kestrix.SystemCheck 1.0 (its screens are
// qrc:/Kestrix/SystemCheck/).
void registerSystemCheckTypes();

}  // namespace kestrix::mobile
