#pragma once

#include "cli/window_result.h"
#include "exact/exact_shielded_pair.h"

#include <QImage>

#include <string>

namespace pairfield {

// The cross-section as a picture: the sheath and the conductors, |E| of the exact solution
// on the viridis scale with its legend in V/mm, equipotentials every U/20, point 1 and the
// strongest field marked, a millimetre scale, and the numbers that matter underneath.
// Needs a QGuiApplication (for the fonts).
QImage DrawFieldMap(const InputTexts& texts, const WindowResult& window, const ExactShieldedPair& exact);

// Writes the picture as PNG to exactly this path; throws BadInput saying why it could not.
void WritePng(const QImage& image, const std::string& path);

} // namespace pairfield
