#pragma once
// Stand-in faces for the fonts the game was drawn with and the platform lacks.
//
// "Arial Rounded MT Bold" is a single face: its plain weight is already heavy,
// and asking it for bold thickens it further. Its free look-alike ships as a
// family of separate weights whose bold is its heaviest, and its letters reach
// further above and below the line (its Q has a long tail). So the
// look-alike's bold weight is rebuilt once, in memory, as a single plain face
// of a family of its own:
//  - its line (ascent plus descent) is exactly the ink of its accented
//    capitals and of its descenders, so a label's first line starts with the
//    accents and no descender falls below the line;
//  - its letters are scaled so that this line is one em high, the height the
//    original's letters need: a text then fits wherever a control is as high
//    as its font's size;
//  - asking it for bold thickens it, as the original does.

#include <QString>

namespace fontface {

// The family name of the rebuilt stand-in of "Arial Rounded MT Bold".
QString roundedFamily();

// Builds the stand-in from the installed look-alike and registers it with the
// application (once); false when the look-alike is not installed.
bool installRounded();

} // namespace fontface
