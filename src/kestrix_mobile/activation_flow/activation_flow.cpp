/*
 * Connects the walkthrough's QML pages to App actions supplied at construction: profile views, the
 * scan start, navigation to the ready page and the walkthrough's end.
 */
#include "kestrix_mobile/activation_flow/activation_flow.h"

#include <QQmlEngine>

#include "platform/async/detach.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"
#include "shared_ui/js_bridge/pending_action.h"
#include "shared_ui/js_bridge/start_on_navigator.h"

namespace kestrix::mobile {

ActivationFlow::ActivationFlow(Actions actions, QObject* parent) : QObject(parent), actions_(std::move(actions)) {}

ActivationProfile* ActivationFlow::createProfile(QObject* owner) const {
  auto* profile = new ActivationProfile(actions_.profile, owner);
  // CppOwnership keeps the QML engine from deleting the profile, so its lifetime follows owner as
  // its QObject parent.
  QQmlEngine::setObjectOwnership(profile, QQmlEngine::CppOwnership);
  return profile;
}

void ActivationFlow::startScan() const {
  // An empty startScan function is skipped instead of throwing std::bad_function_call.
  if (actions_.startScan) actions_.startScan();
}

void ActivationFlow::showReadyPage(QQuickItem* from, QObject* texts) {
  platform::Navigator* navigator = platform::Navigator::of(from);
  // An item that is in no navigator leaves the call with no effect.
  if (!navigator) return;
  // The flow passes itself and the texts to the page so that the ready page can call back into
  // this object.
  const QVariantMap arguments{{QStringLiteral("flow"), QVariant::fromValue<QObject*>(this)},
                              {QStringLiteral("texts"), QVariant::fromValue(texts)}};
  detach(navigator->pushAndRemoveAll(platform::getRoute(
             QUrl(QStringLiteral("qrc:/Kestrix/ActivationFlow/ReadyToStartPage.qml")),
             QStringLiteral("ActivationFlowReadyToStart"), arguments)),
         QStringLiteral("the walkthrough's ready page"));
}

shared_ui::PendingAction* ActivationFlow::finish(QQuickItem* from) const {
  // The lambda captures a copy of the finish action and the raw from pointer, and dereferences
  // from only when startOnNavigatorOf invokes it.
  return shared_ui::startOnNavigatorOf(from, [finish = actions_.finish, from](platform::Navigator&) {
    return finish(*from);
  });
}

}  // namespace kestrix::mobile
