#pragma once

namespace kestrix::mobile {

// Registers the QML module Kestrix.Review (and the kit); safe to call more than once.
void registerReviewTypes();

}  // namespace kestrix::mobile
