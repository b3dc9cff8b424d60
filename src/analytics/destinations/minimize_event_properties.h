#pragma once

#include <QString>

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// The properties the product-analytics service receives: "SessionStarted" and
// "UserNotIdentified" keep all of theirs; every other event keeps only "email" and
// "deviceData" (when present) and carries the 17 device keys the service would otherwise
// fill from the device ("$model" ... "$has_telephone") as empty strings.
Json minimizeEventProperties(const QString& eventName, const Json& properties);

}  // namespace kestrix::analytics
