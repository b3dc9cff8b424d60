#pragma once

#include <QJSValue>

#include <nlohmann/json.hpp>

namespace kestrix::shared_ui {

// A JavaScript value as JSON for analytics properties: objects keep their key order,
// whole numbers stay integers, undefined and functions become null.
nlohmann::ordered_json jsonFromJs(const QJSValue& value);

}  // namespace kestrix::shared_ui
