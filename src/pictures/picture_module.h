#pragma once

#include "pictures/picture_file.h"
#include "pictures/picture_requests.h"

#include <string>

namespace pairfield {

// What the pictures' module draws: the bytes of the file of a field map or of a sweep's plot
// in a format. The module, pairfield-pictures.so, holds all that paints, with Qt GUI and SVG
// and the fonts they bring, so that a run that draws nothing loads none of them.
struct PictureModule {
    std::string (*fieldMap)(const FieldMapRequest& request, PictureFormat format);
    std::string (*sweepPlot)(const SweepPlotRequest& request, PictureFormat format);
};

// The module, loaded at the first call: from beside the program in the build tree, or from
// lib/ARCHITECTURE/pairfield beside its bin/ where it is installed, both found from the program's own file
// and never from PATH, the current directory or the environment. Throws CommandError::Failure
// saying in the user's language why `what` (the map, the plot) cannot be drawn when it cannot
// be loaded.
const PictureModule& LoadPictureModule(const std::string& what);

} // namespace pairfield

// The module's one entry point: makes what the painting needs at its first call and gives the
// table of what it draws.
extern "C" const pairfield::PictureModule* pairfield_picture_module();
