/*
 * Registers three C++ indicator classes as creatable QML types of Kestrix.SharedUi 1.0, each under
 * its class name, for any QML engine loaded afterwards.
 */
#include "shared_ui/indicators/register_indicator_types.h"

#include <QQmlEngine>

#include "shared_ui/indicators/animation_cycle.h"
#include "shared_ui/indicators/half_circle_item.h"
#include "shared_ui/indicators/score_outline_item.h"

namespace kestrix::shared_ui {

void registerIndicatorTypes() {
  qmlRegisterType<AnimationCycle>("Kestrix.SharedUi", 1, 0, "AnimationCycle");
  qmlRegisterType<ScoreOutlineItem>("Kestrix.SharedUi", 1, 0, "ScoreOutlineItem");
  qmlRegisterType<HalfCircleItem>("Kestrix.SharedUi", 1, 0, "HalfCircleItem");
}

}  // namespace kestrix::shared_ui
