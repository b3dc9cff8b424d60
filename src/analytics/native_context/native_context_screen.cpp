/*
 * Encodes the screen as [height, width, density] and decodes it the same way.
 */
#include "analytics/native_context/native_context_screen.h"

#include "analytics/native_context/native_list_fields.h"

namespace kestrix::analytics {

platform::EncodableList NativeContextScreen::toList() const {
  return {nativeValue(height), nativeValue(width), nativeValue(density)};
}

NativeContextScreen NativeContextScreen::fromList(const platform::EncodableList& list) {
  requireListSize(list, 3, "NativeContextScreen");
  // Height and width are read as integers and density as a double, to match the order in toList.
  return NativeContextScreen{nativeInteger(list, 0), nativeInteger(list, 1), nativeDouble(list, 2)};
}

}  // namespace kestrix::analytics
