/*
 * Turns vertical scroll notifications into the bar's colour mix, exposed both as value and as
 * color.
 */
#include "shared_ui/scaffolds/app_bar_color_listener.h"

#include "shared_ui/scaffolds/app_bar_color.h"

namespace kestrix::shared_ui {

AppBarColorListener::AppBarColorListener(QQuickItem* parent) : ScrollNotificationListener(parent) {}

QColor AppBarColorListener::color() const { return appBarColorAt(value_); }

bool AppBarColorListener::onScroll(Qt::Orientation orientation, double pixels) {
  // Returning false lets horizontal notifications pass on to other listeners.
  if (orientation != Qt::Vertical) return false;
  const double next = appBarColorProgress(pixels);
  // valueChanged fires only on a real change. color shares that signal, so both refresh together.
  if (next != value_) {
    value_ = next;
    emit valueChanged();
  }
  return true;
}

}  // namespace kestrix::shared_ui
