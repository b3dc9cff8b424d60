#pragma once

#include <QString>
#include <QStringList>

namespace kestrix::shared_ui {

// The QML files of the resource directory `directory` (":/Kestrix/SharedUi") whose names
// start with a capital letter, without ".qml", sorted.
QStringList qmlFileTypes(const QString& directory);

// Registers each of them as a type of that name in the module `uri`, version 1.0, loaded
// from "qrc" + `directory`.
void registerQmlFileTypes(const char* uri, const QString& directory);

}  // namespace kestrix::shared_ui
