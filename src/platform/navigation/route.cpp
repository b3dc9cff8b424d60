#include "platform/navigation/route.h"

namespace kestrix::platform {

Route::Route(RouteSettings settings, RoutePage page, Options options)
    : settings_(std::move(settings)), pageSource_(std::move(page)), options_(std::move(options)) {}

Route::~Route() { result_->complete({}); }

void Route::complete(const QVariant& result, bool notify) {
  if (result_->isCompleted()) return;
  status_ = Status::leaving;
  result_->complete(result);
  if (notify) emit completed(result);
}

}  // namespace kestrix::platform
