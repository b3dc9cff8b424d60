#include "platform/navigation/route.h"

#include <QJSEngine>

#include "platform/navigation/navigator.h"
#include "platform/navigation/owned_js_callback.h"

namespace kestrix::platform {

Route::Route(RouteSettings settings, RoutePage page, Options options)
    : settings_(std::move(settings)), pageSource_(std::move(page)), options_(std::move(options)) {}

Route::~Route() { result_->complete({}); }

void Route::whenCompleted(QObject* owner, const QJSValue& callback) {
  QJSEngine* engine = qjsEngine(owner);
  connectOwnedCallback(this, &Route::completed, owner, callback, [engine](const QVariant& result) {
    return QJSValueList{engine ? engine->toScriptValue(result) : QJSValue()};
  });
}

void Route::closeWith(QQuickItem* asker) {
  if (!asker) return;
  const auto close = [this] {
    if (!isActive()) return;
    if (auto* navigator = qobject_cast<Navigator*>(parent())) navigator->removeRoute(this);
  };
  connect(asker, &QObject::destroyed, this, close, Qt::QueuedConnection);
  Navigator* own = Navigator::of(asker);
  Route* page = own ? own->routeOf(asker) : nullptr;
  if (page && page != this) connect(page, &Route::completed, this, close, Qt::QueuedConnection);
}

void Route::complete(const QVariant& result, bool notify) {
  if (result_->isCompleted()) return;
  status_ = Status::leaving;
  result_->complete(result);
  if (notify) emit completed(result);
}

}  // namespace kestrix::platform
