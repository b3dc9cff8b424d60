#include "analytics/client/inject_context.h"

#include "analytics/client/eventline_analytics.h"

namespace kestrix::analytics {

QCoro::Task<EventPtr> InjectContext::execute(EventPtr event) {
  ContextState& slice = analytics()->state().context();
  std::shared_ptr<Context> context;
  if (slice.isReady()) {
    context = slice.value();
  } else {
    QCoro::Task<std::shared_ptr<Context>> reading = slice.state();
    context = co_await std::move(reading);
  }
  context->instanceId = instanceId_;
  ContextLibrary library;
  library.name = QStringLiteral("analytics-ios");
  library.version = QStringLiteral("1.0.0");
  context->library = std::move(library);
  event->context = context;
  co_return event;
}

}  // namespace kestrix::analytics
