#pragma once

#include <QStringList>
#include <functional>

class QQmlEngine;

// What a screenshot gallery adds to the kit's scenes: modules its scenes import besides
// QtQuick, Kestrix.Navigation and Kestrix.SharedUi (registered by `registerTypes`), and the
// context properties of its scenes (set by `prepareEngine`). Every gallery's scenes see
// `l10n` (English), `l10nRtl` (Arabic, for the right-to-left scenes) and `l10nByLanguage`
// (every supported language's scope by its code, e.g. `l10nByLanguage.de.texts`).
struct GallerySetup {
  QStringList imports;
  std::function<void()> registerTypes;
  std::function<void(QQmlEngine&)> prepareEngine;
};

// Renders every scene of the *.gallery files under the directory given offscreen to
// <output directory>/<name>.png, after half a second of animation time, so entrances have
// ended. Pixels are not compared: a scene that does not load, or a malformed or repeated
// entry, fails the run (exit code 1). So does a control drawn inside the bottom safe-area
// inset of a scene that has one.
// With a bottom inset, the run plays a phone with a home bar: the main view has that inset
// from the start, and only the scenes of pages, sheets and dialogs (at least 700 high, or
// with an inset of their own) are drawn, each with that inset (or its own).
//   <program> <output directory> <gallery directory> [<bottom inset>]
int runGallery(int argc, char** argv, const GallerySetup& setup);
