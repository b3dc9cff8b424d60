#pragma once

#include <QString>
#include <optional>

#include "analytics/native_context/native_context_app.h"
#include "analytics/native_context/native_context_device.h"
#include "analytics/native_context/native_context_library.h"
#include "analytics/native_context/native_context_network.h"
#include "analytics/native_context/native_context_os.h"
#include "analytics/native_context/native_context_screen.h"
#include "platform/channels/encodable_value.h"

namespace kestrix::analytics {

// The context as the native side reports it. On the channel: [app, device, library, locale,
// network, os, screen, timezone, a ninth text the client does not use], the nested records
// as plain lists; a null device reads as a device with every field absent.
struct NativeContext {
  std::optional<NativeContextApp> app;
  NativeContextDevice device;
  std::optional<NativeContextLibrary> library;
  std::optional<QString> locale;
  std::optional<NativeContextNetwork> network;
  std::optional<NativeContextOS> os;
  std::optional<NativeContextScreen> screen;
  std::optional<QString> timezone;
  std::optional<QString> unused;

  // This context with `device` in place of its own.
  NativeContext copyWith(NativeContextDevice device) const;

  platform::EncodableList toList() const;
  static NativeContext fromList(const platform::EncodableList& list);

  friend bool operator==(const NativeContext&, const NativeContext&) = default;
};

}  // namespace kestrix::analytics
