#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace kestrix::analytics {

class EventlineAnalytics;

// The anonymous identifier from the client's persisted user record; waits until the record
// has loaded and passes a load failure on. The client must outlive the wait.
QCoro::Task<QString> readAnonymousId(EventlineAnalytics& client);

}  // namespace kestrix::analytics
