#include "analytics/client/plugin.h"

namespace kestrix::analytics {

QCoro::Task<EventPtr> Plugin::execute(EventPtr event) { co_return event; }

}  // namespace kestrix::analytics
