#pragma once

#include <QGlyphRun>

namespace pairfield {

// A font places a combining mark on the bases it was drawn for (letters, mostly); after any
// other base, a digit say, the mark stands where the base ends and hides in it or beside it.
// Such marks are placed here as a typesetter places them without the font's help: centred
// on their base, just above it (or just below it, a mark drawn below the baseline), each
// further mark of the same base beyond the one before. Marks the font placed keep their place.
QGlyphRun WithMarksOnTheirBase(const QGlyphRun& run);

} // namespace pairfield
