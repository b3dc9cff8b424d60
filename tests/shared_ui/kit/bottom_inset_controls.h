#pragma once

#include <QStringList>
#include <QtGlobal>

class QQuickItem;

// The controls under `root` that a scene draws inside the bottom safe-area inset of its
// window (the lowest `inset` points of a window `windowHeight` high): items a person taps or
// types into (mouse areas, tap handlers, editable texts, buttons), each as it shows through
// the clipping items around it once every list is scrolled to its end (a list may pass under
// the inset, but its last control must come out of it). Not counted: a surface that takes
// taps to keep them (an item as wide as the window and a third of its height or more: a
// page, a sheet's panel, a barrier), which may run to the screen's edge like any background.
// Each is described by its name (or its type and text) and how far into the inset it reaches.
QStringList controlsInBottomInset(QQuickItem& root, qreal windowHeight, qreal inset);
