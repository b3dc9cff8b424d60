/*
 * Makes both tile classes creatable in QML as version 1.0 of Kestrix.SharedUi; it must run before
 * QML that uses them is loaded.
 */
#include "shared_ui/tiles/register_tile_types.h"

#include <QQmlEngine>

#include "shared_ui/tiles/expansion_state.h"
#include "shared_ui/tiles/periodic_ticker.h"

namespace kestrix::shared_ui {

void registerTileTypes() {
  qmlRegisterType<ExpansionState>("Kestrix.SharedUi", 1, 0, "ExpansionState");
  qmlRegisterType<PeriodicTicker>("Kestrix.SharedUi", 1, 0, "PeriodicTicker");
}

}  // namespace kestrix::shared_ui
