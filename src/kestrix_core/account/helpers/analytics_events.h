#pragma once

#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

namespace kestrix::core {

// The account module's way to the analytics service (platform::activeAnalyticsService()).

// Hands the event over and returns; without an analytics service it is dropped with a
// warning.
void trackEvent(const QString& eventName,
                nlohmann::ordered_json properties = nlohmann::ordered_json::object());
// Identifies the analytics user; dropped like trackEvent() without a service.
void identifyUser(const QString& userId);
// The analytics anonymous identifier; empty text without an analytics service.
QCoro::Task<QString> analyticsAnonymousId();

}  // namespace kestrix::core
