#pragma once

#include <QImage>

// Pilot portraits and squadron emblems. Only the demo builder and the default-picture maker
// draw them; the editor shows the files the game holds.
namespace vz::pictures {

// A framed squadron emblem that varies with the number; -1 gives the neutral emblem used when
// a squadron has no insignia of its own.
QImage squadronInsignia(int number);
// A portrait in the manner of an old photograph, varied by the seed; the nationality picks the
// uniform.
QImage pilotPortrait(int seed, int nationality);

// The pictures the editor shows before anything is loaded: a dark silhouette and the neutral
// shield. The default-picture maker draws them at build time for the editor to carry.
QImage drawPortraitPlaceholder();
QImage drawInsigniaPlaceholder();
// The toolbar's icons (open, quit, the game's properties), drawn at build time for the same reason:
// the window shows them in its first paint.
QImage drawToolbarOpen();
QImage drawToolbarExit();
QImage drawToolbarPreferences();

} // namespace vz::pictures
