#pragma once

namespace kestrix::mobile {

// Makes the QML module Kestrix.SpyCamDetector available: SpyCamDetectorFlow and
// SpyCamDetectorCubit (provided, not creatable), the singleton SpyCamAnalytics and every QML
// file under qrc:/Kestrix/SpyCamDetector/ whose name starts with a capital letter. Registers
// the UI kit first. Later calls do nothing.
void registerSpyCamDetectorTypes();

}  // namespace kestrix::mobile
