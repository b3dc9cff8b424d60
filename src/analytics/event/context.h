#pragma once

#include <QString>
#include <optional>

#include "analytics/event/context_app.h"
#include "analytics/event/context_device.h"
#include "analytics/event/context_library.h"
#include "analytics/event/context_network.h"
#include "analytics/event/context_os.h"
#include "analytics/event/context_screen.h"
#include "analytics/event/json_extendable.h"
#include "analytics/event/user_traits.h"

namespace kestrix::analytics {

// What an event knows of the app, the device and its surroundings. A stored "instanceId" is
// read into `instanceId` and also kept in `custom` (it is not among the own keys).
struct Context : JsonExtendable {
  ContextApp app;
  ContextDevice device;
  ContextLibrary library;
  QString locale;
  ContextNetwork network;
  ContextOS os;
  ContextScreen screen;
  QString timezone;
  UserTraits traits;
  std::optional<QString> instanceId;

  Json toJson() const;
  static Context fromJson(const Json& json);

  friend bool operator==(const Context&, const Context&) = default;
};

}  // namespace kestrix::analytics
