#pragma once

#include <QStringList>
#include <QtGlobal>

class QQuickItem;

// Scrolls every list under `root` that scrolls up and down to its end, its end margin in
// view, the outer ones first.
void scrollListsToEnd(QQuickItem& root);

// What a scene draws inside the bottom safe-area inset of its window (the lowest `inset`
// points of a window `windowHeight` high), each as it shows through the clipping items around
// it, described by its name (or its type and text) and how far into the inset it reaches:
// - items a person taps or types into (mouse areas, tap handlers, editable texts, buttons);
// - the items of a list's content (its column, rows, header and footer) as the list stands
//   now: scrolled to its end (scrollListsToEnd), a list may pass under the inset with its
//   end margin only; its content must end above it.
// Not counted: a surface (an item as wide as the window and a third of its height or more: a
// page, a sheet's panel, a barrier), which may run to the screen's edge like any background;
// a surface in a list's content stands for the items in it.
QStringList bottomInsetFaults(QQuickItem& root, qreal windowHeight, qreal inset);
