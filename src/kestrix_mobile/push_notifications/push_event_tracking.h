#pragma once

#include <QLoggingCategory>
#include <QString>
#include <nlohmann/json.hpp>

namespace kestrix::mobile {

Q_DECLARE_LOGGING_CATEGORY(lcPush)

// Sends a push-notification analytics event; without an analytics service it logs a warning.
void trackPushEvent(const QString& event,
                    nlohmann::ordered_json properties = nlohmann::ordered_json::object());

}  // namespace kestrix::mobile
