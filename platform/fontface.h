#pragma once
// Stand-in faces for the fonts the game was drawn with and the platform lacks.
//
// "Arial Rounded MT Bold" is a single face: its plain weight is already heavy,
// and asking it for bold thickens it further. Its free look-alike ships as a
// family of separate weights whose bold is its heaviest; its capitals are
// about as high in its em as the original's, but its line is taller. So the
// look-alike's bold weight is rebuilt once, in memory, as a single plain face
// of a family of its own:
//  - its em and outlines are kept (its hinting stays right), so a text is
//    drawn at the size asked with capitals as high as the original's;
//  - its line (ascent 0.905 em, descent 0.215 em) is the original's, so that
//    texts sit in their boxes, list rows and auto-sized labels take the
//    original's height, and accented capitals and descenders stay inside;
//  - asking it for bold thickens it, as the original does.

#include <QFont>
#include <QString>

namespace fontface {

// The family name of the rebuilt stand-in of "Arial Rounded MT Bold".
QString roundedFamily();

// Builds the stand-in from the installed look-alike, or where it is missing
// from a heavy fallback face (DejaVu Sans Bold) in the same way, and
// registers it with the application (once); false when neither is there.
bool installRounded();

// "Arial Rounded MT Bold" at the size asked, bold where asked: the rebuilt
// stand-in, or where its look-alike is missing a heavy fallback face, drawn
// as much smaller as it needs for its texts to take no more room, across and
// down, than the look-alike's.
QFont rounded(double points, bool bold);

// The line to print on the standard error when the look-alike is missing;
// empty when it is installed.
QString missingNotice();

} // namespace fontface
