/*
 * Forwards a Flickable's content-position signals to ScrollNotificationListener::dispatch, tagged
 * with the axis that moved.
 */
#include "shared_ui/scaffolds/scroll_relay.h"

#include "shared_ui/scaffolds/scroll_notification_listener.h"

namespace kestrix::shared_ui {

void ScrollRelay::verticalMoved() { ScrollNotificationListener::dispatch(flickable_, Qt::Vertical); }

void ScrollRelay::horizontalMoved() { ScrollNotificationListener::dispatch(flickable_, Qt::Horizontal); }

}  // namespace kestrix::shared_ui
