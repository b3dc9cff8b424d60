/*
 * Flattens the optional native records into the event context. Each helper returns a
 * default-constructed record when its source is absent, and otherwise fills text fields with empty
 * texts where values are missing.
 */
#include "analytics/native_context/context_from_native.h"

namespace kestrix::analytics {
namespace {

QString textOrEmpty(const std::optional<QString>& text) { return text.value_or(QString()); }

// When native is absent, the ContextApp comes back as the default-constructed record.
ContextApp appFromNative(const std::optional<NativeContextApp>& native) {
  ContextApp app;
  if (!native) return app;
  app.build = textOrEmpty(native->build);
  app.name = textOrEmpty(native->name);
  app.namespace_ = textOrEmpty(native->namespace_);
  app.version = textOrEmpty(native->version);
  return app;
}

// The native device is not optional, so nothing needs checking here; identifiers and tracking
// fields stay optional.
ContextDevice deviceFromNative(const NativeContextDevice& native) {
  ContextDevice device;
  device.id = native.id;
  device.manufacturer = textOrEmpty(native.manufacturer);
  device.model = textOrEmpty(native.model);
  device.name = textOrEmpty(native.name);
  device.type = textOrEmpty(native.type);
  device.adTrackingEnabled = native.adTrackingEnabled;
  device.advertisingId = native.advertisingId;
  device.trackingStatus = native.trackingStatus;
  device.token = native.token;
  return device;
}

// Library and OS both carry just a name and a version, so one template serves for both.
template <typename Record, typename Native>
Record nameAndVersion(const std::optional<Native>& native) {
  Record record;
  if (!native) return record;
  record.name = textOrEmpty(native->name);
  record.version = textOrEmpty(native->version);
  return record;
}

ContextNetwork networkFromNative(const std::optional<NativeContextNetwork>& native) {
  ContextNetwork network;
  if (!native) return network;
  // A missing flag counts as not connected.
  network.cellular = native->cellular.value_or(false);
  network.wifi = native->wifi.value_or(false);
  return network;
}

ContextScreen screenFromNative(const std::optional<NativeContextScreen>& native) {
  ContextScreen screen;
  if (!native) return screen;
  // A missing dimension becomes 0, while the density stays optional.
  screen.height = native->height.value_or(0);
  screen.width = native->width.value_or(0);
  screen.density = native->density;
  return screen;
}

}  // namespace

Context contextFromNative(const NativeContext& native, UserTraits traits) {
  Context context;
  context.app = appFromNative(native.app);
  context.device = deviceFromNative(native.device);
  context.library = nameAndVersion<ContextLibrary>(native.library);
  context.locale = textOrEmpty(native.locale);
  context.network = networkFromNative(native.network);
  context.os = nameAndVersion<ContextOS>(native.os);
  context.screen = screenFromNative(native.screen);
  context.timezone = textOrEmpty(native.timezone);
  // The traits were taken by value and are moved here, so the caller's copy is never copied a
  // second time.
  context.traits = std::move(traits);
  return context;
}

}  // namespace kestrix::analytics
