/*
 * Animates a route item's opacity with a QPropertyAnimation that is parented to the item and
 * tagged with an object name. A later call can then find and cancel the running animation. Each
 * animation deletes itself once it ends.
 */
#include "platform/navigation/property_route_animator.h"

#include <QPropertyAnimation>

namespace kestrix::platform {

namespace {
const QString kAnimationName = QStringLiteral("routeTransition");
}

void PropertyRouteAnimator::animate(QQuickItem* item, qreal opacity, std::chrono::milliseconds duration,
                                    std::function<void()> finished) {
  // Stopping does not emit finished(), so the replaced animation's continuation is dropped.
  for (auto* running : item->findChildren<QPropertyAnimation*>(kAnimationName, Qt::FindDirectChildrenOnly)) {
    running->stop();
    running->deleteLater();
  }
  auto* animation = new QPropertyAnimation(item, "opacity", item);
  animation->setObjectName(kAnimationName);
  // Starting from the current opacity lets a replacing animation continue from wherever the
  // stopped one left the item, instead of jumping back.
  animation->setStartValue(item->opacity());
  animation->setEndValue(opacity);
  animation->setDuration(static_cast<int>(duration.count()));
  QObject::connect(animation, &QAbstractAnimation::finished, animation,
                   [animation, finished = std::move(finished)] {
                     // Deleted later because the animation is still emitting finished at this
                     // point.
                     animation->deleteLater();
                     finished();
                   });
  animation->start();
}

}  // namespace kestrix::platform
