#pragma once

namespace pairfield {

// What a screen reader meets in the error box, as in a message box: an alert, named by its
// caption, whose value is its whole text, and the text as static text that reads in full even
// where the box shows it cut. Installed before the first box exists.
void InstallErrorBoxAccessibility();

} // namespace pairfield
