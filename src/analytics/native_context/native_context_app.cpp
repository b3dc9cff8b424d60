/*
 * Encodes the app record as a four-element list of texts and decodes it the same way, with null
 * for any absent field.
 */
#include "analytics/native_context/native_context_app.h"

#include "analytics/native_context/native_list_fields.h"

namespace kestrix::analytics {

platform::EncodableList NativeContextApp::toList() const {
  // The order matches the indices in fromList: build 0, name 1, namespace 2, version 3.
  return {nativeValue(build), nativeValue(name), nativeValue(namespace_), nativeValue(version)};
}

NativeContextApp NativeContextApp::fromList(const platform::EncodableList& list) {
  requireListSize(list, 4, "NativeContextApp");
  return NativeContextApp{nativeText(list, 0), nativeText(list, 1), nativeText(list, 2),
                          nativeText(list, 3)};
}

}  // namespace kestrix::analytics
