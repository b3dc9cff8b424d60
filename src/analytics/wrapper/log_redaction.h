#pragma once

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// The properties as they may be written to the log: the value of every member whose name
// speaks of an e-mail address, password, token, code or hash (at any depth) is replaced
// by "<redacted>". The event itself keeps everything.
Json redactedForLog(const Json& properties);

}  // namespace kestrix::analytics
