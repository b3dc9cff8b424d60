#pragma once

#include <QStringList>

namespace kestrix::shared_ui {

// Makes the QML module Kestrix.SharedUi available to every QML engine of the process and
// installs the kit's fonts: the C++ types of every area, the singleton `KitEffects`, and
// every QML file under qrc:/Kestrix/SharedUi/ whose name starts with a capital letter as a
// type of that name. Needs a QGuiApplication. Call it before loading QML that imports the
// module; later calls do nothing.
void registerSharedUiTypes();

// The QML file types of the module, sorted (available after registerSharedUiTypes()).
QStringList sharedUiQmlFileTypes();

}  // namespace kestrix::shared_ui
